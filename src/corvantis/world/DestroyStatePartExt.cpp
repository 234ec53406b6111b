/*
 * Passes the requests and questions of game code to the `DestroyStatePart` registered at the
 * moment of the call, so callers need not hold one.
 */
#include "corvantis/world/DestroyStatePartExt.h"

#include "corvantis/world/DestroyStatePart.h"
#include "corvantis/world/EntitiesState.h"

namespace Corvantis::DestroyStatePartExt {
namespace {

DestroyStatePart& Part() {
    return ServiceLocator<DestroyStatePart>::Require();
}

}  // namespace

void RequestDestroy(Entity entity) {
    Part().RequestDestroy(entity);
}

void RequestKill(Entity entity) {
    Part().RequestKill(entity);
}

void RequestKill(Entity entity, float delay) {
    Part().RequestKill(entity, delay);
}

bool HasDestroyRequest(Entity entity) {
    return Part().HasDestroyRequest(entity);
}

bool HasKillRequest(Entity entity) {
    return Part().HasKillRequest(entity);
}

bool HasDestroyOrKillRequest(Entity entity) {
    const DestroyStatePart& part = Part();
    return part.HasKillRequest(entity) || part.HasDestroyRequest(entity);
}

// A delayed kill does not count until its time has run out, since `HasKillRequest` looks only at
// the queue of due kills. After the kill, the destroy request keeps the entity from counting as
// alive until it is gone.
bool IsAlive(Entity entity) {
    return !HasDestroyOrKillRequest(entity) && EntitiesStateExt::IsExist(entity);
}

bool IsDead(Entity entity) {
    return !IsAlive(entity);
}

void AddKillParent(Entity child, Entity parent) {
    // The span points at the parameter itself, so it is valid only during this call.
    Part().AddKillChildren(parent, {&child, 1});
}

void AddKillChild(Entity parent, Entity child) {
    AddKillParent(child, parent);
}

void AddKillChildren(Entity parent, const SimpleList<Entity>& children) {
    Part().AddKillChildren(parent, children.AsSpan());
}

void AddKillCallback(Entity holder, Entity target, ActionOf<Entity> callback) {
    Part().AddKillCallback(holder, target, std::move(callback));
}

}  // namespace Corvantis::DestroyStatePartExt
