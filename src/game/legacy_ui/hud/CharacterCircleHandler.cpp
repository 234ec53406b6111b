/*
 * Shows one squad member by reading the battle's state on each game update. `Initialize` sets the
 * index, and `Squad` turns it into data or null, at which the update and the panel switch both
 * stop. Defeat and revival events switch the panels between updates as well. The arrow's handler
 * stands apart: it has an index of its own and only asks whether that member may cast.
 */
#include "game/legacy_ui/hud/CharacterCircleHandler.h"

#include "corvantis/services/ServiceLocator.h"
#include "corvantis/world/DestroyStatePartExt.h"
#include "corvantis/world/World.h"
#include "game/battle/squad/PlayerStatePart.h"
#include "game/config/meta/PlayerCharacterConfig.h"
#include "game/legacy_ui/base/highlights/HighlightHelper.h"
#include "game/legacy_ui/hud/BattleQueries.h"
#include "game/view/panels/Share.h"

using namespace Corvantis;
using namespace GameLogic;

namespace GameUI {
namespace {

float ChargeOf(const PlayerCharacterData& member) {
    const float needed = Require(member.playerConfig).activeSpellCastCharge;
    // A spell that needs no charge counts as full, which also avoids a division by zero.
    return needed > 0 ? Share::Of(member.activeSpellCharge, needed) : 1;
}

/// From 1, just after a cast, to 0.
float CooldownOf(const PlayerCharacterData& member) {
    const float cooldown = Require(member.playerConfig).activeSpellCastCooldown;
    // A cast time of 0 or less means no cast yet. Otherwise, with a cooldown of 10 and a cast at
    // 50, the time 53 gives 1 - 0.3 = 0.7.
    if (member.lastTimeActiveSpellCast <= 0 || cooldown <= 0) return 0;
    return 1 - Share::Of(Require(World::Instance(), "world").Time() - member.lastTimeActiveSpellCast, cooldown);
}

}  // namespace

void CharacterCircleHandler::Initialize(int squadIndex) {
    _squadIndex = squadIndex;
    characterTinyIcon->SetSprite(BattleQueries::SquadMember(squadIndex).tinyIcon);
    if (characterHighlight) characterHighlight->SetActive(false);
    alivePanel->SetActive(true);
    deathPanel->SetActive(false);
    // A neutral start, full health and no charge, for the case that the squad is not there yet. If
    // it is, the update below replaces it at once.
    ShowBars(1, 0, 0);
    GameUpdate();
}

void CharacterCircleHandler::OnEnable() {
    GameUpdateHelper::OnEnable();
    _squadChanges += PlayerStatePart::PlayerDefeated().Subscribe(this, &CharacterCircleHandler::UpdatePanel);
    _squadChanges += PlayerStatePart::PlayerCharacterRevived().Subscribe(this, &CharacterCircleHandler::UpdatePanel);
    // With -1 `Squad` gives null, so nothing is updated until `Initialize` is called again. That
    // call must therefore come after enabling.
    if (autoShowNextCharacter) _squadIndex = -1;
}

void CharacterCircleHandler::OnDisable() {
    _squadChanges.Clear();
    GameUpdateHelper::OnDisable();
}

void CharacterCircleHandler::GameUpdate() {
    const SquadData* squad = Squad();
    if (!squad) return;

    // Also for the living: an item revives without raising an event.
    UpdatePanel();
    const Entity character = squad->characters[_squadIndex];
    // For a dead member only the health bar is emptied. The spell bars are not updated until it
    // lives again.
    if (DestroyStatePartExt::IsDead(character)) return healthProgressBar->SetProgress(0);

    const PlayerCharacterData& member = squad->playerCharacterDatas[_squadIndex];
    ShowBars(Share::OfHealth(character), ChargeOf(member), CooldownOf(member));
}

const SquadData* CharacterCircleHandler::Squad() const {
    const auto* player = ServiceLocator<PlayerStatePart>::Instance();
    // The lower bound turns away the -1 of a handler without a member, the upper one an index
    // beyond the present squad.
    return player && _squadIndex >= 0 && _squadIndex < player->squadData.characters.Count() ? &player->squadData
                                                                                            : nullptr;
}

void CharacterCircleHandler::UpdatePanel() const {
    const SquadData* squad = Squad();
    if (!squad) return;

    const bool isDead = DestroyStatePartExt::IsDead(squad->characters[_squadIndex]);
    alivePanel->SetActive(!isDead);
    deathPanel->SetActive(isDead);
    // Turned on here and not in `Initialize`, because this line is reached only once the squad has
    // been found.
    if (characterHighlight) characterHighlight->SetActive(true);
}

void CharacterCircleHandler::ShowBars(float health, float charge, float cooldown) const {
    healthProgressBar->SetProgress(health);
    spellChargeProgressBar->SetProgress(charge);
    spellCooldownProgressBar->SetProgress(cooldown);
    // All three must hold: charge 1 with cooldown 0 and health 0.5 lights it, while a cooldown of
    // 0.2 keeps it dark. The starting values 1, 0, 0 leave it dark for want of charge.
    chargeHighlight->SetActive(charge >= 1 && cooldown == 0 && health > 0);
}

void TransitionHandler::GameUpdate() {
    // Needs the player state on each update, where the circles skip theirs without it.
    arrow->Highlight(ServiceLocator<PlayerStatePart>::Require().squadData.IsActiveSpellCastAllowed(_squadIndex));
}

}  // namespace GameUI
