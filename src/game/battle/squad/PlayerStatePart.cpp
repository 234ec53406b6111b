/*
 * Keeps the battle's squad, routes damage, heals and revives to `SquadData`, and tells the rest of
 * the game about the outcome. Deaths are found in `OnDamageReceived`, but the defeat is declared
 * only when `CheckSquadHealth` next runs and finds nobody alive. The same check lifts the defeat
 * after a revive, so the flag and its events depend on it being called regularly.
 */
#include "game/battle/squad/PlayerStatePart.h"

#include "corvantis/messaging/Messenger.h"
#include "corvantis/world/DestroyStatePartExt.h"
#include "game/battle/characters/Character.h"
#include "game/battle/hits/HitStatePart.h"
#include "game/battle/squad/GameStatisticsStatePart.h"
#include "game/battle/stats/StatsContext.h"
#include "game/config/settings/CameraConfig.h"
#include "game/config/settings/PlayerSettingsConfig.h"
#include "game/messages/Messages.h"
#include "game/meta/holder/GameModelHandler.h"
#include "interop/events/LocationLevelEvents.h"

using namespace Corvantis;
using namespace Ostrevan;

namespace GameLogic {

namespace {

constexpr int SQUAD_CAPACITY = 8;

struct SquadEvents {
    Event<> defeated;
    Event<> revived;
};

}  // namespace

PlayerStatePart::PlayerStatePart() {
    ArchetypesStateExt::RegisterArchetype<PlayerCharacter>(SQUAD_CAPACITY);
}

PlayerStatePart::~PlayerStatePart() {
    ServiceLocator<ISquad>::UnRegister(this);
}

Event<>& PlayerStatePart::PlayerDefeated() {
    return Static<SquadEvents>().defeated;
}

Event<>& PlayerStatePart::PlayerCharacterRevived() {
    return Static<SquadEvents>().revived;
}

void PlayerStatePart::Initialize() {
    ServiceLocator<ISquad>::Register(this);
}

void PlayerStatePart::LateInitialize() {
    camera = Entity::Create("Camera");
    ServiceLocator<const CameraConfig>::Require().Apply(camera);
}

void PlayerStatePart::CheckSquadHealth() {
    if (squadData.HasAliveCharacters()) {
        if (std::exchange(_isPlayerDefeated, false)) DefeatLifted.Invoke();
    } else if (!_isPlayerDefeated && _canBeDefeated) {
        DefeatPlayer();
    }
}

void PlayerStatePart::HealSquad(float healthProgress, bool revive) {
    squadData.AddHealthProgress(healthProgress);
    if (!revive) return;
    squadData.ReviveCharacters(healthProgress);
    // Set even if nobody had fallen, so that the next `CheckSquadHealth` finds somebody alive,
    // clears the flag and raises `DefeatLifted`.
    _isPlayerDefeated = true;
    PlayerCharacterRevived().Invoke();
    ChangeMobsTarget();
}

void PlayerStatePart::ReviveSquad() {
    HealSquad(1, true);
    const float grace = ServiceLocator<const PlayerSettingsConfig>::Require().reviveInvulnerabilityDuration;
    // Added to the duration instead of replacing it, so invulnerability that a character already
    // has is not cut short.
    for (const Entity character : squadData.aliveCharacters)
        ArchetypesStateExt::Get<Invulnerability>(character).duration += grace;
    Messenger::Send(PlayerReviveMessage());
}

void PlayerStatePart::OnDamageReceived() {
    // A copy, because `KillCharacter` removes from the very list that `AliveCharacters` gives a
    // view of.
    _examined.assign(AliveCharacters().begin(), AliveCharacters().end());
    for (const Entity character : _examined) {
        const DamageReceived damage = ArchetypesStateExt::Read<DamageReceived>(character);
        if (damage.totalDamage > 0) ServiceLocator<GameStatisticsStatePart>::Require().OnPlayerDamageReceived(damage);
        // A spell can also kill its owner outright, with health to spare.
        if (DestroyStatePartExt::IsDead(character) || StatEntityExt::IsStatEmpty(character, StatType::Health))
            squadData.KillCharacter(character);
    }
    // Fewer alive than examined means that somebody fell. Targets are dealt out only after the
    // loop, so no mob is handed a character that dies later in it.
    if (squadData.aliveCharacters.Count() < CountOf(_examined)) ChangeMobsTarget();
}

void PlayerStatePart::DefeatPlayer() {
    // Set before anything is sent, so that handlers already see the defeat and a further check
    // does not declare it again.
    _isPlayerDefeated = true;
    GameMeta::GameModelHandler::SendEvent(
        ChangeActiveLevelStatusEvent(ActiveLevelStatus::PlayerDefeated, EventPriority::Passive));
    PlayerDefeated().Invoke();
    Messenger::Send(PlayerDeathMessage());
}

void PlayerStatePart::ChangeMobsTarget() {
    const std::span<const Entity> alive = AliveCharacters();
    // With nobody alive the modulo below would divide by zero. The mobs keep their dead targets
    // until a reviving heal calls this again.
    if (alive.empty()) return;
    size_t next = 0;
    for (auto& [mob, chase] : Require(ArchetypesStateExt::GetArchetype<CharacterTarget>())) {
        // Only a mob that needs a target advances the turn: with A and B alive, three such mobs
        // get A, B and A.
        if (DestroyStatePartExt::IsDead(chase.target)) chase.target = alive[next++ % alive.size()];
    }
}

}  // namespace GameLogic
