/*
 * Queues destroys and kills as sets of entities and carries them out in one step. The step
 * destroys what was queued, counts down the delayed kills, then walks the kill queue. Each killed
 * entity runs its callbacks, is unlinked from its holders and parents, queues its descendants and
 * at last asks for its own destruction. As the destroys came first, that request waits for the
 * next step, and until then the entity still exists.
 */
#include "corvantis/world/DestroyStatePart.h"

#include "corvantis/world/ArchetypesState.h"
#include "corvantis/world/EntitiesState.h"
#include "runtime/core/PooledShared.h"

namespace Corvantis {
namespace {

constexpr int LINKED_ENTITIES_STEP = 512;
constexpr int REQUESTS_STEP = 64;

/// Whatever is written under the id of any other handle would fall to the id's present or next owner.
bool Exists(Entity entity) {
    return EntitiesStateExt::IsExist(entity) && !entity.IsEmpty();
}

template <class T>
SimpleList<T>& EnsureList(std::shared_ptr<SimpleList<T>>& list) {
    if (!list) list = MakePooledShared<SimpleList<T>>(SimpleListBase::DEFAULT_CAPACITY);
    return *list;
}

Entity LinkedEntity(Entity link) {
    return link;
}

Entity LinkedEntity(const KillCallback& link) {
    return link.target;
}

/// Removes the first entry about the entity's id.
template <class T>
void Unlink(const std::shared_ptr<SimpleList<T>>& links, Entity entity) {
    // A link made twice has two entries on both sides. One call takes one of them, so a caller
    // that walks the other side's list clears both.
    for (int i = 0; links && i < links->Count(); ++i) {
        if (LinkedEntity((*links)[i]).id == entity.id) return links->RemoveAtSwapBack_Clean(i);
    }
}

}  // namespace

DestroyStatePart::DestroyStatePart()
    : _killElementsArchetype(
          ArchetypesStateExt::RegisterArchetype<KillElement>(LINKED_ENTITIES_STEP, &InitializeDestroyElement)),
      _killRequestArchetype(REQUESTS_STEP),
      _delayKillRequestArchetype(ArchetypesStateExt::RegisterArchetype<KillRequest>(REQUESTS_STEP)),
      _destroyRequestArchetype(REQUESTS_STEP) {}

void DestroyStatePart::AdvanceTick(float deltaTime) {
    DestroyEntities();
    KillEntities(deltaTime);
}

// `GetElement` is called for its effect of adding a missing entity, so a repeated request changes
// nothing.
void DestroyStatePart::RequestDestroy(Entity entity) {
    if (Exists(entity)) _destroyRequestArchetype.GetElement(entity);
}

void DestroyStatePart::RequestKill(Entity entity) {
    if (Exists(entity)) _killRequestArchetype.GetElement(entity);
}

void DestroyStatePart::RequestKill(Entity entity, float delay) {
    if (!Exists(entity) || HasKillRequest(entity)) return;
    // Asked before `GetElement`, which adds a request with delay 0: a first delay of 3 would
    // otherwise fail `3 < 0` and be lost. Of several delays the shortest wins: 5 left and 2 asked
    // gives 2, while 8 asked leaves 5.
    const bool isPending = _delayKillRequestArchetype.HasElement(entity);
    KillRequest& request = _delayKillRequestArchetype.GetElement(entity);
    if (!isPending || delay < request.delay) request.delay = delay;
}

void DestroyStatePart::AddKillChildren(Entity parent, std::span<const Entity> children) {
    if (Exists(parent)) EnsureList(_killElementsArchetype.GetElement(parent).children).AddRange(children);
    for (const Entity child : children) {
        if (Exists(child)) EnsureList(_killElementsArchetype.GetElement(child).parents).Add(parent);
    }
}

void DestroyStatePart::AddKillCallback(Entity holder, Entity target, ActionOf<Entity> callback) {
    if (Exists(holder)) {
        EnsureList(_killElementsArchetype.GetElement(holder).killCallbacks).Add({target, std::move(callback)});
    }
    if (Exists(target)) EnsureList(_killElementsArchetype.GetElement(target).killCallbackHolders).Add(holder);
}

void DestroyStatePart::InitializeDestroyElement(ArchetypeElement<KillElement>& element) {
    const KillElement& links = element.value;
    if (links.children) links.children->ClearFast();
    if (links.parents) links.parents->ClearFast();
    if (links.killCallbacks) links.killCallbacks->ClearFast();
    if (links.killCallbackHolders) links.killCallbackHolders->ClearFast();
}

void DestroyStatePart::DestroyEntities() {
    // Taken out of the store first: what the destroy handlers ask for waits for the next step.
    _beingDestroyed.clear();
    for (const auto& request : _destroyRequestArchetype) _beingDestroyed.push_back(request.entity);
    _destroyRequestArchetype.ClearFast();
    for (const Entity entity : _beingDestroyed) EntitiesStateExt::Destroy(entity);
}

void DestroyStatePart::KillEntities(float deltaTime) {
    CountDownDelays(deltaTime);
    // The store grows during the walk, by children and by what the callbacks ask for.
    for (const auto& request : _killRequestArchetype) {
        const Entity entity = request.entity;
        ExecuteKillCallback(entity);
        DropCallbacksTargeting(entity);
        KillChild(entity);
        KillParent(entity);
        // The kill ends a pending delay too, whether that ran out or an immediate request came
        // first.
        _delayKillRequestArchetype.RemoveSwapBackElement(entity);
        RequestDestroy(entity);
    }
    // Not reached when a callback throws. The entities already handled then leave the queue when
    // the next step destroys them, before it walks the rest.
    _killRequestArchetype.Clear();
}

void DestroyStatePart::CountDownDelays(float deltaTime) {
    for (auto& [entity, request] : _delayKillRequestArchetype) {
        // Tested before the subtraction: with steps of 0.5, a delay of 1 falls to 0.5, then to 0,
        // and the third step kills. The element stays until `KillEntities` removes it, since a
        // removal here would move the last element into its slot during the walk.
        if (request.delay <= 0) {
            _killRequestArchetype.GetElement(entity);
        } else {
            request.delay -= deltaTime;
        }
    }
}

void DestroyStatePart::ExecuteKillCallback(Entity entity) {
    const auto callbacks = LinksOf(entity).killCallbacks;
    if (!callbacks) return;
    // The count is read anew each turn, so callbacks added meanwhile run as well.
    for (int i = 0; i < callbacks->Count(); ++i) {
        // A copy, since the callback may add to this very list.
        const auto [target, callback] = (*callbacks)[i];
        callback.TryInvoke(target);
        // Released at once, so that it does not run again if a later one throws.
        (*callbacks)[i].callback = nullptr;
        Unlink(LinksOf(target).killCallbackHolders, entity);
    }
    callbacks->ClearFast();
}

void DestroyStatePart::DropCallbacksTargeting(Entity entity) {
    const auto holders = LinksOf(entity).killCallbackHolders;
    if (!holders) return;
    // If A holds a callback about B and B is killed first, A's entry goes unrun and A's later
    // death does not call it.
    for (const Entity holder : *holders) Unlink(LinksOf(holder).killCallbacks, entity);
    holders->ClearFast();
}

void DestroyStatePart::KillChild(Entity entity) {
    const auto parents = LinksOf(entity).parents;
    if (!parents) return;
    for (const Entity parent : *parents) Unlink(LinksOf(parent).children, entity);
    parents->ClearFast();
}

void DestroyStatePart::KillParent(Entity entity) {
    const auto children = LinksOf(entity).children;
    if (!children) return;
    for (const Entity child : *children) {
        // One that is already requested gets its own turn, which also ends a cycle of links.
        if (HasKillRequest(child) || !Exists(child)) continue;
        // With A over B over C, killing A queues B, then C. B's list is empty by its own turn,
        // unless a callback has added children since.
        _killRequestArchetype.GetElement(child);
        KillParent(child);
    }
    children->ClearFast();
}

const KillElement& DestroyStatePart::LinksOf(Entity entity) const {
    static const KillElement NO_LINKS;
    return Exists(entity) ? _killElementsArchetype.ReadElement(entity) : NO_LINKS;
}

}  // namespace Corvantis
