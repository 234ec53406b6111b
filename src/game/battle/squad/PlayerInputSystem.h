#pragma once

#include "corvantis/world/WorldSystem.h"
#include "runtime/core/Event.h"
#include "runtime/core/Math.h"

namespace GameLogic {

/// Steers the whole squad one way, and casts its active spells on request. The joystick and the spell button call it;
/// the keyboard it reads by itself, and that wins for as long as a key is held.
class PlayerInputSystem final : public Corvantis::WorldSystem {
public:
    /// Of length 1, or zero.
    [[nodiscard]] Vec2 GetMovementInput() const { return _movementInput; }
    /// Only the direction counts. It holds until the next call.
    void SetMovementInput(Vec2 input);
    /// Asks for the active spells, once, in the next tick.
    void SetChangeCharacterInput() { _changeCharacterInput = true; }

    void LateInitialize() override;
    void Update(float deltaTime) override;
    void DeInitialize() override { _lateUpdate.Dispose(); }

private:
    void OnLateUpdate();
    void GameTapInput();
    void MovementInput(float deltaTime) const;

    Vec2 _movementInput;
    bool _changeCharacterInput = false;
    bool _hasPlayerMovementInput = false;
    Subscription _lateUpdate;
};

}  // namespace GameLogic
