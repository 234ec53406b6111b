/*
 * Stores each request as a component on the entity concerned, so asking changes nothing else until
 * DestroySystem next walks those components. Kill links are written in pairs, one entry in the
 * KillElement of each of the two entities, so that a killed entity can find its entries at the
 * others and take them out.
 */
#include "corvantis/allocator/world/DestroyExt.h"

#include <cmath>

namespace Corvantis::NewWorld::DestroyExt {
namespace {

constexpr int32_t LINKS_CAPACITY = 8;

bool IsLiving(Entity entity, const Allocator& allocator) {
    return EntityStatePart::Of(allocator).IsLiving(allocator, entity);
}

template <class T>
auto& EnsureLinks(Allocator& allocator, Entity owner, MemoryAllocator::List<T> KillElement::* list) {
    // Creates the component, and then the list, on first use. Use the returned reference at once:
    // adding a KillElement to another entity may move it.
    auto& links = EntityExt::Get<KillElement>(owner, allocator).*list;
    if (!links.IsCreated()) links = {allocator, LINKS_CAPACITY};
    return links;
}

template <class T>
void AddLink(Allocator& allocator, Entity owner, MemoryAllocator::List<T> KillElement::* list, T link) {
    EnsureLinks(allocator, owner, list).Add(allocator, link);
}

}  // namespace

void RequestDestroy(Entity entity, Allocator& allocator) {
    // Get is called for its side effect of adding the component. A repeated request finds the one
    // already there.
    if (IsLiving(entity, allocator)) EntityExt::Get<DestroyRequest>(entity, allocator);
}

void RequestKill(Entity entity, Allocator& allocator) {
    if (IsLiving(entity, allocator)) EntityExt::Get<KillRequest>(entity, allocator);
}

void RequestKill(Entity entity, Allocator& allocator, float delay) {
    // A kill already asked for without delay comes sooner than any delay, so it stands.
    if (!IsLiving(entity, allocator) || HasKillRequest(entity, allocator)) return;
    bool isCreated = false;
    // A fresh request has no earlier delay to compare with. For a pending one, with 3 left, asking
    // for 5 keeps 3 and asking for 1 sets 1.
    DelayKillRequest& request = EntityExt::Get<DelayKillRequest>(entity, allocator, isCreated);
    // A delay that is no number has run out, so it is the shortest.
    if (isCreated || std::isnan(delay) || delay < request.delay) request.delay = delay;
}

bool HasDestroyRequest(Entity entity, const Allocator& allocator) {
    return EntityExt::Has<DestroyRequest>(entity, allocator);
}

bool HasKillRequest(Entity entity, const Allocator& allocator) {
    return EntityExt::Has<KillRequest>(entity, allocator);
}

bool HasDestroyOrKillRequest(Entity entity, const Allocator& allocator) {
    return HasKillRequest(entity, allocator) || HasDestroyRequest(entity, allocator);
}

bool IsAlive(Entity entity, Allocator& allocator) {
    return !HasDestroyOrKillRequest(entity, allocator) && EntityExt::IsExist(entity, allocator);
}

void AddKillParent(Entity child, Allocator& allocator, Entity parent) {
    AddLink(allocator, child, &KillElement::parents, parent);
    AddLink(allocator, parent, &KillElement::children, child);
}

void AddKillChildrenFrom(Entity parent, Allocator& allocator, std::vector<Entity> children) {
    EnsureLinks(allocator, parent, &KillElement::children).AddRange(allocator, children);
    for (const Entity child : children) AddLink(allocator, child, &KillElement::parents, parent);
}

// Each callback adds its own holder entry, even for a repeated pair, because DestroySystem drops
// one callback per entry when the target is killed first.
void AddKillCallbackPtr(Entity holder, Allocator& allocator, Entity target,
                        const ProxyPtr<IKillSubscriberProxy>& callback) {
    AddLink(allocator, holder, &KillElement::killCallbacks, {target, callback});
    AddLink(allocator, target, &KillElement::killCallbackHolders, holder);
}

}  // namespace Corvantis::NewWorld::DestroyExt
