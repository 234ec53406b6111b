/*
 * Fills the short and the full info panel of a spell from one context. The base class takes the
 * context first, and the card, texts, costs and stats follow from it. The full panel also drives a
 * showcase battle through GameInitializer, restarted with each context it accepts and ended when
 * the panel is disabled.
 */
#include "game/legacy_ui/menu/spells/SpellInfoPanels.h"

#include "game/battle/driver/GameInitializer.h"
#include "game/config/meta/SpellMetaUpgradeLineConfig.h"
#include "game/legacy_ui/cards/CardUpgradeExt.h"

namespace GameUI {

using namespace GameLogic;
using Corvantis::ServiceLocator;
using GameMeta::ResourceType;

void SpellShortInfoPanel::UpdateContext(SpellCardInfoContext context) {
    if (!IsShowed()) return;
    ShortCardInfoPanel::UpdateContext(context);
    card->Show(context);
}

void SpellFullInfoPanel::UpdateContext(SpellCardInfoContext context) {
    if (!IsShowed()) return;
    // Must come before UpdateText and RestartShowCase, which take no argument and read Context()
    // instead.
    FullCardInfoPanel::UpdateContext(context);
    card->Show(context);
    UpdateText();
    for (const auto& panel : currencyCostPanels) CardUpgradeExt::ShowCost(*panel, context, ResourceType::Currency);
    CardUpgradeExt::ShowCost(*materialsCostPanel, context, ResourceType::Material);
    // A spell's multipliers only add to its caster's, so without one all its stats would come to 0.
    CardUpgradeExt::ShowStats(*statsInfoPanel, context, /*addedMultiplier=*/1);
    RestartShowCase();
}

// Runs for a new context and again on a change of language. Without a spell config the labels keep
// their last text.
void SpellFullInfoPanel::UpdateText() const {
    const SpellAsset* spell = Context().GetSpellConfig();
    if (!spell) return;
    if (spellName) spellName->SetText(spell->Header());
    if (fullDescription) fullDescription->SetText(spell->Description());
}

void SpellFullInfoPanel::OnEnable() {
    _languageChanges = Engine::Translations::Localized().Subscribe(this, &SpellFullInfoPanel::UpdateText);
}

// Dropping the subscription here pairs with OnEnable, so a hidden panel does not rewrite its
// labels and showing it again does not subscribe twice.
void SpellFullInfoPanel::OnDisable() {
    _languageChanges.Dispose();
    if (auto* battles = ServiceLocator<GameInitializer>::Instance()) battles->EndGame();
}

void SpellFullInfoPanel::RestartShowCase() const {
    // Instance is checked for null, so the panel also works where no GameInitializer is
    // registered, just without a showcase.
    auto* battles = ServiceLocator<GameInitializer>::Instance();
    if (!battles || Context().IsEmpty()) return;
    // The battle uses the level that ShownLevel gives for this context, not a fixed one.
    const SpellShowCaseContext showCase{.spellMetaLevel = CardUpgradeExt::ShownLevel(Context()),
                                        .characterSelectedIndex = 0,
                                        .metaUpgradeLine = Context().MetaUpgradeLine()};
    battles->RestartGame({.spellShowCaseContext = showCase});
}

}  // namespace GameUI
