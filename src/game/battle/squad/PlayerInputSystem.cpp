/*
 * Turns player input into squad movement and spell casts. The late-update handler samples the
 * keyboard axes and the cast button and stores what it finds in the same fields that the public
 * setters write. `Update` then acts on those fields, the cast request first and the steering
 * second.
 */
#include "game/battle/squad/PlayerInputSystem.h"

#include "engine/input/Input.h"
#include "game/battle/characters/CharactersStatePart.h"
#include "game/battle/squad/PlayerStatePart.h"
#include "game/battle/stats/StatsContext.h"
#include "game/config/settings/PlayerSettingsConfig.h"
#include "generic/math/Float2MathExt.h"

using namespace Corvantis;
using namespace Generic;

namespace GameLogic {

void PlayerInputSystem::SetMovementInput(Vec2 input) {
    // Input near zero has no usable direction, so it becomes exactly zero, which `MovementInput`
    // tests for with `==`. Anything else keeps its direction only: (3, 4) becomes (0.6, 0.8).
    _movementInput = Float2MathExt::IsApproximatelyZero(input) ? Vec2() : Float2MathExt::Normalized(input);
}

void PlayerInputSystem::LateInitialize() {
    _lateUpdate = World::LateGameUpdateEvent().Subscribe(this, &PlayerInputSystem::OnLateUpdate);
}

void PlayerInputSystem::Update(float deltaTime) {
    GameTapInput();
    MovementInput(deltaTime);
}

void PlayerInputSystem::OnLateUpdate() {
    const Vec2 axes{Engine::Input::GetAxis("Horizontal"), Engine::Input::GetAxis("Vertical")};
    const bool isHeld = axes != Vec2();
    // Axes at rest stop the squad only once, so that they leave the joystick's input alone.
    const bool wasHeld = std::exchange(_hasPlayerMovementInput, isHeld);
    if (isHeld || wasHeld) SetMovementInput(axes);
    if (Engine::Input::GetButton("Fire2")) SetChangeCharacterInput();
}

void PlayerInputSystem::GameTapInput() {
    // The request is cleared as it is read, so several presses before one tick give one cast, and
    // a press when nobody can cast is not kept for later.
    if (std::exchange(_changeCharacterInput, false)) ServiceLocator<PlayerStatePart>::Require().CastActiveSpells();
}

void PlayerInputSystem::MovementInput(float deltaTime) const {
    const SquadData& squad = ServiceLocator<PlayerStatePart>::Require().squadData;
    CharactersStatePart& characters = ServiceLocator<CharactersStatePart>::Require();
    if (_movementInput == Vec2()) {
        for (const Entity character : squad.aliveCharacters) characters.SetCharacterMovementSpeed(character, 0);
        return;
    }

    const bool keepPace = ServiceLocator<const PlayerSettingsConfig>::Require().useSquadAverageMovementSpeed;
    const StatsContext stats;
    for (const Entity character : squad.aliveCharacters) {
        // With a shared pace, members of speed 4 and 6 both move at 5, the average from the last
        // stats update. Turning still uses each one's own rotation speed.
        const float speed =
            keepPace ? squad.MovementSpeed() : stats.Read(character, StatType::MovementSpeed).GetStatValue();
        characters.Steer(character, _movementInput, speed,
                         stats.Read(character, StatType::RotationSpeed).GetStatValue(), deltaTime);
    }
}

}  // namespace GameLogic
