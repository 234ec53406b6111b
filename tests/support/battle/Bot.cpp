/*
 * Steers a squad through a running battle by simple rules and reports how the battle ended. Play
 * alternates a tick of the battle with Act, which settles pending level-ups on each call but
 * steers and taps only on every sixth. The direction is a push away from close mobs plus a weaker
 * pull towards loot, or else a plain circle. The outcome comes from the events subscribed to in
 * the constructor: they set the field that ends the loop in Play.
 */
#include "support/battle/Bot.h"

#include <limits>

#include "game/battle/characters/MobCharacterConfig.h"
#include "game/battle/objects/Interaction.h"
#include "game/battle/objects/InteractionStateParts.h"
#include "game/battle/physics/PhysicsStatePartExt.h"
#include "game/battle/squad/PlayerExperienceStatePart.h"
#include "game/battle/squad/PlayerInputSystem.h"
#include "game/battle/squad/PlayerStatePart.h"
#include "game/battle/upgrades/PlayerUpgradeStatePart.h"
#include "game/battle/world/GameCompletionStatePart.h"
#include "support/battle/BattleHarness.h"

using namespace Corvantis;
using ArchetypesStateExt::GetArchetype;

namespace GameLogic {

namespace {

/// From the squad's centre to a mob's edge.
constexpr float COMFORT_DISTANCE = 3.2f;
/// How far it looks for things to pick up or to fight.
constexpr float SIGHT = 12;
// The loot pull is a unit vector, so it weighs 0.3 at most. A single mob outweighs it once its
// edge is nearer than about 2.3.
constexpr float CURIOSITY = 0.3f;
/// Backing away in a curve keeps it from being pinned, and near what it has left lying.
constexpr float SWERVE = 0.4f;
constexpr float ARRIVED = 1.5f;
constexpr float IDLE = 0.05f;
/// The cosine and sine of the circle's turn: a Pythagorean triple, 11-60-61.
constexpr float TURN_COS = 60.f / 61;
constexpr float TURN_SIN = 11.f / 61;

Vec2 AwayFromMobs(Vec2 centre) {
    Vec2 push;
    for (const auto& mob : *GetArchetype<MobCharacter>()) {
        const Vec2 offset = centre - PhysicsStatePartExt::ReadPosition(mob.entity);
        const float distance = glm::length(offset);
        const float gap = distance - ColliderExt::ReadCircleColliderRadius(mob.entity);
        // The push fades linearly with the gap: 0.75 at a gap of 0.8, 0 at 3.2, and above 1 with
        // the centre inside the mob's circle. A mob exactly on the centre gives no direction and
        // would divide by zero, so it is skipped.
        if (distance > 0 && gap < COMFORT_DISTANCE) push += offset / distance * (1 - gap / COMFORT_DISTANCE);
    }
    return push + SWERVE * Generic::Float2MathExt::Rotate_HalfPI(push);
}

/// Towards the nearest item or object in sight, with those that the interface points to counting as nearer.
Vec2 TowardsLoot(Vec2 centre) {
    Vec2 nearest;
    float nearestDistance = SIGHT;
    for (const auto& [object, handler] : *GetArchetype<InteractionObjectHandler>()) {
        const Vec2 offset = PhysicsStatePartExt::ReadPosition(object) - centre;
        // An object with an icon at 10 counts as 5 and beats a plain one at 6. The halving also
        // stretches the sight for such objects to 24.
        const float distance = glm::length(offset) * (handler.interaction->icon ? 0.5f : 1);
        if (distance >= nearestDistance || ArchetypesStateExt::Has<MagnetizeItem>(object)) continue;
        nearest = offset;
        nearestDistance = distance;
    }
    return glm::length(nearest) > ARRIVED ? glm::normalize(nearest) : Vec2();
}

}  // namespace

Bot::Bot(uint64_t seed) : _random(seed) {
    _subscriptions += GameCompletionStatePart::WinGameEvent().Subscribe([this] { _outcome = Outcome::LevelWon; });
    _subscriptions += GameCompletionStatePart::WinStepEvent().Subscribe([this] { _outcome = Outcome::StepWon; });
    _subscriptions += PlayerStatePart::PlayerDefeated().Subscribe([this] { _outcome = Outcome::Defeated; });
}

Bot::Outcome Bot::Play(BattleHarness& battle, float maxSeconds) {
    // Without this, the outcome of an earlier call would end the loop before its first tick, and a
    // revived squad could not play on.
    _outcome = Outcome::Undecided;
    for (float time = 0; time < maxSeconds && _outcome == Outcome::Undecided; time += BattleHarness::TICK) {
        battle.Tick();
        Act();
    }
    return _outcome;
}

void Bot::Act() {
    ChooseUpgrades();
    if (_ticks++ % REACTION_TICKS != 0) return;
    auto& input = BattleHarness::Part<PlayerInputSystem>();
    input.SetMovementInput(!moves ? Vec2() : circles ? Circle() : ChooseDirection());
    // The tap is asked for first, so a timed tap is used up even when no spell is ready.
    if (TapsTheSpellButton() && BattleHarness::Part<PlayerStatePart>().squadData.IsAnyActiveSpellCastAllowed())
        input.SetChangeCharacterInput();
}

Vec2 Bot::Circle() {
    if (_heading == Vec2()) {
        _heading = Generic::Float2MathExt::Rotate_90({1, 0}, _random.Range(0, 4));
        _turnsLeft = _random.Range(0, 2) == 0;
    }
    _heading = glm::normalize(Generic::Float2MathExt::Rotate(_heading, TURN_COS, _turnsLeft ? TURN_SIN : -TURN_SIN));
    return _heading;
}

bool Bot::TapsTheSpellButton() {
    if (!casts) return false;
    if (castPeriod <= 0) return true;
    const float time = static_cast<float>(_ticks) * BattleHarness::TICK;
    if (time < _nextTap) return false;
    // Counted from the planned time, not from now, so that waiting for the next reaction does not
    // add up: with a period of 2, taps fall due at 0, 2 and 4.
    _nextTap += castPeriod;
    return true;
}

void Bot::ChooseUpgrades() {
    auto& upgrades = BattleHarness::Part<PlayerUpgradeStatePart>();
    // This refers to the state's own counter, so each pick pays off one level-up there. An empty
    // offer leaves the rest pending for the next call.
    for (int& pending = PlayerExperienceStatePart::LevelUpAmount(); pending > 0; --pending) {
        const std::vector<UpgradeSelector> offer = upgrades.GetLevelUpUpgrades();
        if (offer.empty()) return;
        const UpgradeSelector& pick = offer[_random.Range(0, CountOf(offer))];
        pick.Select();

        std::vector<UpgradePropertySelector> properties;
        if (upgrades.TrySetupUpgradeProperty(pick.upgradeStatus, properties))
            properties[_random.Range(0, CountOf(properties))].Select();
    }
}

Vec2 Bot::ChooseDirection() {
    const Vec2 centre = BattleHarness::Part<PlayerStatePart>().squadData.averagePosition;
    const Vec2 wish = AwayFromMobs(centre) + CURIOSITY * TowardsLoot(centre);
    return glm::length(wish) > IDLE ? wish : Vec2();
}

}  // namespace GameLogic
