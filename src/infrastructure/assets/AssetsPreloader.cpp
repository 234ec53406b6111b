#include "infrastructure/assets/AssetsPreloader.h"

#include <algorithm>

#include "infrastructure/assets/AssetLoader.h"

namespace Infrastructure {

void AssetsPreloader::Preload(std::span<const IAssetReferenceEntry* const> assets) {
    TryRelease();
    for (const IAssetReferenceEntry* entry : assets) {
        if (std::ranges::count(_members, entry, &Member::identity) > 0) continue;
        const CancellationTokenSource cancellation;
        const TaskBase load = AssetLoader::PreloadAsync(Require(entry, "entry"), cancellation.Token());
        _members.push_back({entry, StoredReferenceEntry(*entry), load, cancellation});
        Detach(load);
    }
}

void AssetsPreloader::TryRelease() {
    for (const Member& member : std::exchange(_members, {})) member.GiveBack();
}

bool AssetsPreloader::TryRelease(const IAssetReferenceEntry& entry) {
    const auto found = std::ranges::find(_members, &entry, &Member::identity);
    if (found == _members.end()) return false;
    const Member member = *found;
    _members.erase(found);
    member.GiveBack();
    return true;
}

void AssetsPreloader::Member::GiveBack() const {
    // A load that ends cancelled has given its usage back by itself.
    cancellation.Cancel();
    if (load.Status() != TaskStatus::Cancelled && AssetLoader::IsInitialized()) AssetLoader::Release(entry);
}

}  // namespace Infrastructure
