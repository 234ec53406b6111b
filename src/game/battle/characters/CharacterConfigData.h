#pragma once

#include <memory>

#include "game/battle/display/ViewExt.h"
#include "game/battle/physics/ColliderExt.h"
#include "game/battle/stats/StatGroupData.h"

namespace GameLogic {

/// What every character has: stats, a body and a look.
template <StatEnum TStatType>
struct CharacterConfigData {
    ViewTemplate view;
    std::shared_ptr<const IColliderForm> form = std::make_shared<CircleForm>();
    StatGroupCutData<TStatType> statsData;

    void Apply(Entity entity, const CollisionData& collisionData) const {
        StatGroupDataExt::AddOrCreate(statsData, entity);
        Embody(entity, collisionData);
    }

    /// Turns a character that was made from `from` into one of this kind.
    void ApplyDiff(Entity entity, const CollisionData& collisionData, const CharacterConfigData& from) const {
        statsData.ApplyDiff(entity, from.statsData);
        Embody(entity, collisionData);
    }

    REFLECT(CharacterConfigData, (), view, form, statsData)

private:
    void Embody(Entity entity, const CollisionData& collisionData) const {
        ColliderExt::ApplyDynamicCollider(entity, Require(form, "form"), collisionData);
        ViewExt::SetupView(entity, view);
    }
};

}  // namespace GameLogic
