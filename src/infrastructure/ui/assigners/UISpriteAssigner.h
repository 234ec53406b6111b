#pragma once

#include <vector>

#include "engine/scene/Handle.h"
#include "infrastructure/assets/AssetLease.h"
#include "infrastructure/ui/assigners/ISpinner.h"
#include "runtime/tasks/TaskScope.h"

namespace Engine {
class Image;
class Sprite;
}  // namespace Engine

namespace Infrastructure {

/// Loads sprites into images, and holds each for as long as its image is bound to it. An image keeps its former sprite
/// until the new one arrives, and a load that was superseded places nothing. Failures are logged.
/// Keep one as a plain member, and dispose it when the layout is cleared.
class UISpriteAssigner {
public:
    /// The spinner turns while any load is under way.
    explicit UISpriteAssigner(std::shared_ptr<ISpinner> spinner = nullptr) : _spinner(std::move(spinner)) {}

    /// Does nothing if the image is bound to that asset already. The entry is read only inside the call.
    void SetSprite(Engine::Image* image, const IAssetReferenceEntry& entry);
    void SetSprite(std::span<const Engine::Handle<Engine::Image>> images, const IAssetReferenceEntry& entry);

    /// The image keeps the sprite that it shows.
    void TryCancelOrClear(Engine::Image* image);
    /// Gives everything back. It can be used again.
    void Dispose();

private:
    struct Binding {
        Engine::Handle<Engine::Image> image;
        AssetLease sprite;
    };

    Task<> PlaceWhenLoaded(Engine::Handle<Engine::Image> image, Task<const Engine::Sprite*> load);
    void CountLoads(int change);

    std::shared_ptr<ISpinner> _spinner;
    std::vector<Binding> _bindings;
    int _pendingLoads = 0;
    TaskScope _tasks;
};

}  // namespace Infrastructure
