/*
 * Registers the collider forms and the physics material config for reflection under their
 * namespaces, after the battle stats types, which it registers itself.
 */
#include "game/battle/physics/RegisterTypes.h"

#include "game/battle/physics/ColliderForms.h"
#include "game/battle/physics/PhysicsMaterialConfig.h"
#include "game/battle/stats/RegisterTypes.h"
#include "runtime/reflection/TypeOf.h"

void GameLogic::RegisterBattlePhysicsTypes() {
    RegisterBattleStatsTypes();
    TypeModule("Game")
        .Add<BoxForm, CircleForm, PolygonForm>("GameLogic.World.SystemGroups.WorldPhysics")
        .Add<PhysicsMaterialConfig>("GameLogic.Configs");
}
