#include "corvantis/allocator/world/DestroySystem.h"

#include <memory_resource>
#include <unordered_set>

#include "corvantis/allocator/world/DestroyExt.h"

namespace Corvantis::NewWorld {
namespace {

/// Matches the links to an entity's id, whatever their generation.
struct SameId {
    Entity entity;

    bool operator==(const Entity& other) const { return other.id == entity.id; }
    bool operator==(const KillCallback& entry) const { return entry.target.id == entity.id; }
};

/// One destroy step. Callbacks may add and remove elements, so nothing of an archetype is kept across one.
class DestroyUpdater {
public:
    explicit DestroyUpdater(Allocator& allocator)
        : _allocator(allocator),
          _entities(EntityStatePart::Of(allocator)),
          _destroyRequests(ArchetypeExt::GetArchetype<DestroyRequest>(allocator)),
          _killRequests(ArchetypeExt::GetArchetype<KillRequest>(allocator)),
          _delayKillRequests(ArchetypeExt::GetArchetype<DelayKillRequest>(allocator)),
          _killElements(ArchetypeExt::GetArchetype<KillElement>(allocator)) {}

    void Update(float deltaTime) {
        DestroyEntities();
        CountDownDelays(deltaTime);
        KillEntities();
    }

private:
    void DestroyEntities() {
        const auto elements = _destroyRequests.GetRawElements(_allocator);
        const std::pmr::vector<ArchetypeElement<DestroyRequest>> requests(elements.begin(), elements.end(), &_scratch);
        _destroyRequests.ClearFast(_allocator);
        for (const auto& request : requests) _entities.DestroyEntity(_allocator, request.entity);
    }

    void CountDownDelays(float deltaTime) {
        for (auto& [entity, request] : _delayKillRequests.GetRawElements(_allocator)) {
            if (request.delay > 0) {
                request.delay -= deltaTime;
            } else {
                DestroyExt::RequestKill(entity, _allocator);
            }
        }
    }

    void KillEntities() {
        // A callback that destroys an entity moves a later request into its place, perhaps behind the cursor. So the
        // requests are walked until a walk finds none that is new.
        std::pmr::unordered_set<uint32_t> killed(&_scratch);
        for (size_t known = 0; _killRequests.Count() > 0; known = killed.size()) {
            for (int32_t place = 0; place < _killRequests.Count(); ++place) {
                const Entity entity = _killRequests.GetRawElements(_allocator)[place].entity;
                if (killed.insert(entity.id | uint32_t{entity.generation} << 16).second) Kill(entity);
            }
            if (killed.size() == known) break;
        }
        _killRequests.Clear(_allocator);
    }

    void Kill(Entity entity) {
        ExecuteKillCallbacks(entity);
        // Its id may have a new owner by now.
        if (!_entities.IsLiving(_allocator, entity)) return;
        DropCallbacksAbout(entity);
        UnlinkFromParents(entity);
        KillChildren(entity);
        _delayKillRequests.RemoveSwapBackElement(_allocator, entity);
        DestroyExt::RequestDestroy(entity, _allocator);
    }

    void ExecuteKillCallbacks(Entity holder) {
        for (int32_t place = 0; const KillCallback* entry = CallbackAt(holder, place); ++place) {
            const KillCallback called = *entry;
            if (called.callback.IsCreated())
                called.callback.Call(_allocator, &IKillSubscriberProxy::EntityKilled, called.target);
            // A callback that has destroyed its holder was freed with it.
            if (KillCallback* remaining = CallbackAt(holder, place)) remaining->callback.Dispose(_allocator);
            if (KillElement* target = LinksOf(called.target))
                target->killCallbackHolders.RemoveFast(_allocator, SameId{holder});
        }
        if (KillElement* links = LinksOf(holder)) links->killCallbacks.Clear();
    }

    void DropCallbacksAbout(Entity target) {
        KillElement* links = LinksOf(target);
        if (!links) return;
        for (const Entity holder : links->killCallbackHolders.GetEnumerator(_allocator)) {
            KillElement* held = LinksOf(holder);
            const int32_t place = held ? held->killCallbacks.IndexOf(_allocator, SameId{target}) : -1;
            if (place < 0) continue;
            held->killCallbacks.Item(_allocator, place).callback.Dispose(_allocator);
            held->killCallbacks.RemoveAtSwapBack(_allocator, place);
        }
        links->killCallbackHolders.Clear();
    }

    void UnlinkFromParents(Entity child) {
        KillElement* links = LinksOf(child);
        if (!links) return;
        for (const Entity parent : links->parents.GetEnumerator(_allocator)) {
            if (KillElement* parentLinks = LinksOf(parent)) parentLinks->children.RemoveFast(_allocator, SameId{child});
        }
        links->parents.Clear();
    }

    /// Marks all descendants depth first, with a stack of its own: a chain can be as long as the entity table.
    void KillChildren(Entity root) {
        std::pmr::vector<Entity> pending(&_scratch);
        const auto takeChildrenOf = [&](Entity parent) {
            KillElement* links = LinksOf(parent);
            if (!links) return;
            for (int32_t i = links->children.Count(); i-- > 0;) pending.push_back(links->children.Item(_allocator, i));
            links->children.Clear();
        };

        takeChildrenOf(root);
        while (!pending.empty()) {
            const Entity child = pending.back();
            pending.pop_back();
            if (_entities.IsLiving(_allocator, child) && _killRequests.SetElement(_allocator, child))
                takeChildrenOf(child);
        }
    }

    /// Null also for a handle that is not current.
    [[nodiscard]] KillElement* LinksOf(Entity entity) const {
        return _entities.IsEntityExist(_allocator, entity) ? _killElements.FindElement(_allocator, entity) : nullptr;
    }

    [[nodiscard]] KillCallback* CallbackAt(Entity holder, int32_t place) const {
        const KillElement* links = LinksOf(holder);
        return links && place < links->killCallbacks.Count() ? &links->killCallbacks.Item(_allocator, place) : nullptr;
    }

    Allocator& _allocator;
    EntityStatePart& _entities;
    Archetype<DestroyRequest>& _destroyRequests;
    Archetype<KillRequest>& _killRequests;
    Archetype<DelayKillRequest>& _delayKillRequests;
    Archetype<KillElement>& _killElements;
    /// The step's temporary lists lie on the stack; only a step with many hundreds of requests spills to the heap.
    std::array<std::byte, 32 * 1024> _scratchBytes;
    std::pmr::monotonic_buffer_resource _scratch{_scratchBytes.data(), _scratchBytes.size()};
};

}  // namespace

void DestroySystem::Update(Allocator& allocator, IndexedPtr, float deltaTime) {
    DestroyUpdater(allocator).Update(deltaTime);
}

}  // namespace Corvantis::NewWorld
