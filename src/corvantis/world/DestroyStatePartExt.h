#pragma once

#include "corvantis/collections/SimpleList.h"
#include "corvantis/world/Entity.h"
#include "runtime/core/Delegate.h"

/// Asks the current world to end entities at its next destroy step; throws when it has no `DestroyStatePart`.
///
/// A destroy takes the entity and nothing else. A kill runs its callbacks, kills its children and leaves the entity
/// to be destroyed one step later. When both are pending, the destroy wins.
/// Nothing is recorded for a handle that no longer exists. The queries about requests go by id alone.
namespace Corvantis::DestroyStatePartExt {

void RequestDestroy(Entity entity);
void RequestKill(Entity entity);
/// Of several delays the shortest holds. The kill comes in the first step that finds it used up.
void RequestKill(Entity entity, float delay);

[[nodiscard]] bool HasDestroyRequest(Entity entity);
/// A delayed kill does not count, here or below.
[[nodiscard]] bool HasKillRequest(Entity entity);
[[nodiscard]] bool HasDestroyOrKillRequest(Entity entity);

/// It exists and is not on its way out.
[[nodiscard]] bool IsAlive(Entity entity);
[[nodiscard]] bool IsDead(Entity entity);

/// Killing the parent kills the child.
void AddKillParent(Entity child, Entity parent);
void AddKillChild(Entity parent, Entity child);
void AddKillChildren(Entity parent, const SimpleList<Entity>& children);

/// Killing the holder calls back with the target, unless the target was killed first.
void AddKillCallback(Entity holder, Entity target, ActionOf<Entity> callback);

}  // namespace Corvantis::DestroyStatePartExt
