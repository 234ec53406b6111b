/*
 * Decides which groups bodies and queries belong to and which they meet, as pairs of masks for the
 * physics filters.
 */
#include "game/battle/physics/GameGroup.h"

namespace GameLogic::GameGroupExt {

using Corvantis::EnumMask;
using Engine::CollisionFilter;
using Groups = EnumMask<GameGroupType>;
using enum GameGroupType;

CollisionFilter GetCollisionFilter(GameGroupType groupType) {
    const Groups solid = EnumMask<>::From(Default, Mob, Player, Obstacle);
    // `solid` leaves out InteractiveItem, and an item names Default alone, so items and mobs or
    // players are absent from each other's masks.
    return {Groups(groupType), groupType == InteractiveItem ? Groups(Default) : solid};
}

CollisionFilter GetHitFilter(GameGroupType groupType, EnumMask<SideType> sides) {
    return {Groups(groupType), GetCollidesWith_Hit(groupType, sides)};
}

Groups GetCollidesWith_Hit(GameGroupType groupType, EnumMask<SideType> sides) {
    Groups groups;
    if (groupType != Player && groupType != Mob) return groups;
    if (sides.Has(SideType::Ally)) groups.Add(groupType);
    // Sides are relative to the asker: for a Mob, Enemy adds Player, and Ally with Enemy gives
    // both groups.
    if (sides.Has(SideType::Enemy)) groups.Add(groupType == Player ? Mob : Player);
    return groups;
}

CollisionFilter GetMagnetFilter() {
    // Belonging to Default matches the one group that an item's own filter accepts.
    return {Groups(Default), Groups(InteractiveItem)};
}

void Merge(CollisionFilter& filter, const CollisionFilter& other) {
    filter.belongsTo |= other.belongsTo;
    filter.collidesWith |= other.collidesWith;
}

}  // namespace GameLogic::GameGroupExt
