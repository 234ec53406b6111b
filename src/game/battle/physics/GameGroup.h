#pragma once

#include "corvantis/extensions/EnumMask.h"
#include "engine/physics/CollisionFilter.h"
#include "runtime/core/Enum.h"

namespace GameLogic {

/// What an entity is to those that may touch it. A group's bit in a collision filter is its bit in an `EnumMask`.
enum class GameGroupType { Default, Player, Mob, Obstacle, InteractiveItem };
REFLECT_ENUM(GameGroupType, Default, Player, Mob, Obstacle, InteractiveItem)

/// Whom a hit is meant for, seen from the one who deals it.
enum class SideType { Enemy, Ally };
REFLECT_ENUM(SideType, Enemy, Ally)

namespace GameGroupExt {

/// For a body. Items collide with none of the others.
[[nodiscard]] Engine::CollisionFilter GetCollisionFilter(GameGroupType groupType);
/// For a hit or a search for targets.
[[nodiscard]] Engine::CollisionFilter GetHitFilter(GameGroupType groupType, Corvantis::EnumMask<SideType> sides);
/// Only players and mobs have sides: a hit of any other group touches nothing.
[[nodiscard]] Corvantis::EnumMask<GameGroupType> GetCollidesWith_Hit(GameGroupType groupType,
                                                                     Corvantis::EnumMask<SideType> sides);
[[nodiscard]] Engine::CollisionFilter GetMagnetFilter();

/// Adds the bits of `other`; the group index stays.
void Merge(Engine::CollisionFilter& filter, const Engine::CollisionFilter& other);

}  // namespace GameGroupExt
}  // namespace GameLogic
