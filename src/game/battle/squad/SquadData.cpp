/*
 * Creates, kills, revives and heals the squad's characters, and keeps their spell charges and the
 * joints that tie them together. Lists indexed by squad place outlive a character's death, while
 * `aliveCharacters` shrinks and grows, so an index into one is no index into the other. Every
 * change in who is alive must end in `ReBindSquad`, which builds the joints anew. Positions and
 * stats are averaged over the living on request, and new characters are placed around the last
 * average position.
 */
#include "game/battle/squad/SquadData.h"

#include <algorithm>
#include <numbers>

#include "corvantis/world/ArchetypesState.h"
#include "corvantis/world/DestroyStatePartExt.h"
#include "game/battle/physics/PhysicsJointStatePart.h"
#include "game/battle/physics/PhysicsStatePartExt.h"
#include "game/battle/setup/SettingsStatePart.h"
#include "game/battle/tags/TagsStatePart.h"
#include "game/config/meta/PlayerCharacterConfig.h"
#include "game/config/settings/PlayerSettingsConfig.h"
#include "runtime/core/Random.h"

using namespace Corvantis;

namespace GameLogic {

namespace {

constexpr float PI = std::numbers::pi_v<float>;
constexpr Rotation TOWARDS_CAMERA = -PI / 2;
// Closing a ring of two would join the same pair twice.
constexpr int SMALLEST_RING = 3;

float WorldTime() {
    return ServiceLocator<World>::Require().Time();
}

LimitedStat HealthOf(Entity character) {
    return StatEntityExt::ReadStat(character, StatType::Health).limitedStat;
}

void SetHealth(Entity character, float value) {
    StatsContext().Set(character, StatType::Health, LimitedStat(value, HealthOf(character).maxValue));
}

}  // namespace

void SquadData::Initialize() {
    const int count = ServiceLocator<SettingsStatePart>::Require().playerSquad.Count();
    // The joints and the averages wait until all are made, since both need the complete list of
    // the living.
    for (int squadIndex = 0; squadIndex < count; ++squadIndex) CreateCharacter(squadIndex, 1);
    ReBindSquad();
    UpdateStats();
}

void SquadData::UpdatePosition() {
    // The last position is kept when all are dead, so a revive brings the squad back where it
    // fell.
    if (HasAliveCharacters()) averagePosition = PhysicsStatePartExt::ReadAveragePosition(aliveCharacters.AsSpan());
}

void SquadData::UpdateStats() {
    if (HasAliveCharacters())
        squadStats = StatsContext().ReadAverage<PlayerCharacterStatType>(aliveCharacters.AsSpan());
}

bool SquadData::IsFullHealth() const {
    return std::ranges::all_of(aliveCharacters.AsSpan(), [](Entity character) {
        const LimitedStat health = HealthOf(character);
        return health.value >= health.maxValue.Value();
    });
}

Entity SquadData::GetRandomAliveCharacter() const {
    return HasAliveCharacters() ? aliveCharacters[Random::Shared().Range(0, aliveCharacters.Count())] : Entity::EMPTY;
}

PlayerCharacterData& SquadData::GetPlayerCharacterData(Entity characterEntity) {
    return playerCharacterDatas[ArchetypesStateExt::Read<PlayerCharacter>(characterEntity).squadIndex];
}

std::vector<bool> SquadData::GetDeadCharacters() const {
    std::vector<bool> isDead;
    for (int squadIndex = 0; squadIndex < characters.Count(); ++squadIndex) isDead.push_back(!IsAlive(squadIndex));
    return isDead;
}

void SquadData::KillCharacter(Entity entity) {
    // Read before the kill is requested, while the entity's stats can still be reached.
    GetPlayerCharacterData(entity).maxHealthAtDeath = HealthOf(entity).maxValue.Value();
    DestroyStatePartExt::RequestKill(entity);
    aliveCharacters.Remove(entity);
    ReBindSquad();
}

void SquadData::ReviveCharacters(float healthProgress) {
    for (int squadIndex = 0; squadIndex < characters.Count(); ++squadIndex) {
        // A place counts as dead here even if its old handle is still stored; the new entity
        // replaces that handle.
        if (!IsAlive(squadIndex)) CreateCharacter(squadIndex, healthProgress);
    }
    ReBindSquad();
}

// The place must belong to a dead character. Nothing here checks that, and a living one would stay
// in `aliveCharacters` beside its replacement.
void SquadData::ReviveCharacter(int characterIndex, float healthProgress) {
    CreateCharacter(characterIndex, healthProgress);
    ReBindSquad();
}

void SquadData::AddHealthProgress(float healthProgress) {
    for (const Entity character : aliveCharacters) {
        const LimitedStat health = HealthOf(character);
        // The share is of the maximum, not of what is missing: at 50 of 200, a progress of 0.25
        // adds 50 and gives 100.
        SetHealth(character, health.value + Clamp01(healthProgress) * health.maxValue.Value());
    }
}

void SquadData::AddActiveSpellCharge(float activeSpellCharge) {
    for (int squadIndex = 0; squadIndex < characters.Count(); ++squadIndex) {
        if (!IsAlive(squadIndex)) continue;
        const float multiplier =
            StatEntityExt::ReadStat(characters[squadIndex], StatType::ActiveSpellChargeMultiplier).GetStatValue();
        PlayerCharacterData& data = playerCharacterDatas[squadIndex];
        // Charge beyond the cost of a cast is lost: at 8 of 12, a gain of 5 with multiplier 1.5
        // would make 15.5, and 12 is stored.
        data.activeSpellCharge =
            std::min(data.activeSpellCharge + activeSpellCharge * multiplier, data.playerConfig->activeSpellCastCharge);
    }
}

// A cast needs a living character, at least one configured spell, a full charge and an elapsed
// cooldown.
bool SquadData::IsActiveSpellCastAllowed(int squadIndex) const {
    if (!IsAlive(squadIndex)) return false;
    const PlayerCharacterData& data = playerCharacterDatas[squadIndex];
    const PlayerCharacterConfigData& config = *data.playerConfig;
    return !config.activeSpellConfigs.empty() && data.activeSpellCharge >= config.activeSpellCastCharge &&
           WorldTime() - data.lastTimeActiveSpellCast >= config.activeSpellCastCooldown;
}

bool SquadData::IsAnyActiveSpellCastAllowed() const {
    for (int squadIndex = 0; squadIndex < characters.Count(); ++squadIndex) {
        if (IsActiveSpellCastAllowed(squadIndex)) return true;
    }
    return false;
}

bool SquadData::TryCastActiveSpells() {
    bool hasCast = false;
    for (int squadIndex = 0; squadIndex < characters.Count(); ++squadIndex) {
        if (!IsActiveSpellCastAllowed(squadIndex)) continue;
        PlayerCharacterData& data = playerCharacterDatas[squadIndex];
        // Charge and cooldown belong to the character, not to a spell: one full charge pays for
        // all its spells, which spawn together.
        data.activeSpellCharge = 0;
        data.lastTimeActiveSpellCast = WorldTime();
        for (const SpellAsset* spell : data.playerConfig->activeSpellConfigs)
            Require(spell, "active spell").Spawn(characters[squadIndex]);
        hasCast = true;
    }
    return hasCast;
}

// Both tests are needed: the list drops a character as soon as `KillCharacter` runs, while the
// entity's own state also covers one that died but has not been taken off the list yet.
bool SquadData::IsAlive(int squadIndex) const {
    return squadIndex < characters.Count() && aliveCharacters.Contains(characters[squadIndex]) &&
           DestroyStatePartExt::IsAlive(characters[squadIndex]);
}

void SquadData::CreateCharacter(int squadIndex, float healthProgress) {
    const auto& upgrade = ServiceLocator<SettingsStatePart>::Require().playerSquad[squadIndex].cumulativeUpgrade;
    const GameMeta::PlayerCharacterConfig& asset = Require(upgrade.config, "character config");
    const PlayerCharacterConfigData& config = asset.playerCharacter;

    const Entity character = Entity::Create("Player Character [" + asset.Name() + "]");
    ArchetypesStateExt::Get<PlayerCharacter>(character).squadIndex = squadIndex;
    TagsExt::MakeTagged(character);
    config.Apply(character, asset.Name());
    upgrade.AddChanges(character);
    // Follows the upgrades, because they may raise the maximum: if 100 becomes 150, a progress of
    // 0.5 gives 75.
    SetHealth(character, HealthOf(character).maxValue.Value() * healthProgress);

    characters.ExpandCount(squadIndex + 1, Entity::EMPTY);
    playerCharacterDatas.ExpandCount(squadIndex + 1, {});
    // Only a place that never had a character is empty. A revive finds the stale handle instead,
    // and so keeps the charge and the time of the last cast. With a delay of 3 and a cooldown of
    // 10 the stored time is -7, so the cooldown is over at world time 3.
    if (characters[squadIndex].IsEmpty()) {
        // As if it had cast just so long ago that the cooldown ends with the opening delay.
        playerCharacterDatas[squadIndex] = {config.activeSpellStartCharge,
                                            config.activeSpellCastDelay - config.activeSpellCastCooldown, &config};
    }
    characters[squadIndex] = character;
    aliveCharacters.Add(character);

    // Placed first, so that the spells which it gets back start where it stands.
    ResetCharacterPosition(squadIndex);
    // Raised last, so that handlers can already find the character by its squad index.
    _characterCreated.Invoke(squadIndex);
}

void SquadData::ResetCharacterPosition(int characterIndex) {
    const Entity character = characters[characterIndex];
    // Spreads the places evenly on a circle around the average position. The count is of the
    // places made so far, so while a squad of three is first created the bearings are 0, 180 and
    // 240 degrees.
    const Rotation bearing = 2 * PI / static_cast<float>(characters.Count()) * static_cast<float>(characterIndex);
    const float distance = 2 * ColliderExt::ReadCircleColliderRadius(character);
    PhysicsStatePartExt::SetPositionAndRotation(character, averagePosition + bearing.ToDirection() * distance,
                                                TOWARDS_CAMERA);
}

void SquadData::ReBindSquad() {
    for (const Entity joint : joints) DestroyStatePartExt::RequestDestroy(joint);
    joints.Clear();

    const SquadSpring& spring = ServiceLocator<const PlayerSettingsConfig>::Require().squadSpring;
    const int count = aliveCharacters.Count();
    // Four alive get four joints, the last from index 3 back to 0; two get one, and one gets none.
    // With nobody alive this is -1, so the loop, and its modulo by zero, never runs.
    const int jointCount = count >= SMALLEST_RING ? count : count - 1;
    for (int i = 0; i < jointCount; ++i)
        joints.Add(JointExt::ApplyJoint(aliveCharacters[i], aliveCharacters[(i + 1) % count], spring));
}

}  // namespace GameLogic
