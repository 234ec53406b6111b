#pragma once

#include <vector>

#include "corvantis/world/ArchetypesState.h"
#include "corvantis/world/WorldSystem.h"
#include "game/battle/characters/Character.h"
#include "game/battle/characters/SpeedOverrides.h"
#include "runtime/core/Math.h"

namespace GameLogic {

/// Brings the stores of the character components into a world, and moves characters.
class CharactersStatePart final : public Corvantis::WorldStatePart {
public:
    static constexpr int CHARACTERS_CAPACITY = 1024;

    CharactersStatePart();

    /// Accelerates a character along `direction` and turns it that way, as far as its overrides let it.
    /// `direction` has length 1, or is zero for a character that has nowhere to go.
    void Steer(Entity character, Vec2 direction, float movementSpeed, float rotationSpeed, float deltaTime);

    /// The speed of its last step, for run animations; 0 for one that never moved.
    [[nodiscard]] float ReadCharacterMovementSpeed(Entity character) const;
    void SetCharacterMovementSpeed(Entity character, float speed);

    /// Removes the overrides whose time is up.
    void UpdateSpeedOverride();

private:
    Corvantis::Archetype<OverrideMovement>& _movementOverrides;
    Corvantis::Archetype<OverrideRotation>& _rotationOverrides;
    std::vector<float> _charactersMovementSpeed;  // by entity id
};

class OverrideSpeedSystem final : public Corvantis::WorldSystem {
public:
    void Update(float) override { Corvantis::ServiceLocator<CharactersStatePart>::Require().UpdateSpeedOverride(); }
};

namespace CharactersStatePartExt {

[[nodiscard]] bool HasCharacterCurrentCast(Entity character);
/// Adds the `Character` component when it is missing.
[[nodiscard]] Entity& GetCharacterCurrentCast(Entity character);
[[nodiscard]] Entity ReadCharacterCurrentCast(Entity character);

}  // namespace CharactersStatePartExt

}  // namespace GameLogic
