#pragma once

#include <ranges>

#include "corvantis/allocator/world/DestroyStatePart.h"

/// Asks for an entity's end, which `DestroySystem` brings about. A destroy just removes it. A kill runs its callbacks,
/// kills its children, and destroys it one update later. A request for an entity that no longer lives is ignored; the
/// tests and the links go by id. A form without an allocator takes that of its first entity.
namespace Corvantis::NewWorld::DestroyExt {

void RequestDestroy(Entity entity, Allocator& allocator);
void RequestKill(Entity entity, Allocator& allocator);
/// The shortest delay asked for holds. The entity stays alive until it has run out.
void RequestKill(Entity entity, Allocator& allocator, float delay);

[[nodiscard]] bool HasDestroyRequest(Entity entity, const Allocator& allocator);
[[nodiscard]] bool HasKillRequest(Entity entity, const Allocator& allocator);
[[nodiscard]] bool HasDestroyOrKillRequest(Entity entity, const Allocator& allocator);
[[nodiscard]] bool IsAlive(Entity entity, Allocator& allocator);

/// Killing `parent` kills `child`.
void AddKillParent(Entity child, Allocator& allocator, Entity parent);
/// Takes a copy: the entities may lie in a list that linking them moves.
void AddKillChildrenFrom(Entity parent, Allocator& allocator, std::vector<Entity> children);
/// Takes over the callback, which is told `target` when `holder` is killed, unless `target` is killed first.
void AddKillCallbackPtr(Entity holder, Allocator& allocator, Entity target,
                        const ProxyPtr<IKillSubscriberProxy>& callback);

[[nodiscard]] inline bool IsDead(Entity entity, Allocator& allocator) {
    return !IsAlive(entity, allocator);
}
inline void AddKillChild(Entity parent, Allocator& allocator, Entity child) {
    AddKillParent(child, allocator, parent);
}
void AddKillChildren(Entity parent, Allocator& allocator, const std::ranges::forward_range auto& children) {
    std::vector<Entity> copied;
    std::ranges::copy(children, std::back_inserter(copied));
    AddKillChildrenFrom(parent, allocator, std::move(copied));
}
template <std::derived_from<IKillSubscriber> T>
void AddKillCallback(Entity holder, Allocator& allocator, Entity target, const T& callback) {
    AddKillCallbackPtr(holder, allocator, target, ProxyPtr<IKillSubscriberProxy>::Create(allocator, callback));
}

inline void RequestDestroy(Entity entity) {
    RequestDestroy(entity, entity.GetAllocator());
}
inline void RequestKill(Entity entity) {
    RequestKill(entity, entity.GetAllocator());
}
inline void RequestKill(Entity entity, float delay) {
    RequestKill(entity, entity.GetAllocator(), delay);
}
[[nodiscard]] inline bool HasDestroyRequest(Entity entity) {
    return HasDestroyRequest(entity, entity.GetAllocator());
}
[[nodiscard]] inline bool HasKillRequest(Entity entity) {
    return HasKillRequest(entity, entity.GetAllocator());
}
[[nodiscard]] inline bool HasDestroyOrKillRequest(Entity entity) {
    return HasDestroyOrKillRequest(entity, entity.GetAllocator());
}
[[nodiscard]] inline bool IsAlive(Entity entity) {
    return IsAlive(entity, entity.GetAllocator());
}
[[nodiscard]] inline bool IsDead(Entity entity) {
    return !IsAlive(entity);
}
inline void AddKillParent(Entity child, Entity parent) {
    AddKillParent(child, child.GetAllocator(), parent);
}
inline void AddKillChild(Entity parent, Entity child) {
    AddKillChild(parent, parent.GetAllocator(), child);
}
void AddKillChildren(Entity parent, const std::ranges::forward_range auto& children) {
    AddKillChildren(parent, parent.GetAllocator(), children);
}
void AddKillCallback(Entity holder, Entity target, const std::derived_from<IKillSubscriber> auto& callback) {
    AddKillCallback(holder, holder.GetAllocator(), target, callback);
}

}  // namespace Corvantis::NewWorld::DestroyExt
