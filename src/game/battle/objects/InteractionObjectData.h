#pragma once

#include "game/battle/physics/GameGroup.h"
#include "game/battle/stats/StatGroupData.h"

/// The kinds of thing that the squad can interact with.
namespace GameLogic {

class BaseInteractionObjectData {
public:
    virtual ~BaseInteractionObjectData() = default;

    /// Gives the entity the components and stats of this kind.
    virtual void Apply(Entity entity) const = 0;
    [[nodiscard]] virtual GameGroupType GetCollisionGameGroupType() const = 0;

    REFLECT(BaseInteractionObjectData, ())
};

template <StatEnum TStatType>
struct InteractionObjectConfigData {
    StatGroupCutData<TStatType> statsData;

    void Apply(Entity entity) const { StatGroupDataExt::AddOrCreate(statsData, entity); }

    REFLECT(InteractionObjectConfigData, (), statsData)
};

/// A pick-up, which flies to a squad member who comes near.
struct InteractionItemData final : BaseInteractionObjectData {
    float scale = 0.5f;

    void Apply(Entity entity) const override;
    [[nodiscard]] GameGroupType GetCollisionGameGroupType() const override { return GameGroupType::InteractiveItem; }

    REFLECT(InteractionItemData, (BaseInteractionObjectData), scale)
};

/// A zone in which the squad's centre must stay for a while.
struct CapturableInteractionObjectData final : BaseInteractionObjectData {
    InteractionObjectConfigData<NeutralStatType> interactionObjectConfig;
    float captureTime = 1;
    float captureRadius = 1;
    /// Whether the progress drains while the squad is outside, and how fast compared with its rise.
    bool captureTimeResetOnLeave = false;
    float captureResetSpeedCoef = 1;

    void Apply(Entity entity) const override;
    [[nodiscard]] GameGroupType GetCollisionGameGroupType() const override { return GameGroupType::Obstacle; }

    REFLECT(CapturableInteractionObjectData, (BaseInteractionObjectData), interactionObjectConfig, captureTime,
            captureRadius, captureTimeResetOnLeave, captureResetSpeedCoef)
};

/// An object that the squad's spells aim at and hit as they would a mob.
struct DestroyableInteractionObjectData final : BaseInteractionObjectData {
    InteractionObjectConfigData<DamageableNeutralStatType> interactionObjectConfig;

    void Apply(Entity entity) const override;
    [[nodiscard]] GameGroupType GetCollisionGameGroupType() const override { return GameGroupType::Mob; }

    REFLECT(DestroyableInteractionObjectData, (BaseInteractionObjectData), interactionObjectConfig)
};

/// An object that the squad wears down by standing near it.
struct DestructibleInteractionObjectData final : BaseInteractionObjectData {
    InteractionObjectConfigData<DamageableNeutralStatType> interactionObjectConfig;

    void Apply(Entity entity) const override;
    [[nodiscard]] GameGroupType GetCollisionGameGroupType() const override { return GameGroupType::Obstacle; }

    REFLECT(DestructibleInteractionObjectData, (BaseInteractionObjectData), interactionObjectConfig)
};

}  // namespace GameLogic
