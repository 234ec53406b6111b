#include "game/legacy_ui/cards/CharacterInfoPanels.h"

#include "game/config/meta/PlayerCharacterMetaUpgradeLineConfig.h"
#include "interop/rules/ProgressLineConfig.h"

using namespace GameMeta;

namespace GameUI {
namespace {

void ShowUpgradeCost(ResourceCostPanelHelper& panel, const CharacterCardInfoContext& character, ResourceType type) {
    if (!character.HasUpgrade()) return panel.Hide();
    panel.TryShow(character.GetLevelUpRequirementsConfig().resourcesToNextLevel, type);
}

}  // namespace

void CharacterShortInfoPanel::UpdateContext(CharacterCardInfoContext context) {
    if (!IsShowed()) return;
    ShortCardInfoPanel::UpdateContext(context);
    card->Show(context);
}

void CharacterFullInfoPanel::UpdateContext(CharacterCardInfoContext context) {
    if (!IsShowed()) return;
    FullCardInfoPanel::UpdateContext(context);
    card->Show(context);
    UpdateText();
    for (const auto& panel : currencyCostPanels) ShowUpgradeCost(*panel, context, ResourceType::Currency);
    ShowUpgradeCost(*materialsCostPanel, context, ResourceType::Material);
    ShowStats();
}

void CharacterFullInfoPanel::UpdateText() const {
    const PlayerCharacterConfig* config = Context().MetaConfig();
    if (description && config) description->SetText(config->localizationId.GetDescriptionTranslation());
}

void CharacterFullInfoPanel::OnEnable() {
    _languageChanges = Engine::Translations::Localized().Subscribe(this, &CharacterFullInfoPanel::UpdateText);
}

void CharacterFullInfoPanel::ShowStats() const {
    const auto* line = Context().MetaUpgradeLine();
    if (!line) return;

    const bool withChange = Context().IsCardPurchased() && Context().HasUpgrade();
    const auto info = line->CreateStatsUpgradeInfo(std::max(Context().CurrentLevel(), 1), withChange);
    statsInfoPanel->SetupInfo(info.stats, info.delta ? &*info.delta : nullptr);
}

void CharacterInfoPanel::Show(int characterIndex) {
    _character = CharacterCardInfoContext(characterIndex);
    UpdateContent();
    GetSceneObject().SetActive(true);
}

void CharacterInfoPanel::UpdateContent() const {
    characterAvatar->SetSprite(Require(_character.MetaConfig(), "character").portraitIcon);

    buy->Show(_character.HasUpgrade() && !_character.IsCardPurchased());
    upgrade->Show(_character.HasUpgrade() && _character.IsCardPurchased());
    for (const auto& button : {buy, upgrade}) button->SetInteractable(_character.AllowUpgrade());

    ShowUpgradeCost(*currencyCostPanel, _character, ResourceType::Currency);
    ShowUpgradeCost(*materialsCostPanel, _character, ResourceType::Material);
}

void CharacterInfoPanel::Upgrade() const {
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
