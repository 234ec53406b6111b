#pragma once

#include "game/battle/stats/Affect.h"
#include "runtime/core/Math.h"
#include "runtime/reflection/Reflect.h"

namespace GameLogic {

/// Moves a spell in every update.
struct MovementPattern {
    virtual ~MovementPattern() = default;

    /// As the spell spawns.
    virtual void Apply(Entity) const {}
    /// Changes its position in the space that it is in, and gives the length of that step.
    virtual float Move(Entity spell, Vec2& localPosition, float deltaTime) const = 0;

    REFLECT(MovementPattern, ())
};

struct NoMovementPattern final : MovementPattern {
    float Move(Entity, Vec2&, float) const override { return 0; }

    REFLECT(NoMovementPattern, (MovementPattern))
};

/// Along the way that the spell faces in the world, even when it is in a local space.
struct BaseForwardMovementPattern : MovementPattern {
    void Apply(Entity spell) const override;
    float Move(Entity spell, Vec2& localPosition, float deltaTime) const final;

    REFLECT(BaseForwardMovementPattern, (MovementPattern))

private:
    [[nodiscard]] virtual float CalculateSpeed(Entity spell) const = 0;
};

struct ForwardMovementPattern final : BaseForwardMovementPattern {
    Affect movementSpeed = 0;

    REFLECT(ForwardMovementPattern, (BaseForwardMovementPattern), movementSpeed)

private:
    [[nodiscard]] float CalculateSpeed(Entity spell) const override { return movementSpeed.CalculateValue(spell); }
};

/// The curves in its speed are read at the spell's age, as a share of `duration`. A negative speed goes backwards.
struct ForwardMovementPattern_CurvedSpeed final : BaseForwardMovementPattern {
    Affect duration = 0;
    Affect movementSpeed = 0;

    void Apply(Entity spell) const override;

    REFLECT(ForwardMovementPattern_CurvedSpeed, (BaseForwardMovementPattern), duration, movementSpeed)

private:
    [[nodiscard]] float CalculateSpeed(Entity spell) const override;
};

}  // namespace GameLogic
