#pragma once

#include <span>

#include "corvantis/allocator/collections/List.h"
#include "corvantis/allocator/world/WorldElement.h"

namespace Corvantis::NewWorld {

/// The root of a world, living in its allocator like all its parts and systems. A `StateBuilder` makes it.
/// Its allocator is current while it initializes, updates and disposes. An exception ends the pass that it is in.
class World : public IIndexedType {
public:
    static constexpr bool HOLDS_ADDRESS = true;

    // Sent through the process-wide hub, in this order.

    /// In the first update, after every `Start`.
    struct StartedMessage {
        AllocatorId allocatorId;
    };
    struct LateUpdateMessage {
        AllocatorId allocatorId;
    };
    /// Its receivers are unsubscribed as they get it.
    struct LateUpdateOnceMessage {
        AllocatorId allocatorId;
    };
    struct BeginDisposeMessage {
        AllocatorId allocatorId;
    };
    struct DisposedMessage {
        AllocatorId allocatorId;
    };

    /// Makes one in the allocator, and registers it there.
    static World& Create(Allocator& allocator, int32_t elementsCount);
    [[nodiscard]] static World& Of(const Allocator& allocator);

    [[nodiscard]] uint32_t Tick() const { return _tick; }
    [[nodiscard]] float Time() const { return _time; }
    [[nodiscard]] bool IsStarted() const { return _tick != 0; }
    [[nodiscard]] bool AllowLateUpdate() const { return _allowLateUpdate; }

    void Initialize(std::span<const ProxyPtr<IWorldStatePartProxy>> stateParts,
                    std::span<const ProxyPtr<IWorldSystemProxy>> systems);
    void Update(float deltaTime);
    /// Does something only once after each update.
    void LateUpdate();
    /// Removes the allocator, and so this very record. Local state parts are their owner's to dispose.
    void Dispose();

private:
    using Step = void (IWorldElementProxy::*)(void*, Allocator&, IndexedPtr) const;

    void AddWorldElement(Allocator& allocator, const ProxyPtr<IWorldElementProxy>& element);
    void RunStep(Allocator& allocator, Step step) const;

    uint32_t _tick = 0;
    float _time = 0;
    bool _allowLateUpdate = false;
    AllocatorId _allocatorId;
    MemoryAllocator::List<ProxyPtr<IWorldElementProxy>> _worldElements;
    MemoryAllocator::List<ProxyPtr<IWorldSystemProxy>> _worldSystems;
};

static_assert(sizeof(World) == 128);

}  // namespace Corvantis::NewWorld
