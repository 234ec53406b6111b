/*
 * Fills the cards of the level-up and property screens and passes their clicks on. Each `Show`
 * stores what it was given, so that `UpdateText` can write the texts again later without a new
 * offer. A click arrives through the button that `Awake` subscribes to and ends in the listener
 * set by `Initialize`.
 */
#include "game/legacy_ui/level_up/UpgradeCards.h"

#include "game/battle/squad/PlayerExperienceStatePart.h"
#include "game/battle/upgrades/SpellUpgradeStatus.h"
#include "game/config/meta/PlayerCharacterConfig.h"
#include "game/config/meta/SpellMetaUpgradeLineConfig.h"
#include "game/config/upgrades/CoreUpgradeConfig.h"
#include "game/legacy_ui/hud/BattleQueries.h"

using namespace GameLogic;

namespace GameUI {

void UpgradeCard::Awake() {
    // A card without a button only displays.
    if (cardButton) _click = cardButton->OnClickEvent.Subscribe(this, &UpgradeCard::OnCardClicked);
}

void GameSpellCardInfo::Show(Status upgradeStatus, const ICoreUpgradeConfig* coreUpgradeConfig) {
    _shown = {std::move(upgradeStatus), coreUpgradeConfig};
    const UpgradeStatus& status = Require(_shown.upgradeStatus, "upgrade status");
    spellIcon->SetSprite(status.UpgradeConfig().Icon());
    UpdateText();

    // A negative index means that no squad member owns the upgrade, so no member is looked up and
    // the tiny icon is hidden.
    const bool hasOwner = status.SquadIndex() >= 0;
    if (hasOwner) {
        characterTinyIcon->Highlight();
        characterTinyIcon->SetupTinyIcon(BattleQueries::SquadMember(status.SquadIndex()).tinyIcon);
    }
    characterTinyIcon->Show(hasOwner);
    GetSceneObject().SetActive(true);
}

void GameSpellCardInfo::UpdateText() {
    const auto& [status, upgrade] = _shown;
    // Nothing has been shown yet, so there is no text to write.
    if (!status) return;
    upgradeHeader->SetText(status->UpgradeConfig().Header());
    upgradeShortDescription->SetText(upgrade ? upgrade->ShortDescription()
                                             : status->UpgradeConfig().ShortDescription());
    upgradeLevel->SetText(std::to_string(status->CurrentCoreLevel()));
}

void GameUpgradeInfo::Show(const UpgradeSelector& selector) {
    // One of the two lists is switched on and the other off, so a card that is filled anew keeps
    // no highlight from its last offer.
    const bool isLearned = Require(selector.upgradeStatus, "upgrade status").IsLearned();
    for (const auto& highlight : upgradeSpellHighlights) highlight->SetActive(isLearned);
    for (const auto& highlight : receiveSpellHighlights) highlight->SetActive(!isLearned);
    GameSpellCardInfo::Show(selector.upgradeStatus, selector.coreUpgradeConfig);
}

// The order matters: the listener reads the pending count to decide whether to offer again. With 2
// pending it must find 1 and go on, and with 1 pending it must find 0 and close.
void GameUpgradeInfo::OnCardClicked() {
    Shown().Select();
    --PlayerExperienceStatePart::LevelUpAmount();
    GameSpellCardInfo::OnCardClicked();
}

void GameSpellPropertyCardInfo::Show(UpgradePropertySelector selector) {
    _selector = std::move(selector);
    const Engine::Sprite* ownIcon = Require(_selector.spellPropertyConfig, "spell property").icon;
    // A property without an icon of its own borrows that of the spell it belongs to.
    spellIcon->SetSprite(ownIcon ? ownIcon : Require(_selector.upgradeStatus, "spell status").UpgradeConfig().Icon());
    UpdateText();
    GetSceneObject().SetActive(true);
}

void GameSpellPropertyCardInfo::UpdateText() {
    if (!_selector.spellPropertyConfig) return;
    const Infrastructure::LocalizationId& id = _selector.spellPropertyConfig->localizationId;
    upgradeHeader->SetText(id.GetTranslation());
    upgradeShortDescription->SetText(id.GetShortDescriptionTranslation());
}

}  // namespace GameUI
