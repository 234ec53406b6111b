/*
 * Stores the character components of a world and turns steering into velocity and facing. Steer
 * first lets the acting overrides replace the requested speeds, then records the movement speed,
 * pushes the body and turns it by at most one step. Overrides stay in their stores until
 * UpdateSpeedOverride drops those that have run out. The spawner is told of destroyed mobs through
 * callbacks given at registration.
 */
#include "game/battle/characters/CharactersStatePart.h"

#include <cmath>
#include <numbers>

#include "corvantis/world/EntitiesState.h"
#include "game/battle/characters/IMobSpawner.h"
#include "game/battle/physics/PhysicsStatePartExt.h"

using namespace Corvantis;
using namespace Corvantis::ArchetypesStateExt;

namespace GameLogic {

namespace {

constexpr int STORE_CAPACITY = 512;
constexpr float FULL_TURN = 2 * std::numbers::pi_v<float>;

// Takes the component's value out and leaves a default one, so the spawner gets its own copy with
// the price and config. Without a spawner the mob goes unreported.
void OnMobDestroyed(ArchetypeElement<MobCharacter>& element) {
    const MobCharacter mob = std::exchange(element.value, {});
    if (IMobSpawner* spawner = ServiceLocator<IMobSpawner>::Instance()) spawner->OnMobDestroyed(mob);
}

void OnMobsDestroyed(const Archetype<MobCharacter>::ElementArray& elements, int count) {
    for (int i = 0; i < count; ++i) OnMobDestroyed(elements[i]);
}

/// The short way round; an exact half turn goes counter-clockwise. The result is not wrapped.
float TurnTowards(float from, float to, float step) {
    // From 0.5 to 6.0 with a step of 0.2, this is 5.5 and the clockwise way about 0.78, so the
    // result is 0.3. A target within one step is returned exactly, so the turn never overshoots.
    float counterClockwise = std::fmod(to - from, FULL_TURN);
    // The remainder has the sign of the difference, and the comparison below needs it between 0
    // and a full turn.
    if (counterClockwise < 0) counterClockwise += FULL_TURN;
    const float clockwise = FULL_TURN - counterClockwise;
    if (counterClockwise > clockwise) return clockwise > step ? from - step : to;
    return counterClockwise > step ? from + step : to;
}

/// Null unless it has one that has begun.
template <class TOverride>
const TOverride* FindActing(const Archetype<TOverride>& overrides, Entity character, float time) {
    // Expiry is not checked here: an override whose time is up still acts until
    // UpdateSpeedOverride removes it.
    const TOverride& found = overrides.ReadElement(character);
    return found.overrideData && found.HasBegun(time) ? &found : nullptr;
}

template <class TOverride>
void RemoveExpired(Archetype<TOverride>& overrides, float time) {
    // Removal moves the last element into slot i, so i advances only when nothing was removed;
    // otherwise the moved element would be skipped.
    for (int i = 0; i < overrides.Count();) {
        const auto& [character, span] = overrides.Elements()[i];
        if (span.HasExpired(time)) {
            overrides.RemoveSwapBackElement(character);
        } else {
            ++i;
        }
    }
}

}  // namespace

CharactersStatePart::CharactersStatePart()
    : _movementOverrides(RegisterArchetype<OverrideMovement>(STORE_CAPACITY)),
      _rotationOverrides(RegisterArchetype<OverrideRotation>(STORE_CAPACITY)),
      _charactersMovementSpeed(CHARACTERS_CAPACITY) {
    RegisterArchetype<Character>(STORE_CAPACITY);
    RegisterArchetype<MobCharacter>(STORE_CAPACITY, {}, {&OnMobDestroyed, &OnMobsDestroyed});
    RegisterArchetype<CharacterOwner>(CHARACTERS_CAPACITY);
    RegisterArchetype<CharacterTarget>(STORE_CAPACITY);
}

void CharactersStatePart::Steer(Entity character, Vec2 direction, float movementSpeed, float rotationSpeed,
                                float deltaTime) {
    const float time = GetWorld().Time();
    Vec2 moveDirection = direction;
    if (const auto* movement = FindActing(_movementOverrides, character, time)) {
        movement->OverrideSpeed(time, movementSpeed);
        // The turn below still follows the steered direction, so such a character travels along
        // its present facing while it comes round, and keeps moving even when the direction is
        // zero.
        if (movement->overrideData->moveTowardsDirection)
            moveDirection = PhysicsStatePartExt::ReadRotation(character).ToDirection();
    }
    if (const auto* turning = FindActing(_rotationOverrides, character, time))
        turning->OverrideSpeed(time, rotationSpeed);

    // Stored after the override, so that readers get the speed that this step uses.
    SetCharacterMovementSpeed(character, movementSpeed);
    // Added, not set: damping is what bounds the speed, and a push must not be wiped out.
    PhysicsStatePartExt::GetVelocity(character).linear += moveDirection * movementSpeed * deltaTime;

    // A zero direction has no angle to turn to, so the facing stays as it is.
    if (rotationSpeed == 0 || direction == Vec2()) return;
    Rotation& facing = PhysicsStatePartExt::GetRotation(character);
    facing = TurnTowards(facing, Generic::Float2MathExt::Atan(direction), rotationSpeed * deltaTime);
}

float CharactersStatePart::ReadCharacterMovementSpeed(Entity character) const {
    // An id beyond the end has never been given a speed.
    return character.id < _charactersMovementSpeed.size() ? _charactersMovementSpeed[character.id] : 0;
}

void CharactersStatePart::SetCharacterMovementSpeed(Entity character, float speed) {
    // Ids may outgrow the starting capacity: a first write for id 2000 makes the size 2001, and
    // the ids skipped over read 0.
    if (character.id >= _charactersMovementSpeed.size()) _charactersMovementSpeed.resize(character.id + 1);
    _charactersMovementSpeed[character.id] = speed;
}

void CharactersStatePart::UpdateSpeedOverride() {
    RemoveExpired(_movementOverrides, GetWorld().Time());
    RemoveExpired(_rotationOverrides, GetWorld().Time());
}

bool CharactersStatePartExt::HasCharacterCurrentCast(Entity character) {
    // The stored entity may be long gone, so the world is asked whether it still exists.
    return EntitiesStateExt::IsExist(ReadCharacterCurrentCast(character));
}

Entity& CharactersStatePartExt::GetCharacterCurrentCast(Entity character) {
    return Get<Character>(character).currentCast;
}

Entity CharactersStatePartExt::ReadCharacterCurrentCast(Entity character) {
    return Read<Character>(character).currentCast;
}

}  // namespace GameLogic
