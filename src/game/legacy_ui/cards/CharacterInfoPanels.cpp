/*
 * Fills three views of a character card from a `CharacterCardInfoContext`. The short and the full
 * panel give the context to their base class first and then to the card widget, and do neither
 * while hidden. The third panel keeps a context of its own, redraws from it when opened and after
 * a purchase, and passes on clicks on its close buttons as an event.
 */
#include "game/legacy_ui/cards/CharacterInfoPanels.h"

#include "game/config/meta/PlayerCharacterMetaUpgradeLineConfig.h"
#include "game/legacy_ui/cards/CardUpgradeExt.h"

using namespace GameMeta;

namespace GameUI {

void CharacterShortInfoPanel::UpdateContext(CharacterCardInfoContext context) {
    if (!IsShowed()) return;
    ShortCardInfoPanel::UpdateContext(context);
    card->Show(context);
}

void CharacterFullInfoPanel::UpdateContext(CharacterCardInfoContext context) {
    if (!IsShowed()) return;
    FullCardInfoPanel::UpdateContext(context);
    card->Show(context);
    // Takes no context but reads `Context()`, so it has to follow the base class's update.
    UpdateText();
    for (const auto& panel : currencyCostPanels) CardUpgradeExt::ShowCost(*panel, context, ResourceType::Currency);
    CardUpgradeExt::ShowCost(*materialsCostPanel, context, ResourceType::Material);
    CardUpgradeExt::ShowStats(*statsInfoPanel, context);
}

void CharacterFullInfoPanel::UpdateText() const {
    const PlayerCharacterConfig* config = Context().MetaConfig();
    if (description && config) description->SetText(config->localizationId.GetDescriptionTranslation());
}

void CharacterFullInfoPanel::OnEnable() {
    // A change of language renews the description alone, from the context last set.
    _languageChanges = Engine::Translations::Localized().Subscribe(this, &CharacterFullInfoPanel::UpdateText);
}

void CharacterInfoPanel::Show(int characterIndex) {
    _character = CharacterCardInfoContext(characterIndex);
    UpdateContent();
    GetSceneObject().SetActive(true);
}

void CharacterInfoPanel::UpdateContent() const {
    characterAvatar->SetSprite(Require(_character.MetaConfig(), "character").portraitIcon);

    // At most one of the two shows: with a next level, ownership decides which; without one, both
    // are hidden.
    buy->Show(_character.HasUpgrade() && !_character.IsCardPurchased());
    upgrade->Show(_character.HasUpgrade() && _character.IsCardPurchased());
    for (const auto& button : {buy, upgrade}) button->SetInteractable(_character.AllowUpgrade());

    CardUpgradeExt::ShowCost(*currencyCostPanel, _character, ResourceType::Currency);
    CardUpgradeExt::ShowCost(*materialsCostPanel, _character, ResourceType::Material);
}

void CharacterInfoPanel::Upgrade() const {
    // The answer is not looked at: the redraw reads the model again, so it fits a refused purchase
    // too.
    _character.UpgradeCard();
    UpdateContent();
}

void CharacterInfoPanel::Awake() {
    for (const auto& button : closeButtons)
        _clicks += button->OnClickEvent.Subscribe([this] { CloseClickedEvent.Invoke(); });
    for (const auto& button : {buy, upgrade})
        _clicks += button->OnClickEvent.Subscribe(this, &CharacterInfoPanel::Upgrade);
}

}  // namespace GameUI
