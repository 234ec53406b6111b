#pragma once

#include <memory>
#include <span>
#include <vector>

#include "corvantis/world/Archetype.h"
#include "corvantis/world/WorldStatePart.h"

namespace Corvantis {

struct KillCallback {
    Entity target;
    ActionOf<Entity> callback;

    bool operator==(const KillCallback&) const = default;
};

/// An entity's kill links. Each link has an entry on both of its sides; a list is null until it gets its first.
struct KillElement {
    /// Killed together with this entity.
    std::shared_ptr<SimpleList<Entity>> children;
    std::shared_ptr<SimpleList<Entity>> parents;
    /// Run when this entity is killed.
    std::shared_ptr<SimpleList<KillCallback>> killCallbacks;
    /// Those with a callback whose target is this entity.
    std::shared_ptr<SimpleList<Entity>> killCallbackHolders;

    bool operator==(const KillElement&) const = default;
};

struct KillRequest {
    /// What is left of it, in seconds.
    float delay = 0;

    bool operator==(const KillRequest&) const = default;
};

/// Collects requests to end entities and carries them out at one point of the update, so that no system sees an
/// entity vanish under it. Game code makes them through `DestroyStatePartExt`, which says what each one means.
class DestroyStatePart final : public WorldStatePart {
public:
    DestroyStatePart();

    /// The destroy step: first the destroys asked for so far, then the kills, also those asked for meanwhile.
    /// When a callback throws, the next step takes up the kills that are left.
    void AdvanceTick(float deltaTime);

    void RequestDestroy(Entity entity);
    void RequestKill(Entity entity);
    void RequestKill(Entity entity, float delay);

    [[nodiscard]] bool HasDestroyRequest(Entity entity) const { return _destroyRequestArchetype.HasElement(entity); }
    [[nodiscard]] bool HasKillRequest(Entity entity) const { return _killRequestArchetype.HasElement(entity); }

    void AddKillChildren(Entity parent, std::span<const Entity> children);
    void AddKillCallback(Entity holder, Entity target, ActionOf<Entity> callback);

private:
    static void InitializeDestroyElement(ArchetypeElement<KillElement>& element);

    void DestroyEntities();
    void KillEntities(float deltaTime);
    void CountDownDelays(float deltaTime);

    void ExecuteKillCallback(Entity entity);
    void DropCallbacksTargeting(Entity entity);
    /// Takes a killed child from its parents.
    void KillChild(Entity entity);
    /// Requests the kills of a killed parent's descendants, depth first.
    void KillParent(Entity entity);

    /// Without any for an entity that no longer exists: its id may be another's by now.
    [[nodiscard]] const KillElement& LinksOf(Entity entity) const;

    Archetype<KillElement>& _killElementsArchetype;
    Archetype<> _killRequestArchetype;
    Archetype<KillRequest>& _delayKillRequestArchetype;
    Archetype<> _destroyRequestArchetype;
    std::vector<Entity> _beingDestroyed;
};

}  // namespace Corvantis
