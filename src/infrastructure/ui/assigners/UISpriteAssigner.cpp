/*
 * Binds images to sprite assets and places each sprite once it has loaded. A binding owns the
 * lease from the moment the load starts, so dropping the binding gives up a pending load as well
 * as a finished one. A count of the loads under way drives the spinner.
 */
#include "infrastructure/ui/assigners/UISpriteAssigner.h"

#include <algorithm>

#include "engine/ui/graphics/Image.h"
#include "runtime/core/Disposable.h"

namespace Infrastructure {

using namespace Engine;

void UISpriteAssigner::SetSprite(Image* image, const IAssetReferenceEntry& entry) {
    const Handle<Image> target = Require(image, "image");
    const auto isBound = [&](const Binding& binding) { return binding.image == target && binding.sprite.Holds(entry); };
    // A binding exists before its sprite arrives, so asking again during the load does not restart
    // it.
    if (std::ranges::any_of(_bindings, isBound)) return;

    TryCancelOrClear(image);
    AssetLease sprite;
    const Task<const Sprite*> load = sprite.Load<Sprite>(entry);
    _bindings.push_back({target, std::move(sprite)});
    _tasks.Run(PlaceWhenLoaded(target, load));
}

void UISpriteAssigner::SetSprite(std::span<const Handle<Image>> images, const IAssetReferenceEntry& entry) {
    for (Image* image : images) SetSprite(image, entry);
}

void UISpriteAssigner::TryCancelOrClear(Image* image) {
    // Those left in `all` are given back last, when the list is whole again: that switches the spinner.
    std::vector<Binding> all = std::exchange(_bindings, {});
    for (Binding& binding : all) {
        // Bindings of destroyed images go too, whichever image was passed.
        const bool stays = binding.image && binding.image.Get() != image;
        if (stays) _bindings.push_back(std::move(binding));
    }
}

void UISpriteAssigner::Dispose() {
    // The member is empty before the leases are released at the end of the scope, so whatever that
    // sets off finds a consistent list.
    const std::vector<Binding> dropped = std::exchange(_bindings, {});
}

Task<> UISpriteAssigner::PlaceWhenLoaded(Handle<Image> image, Task<const Sprite*> load) {
    CountLoads(+1);
    // Runs on success, failure and cancellation alike, so the count returns to 0 and the spinner
    // stops.
    const ScopeExit done([this] { CountLoads(-1); });
    const Sprite* sprite = co_await load;
    // The image may have been destroyed during the wait.
    if (image) image->SetSprite(sprite);
}

void UISpriteAssigner::CountLoads(int change) {
    _pendingLoads += change;
    if (_spinner) _spinner->SetActive(_pendingLoads > 0);
}

}  // namespace Infrastructure
