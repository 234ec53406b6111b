#pragma once

#include <vector>

#include "game/legacy_ui/cards/CardInfoPanel.h"
#include "game/legacy_ui/menu/spells/SpellCardHelper.h"
#include "game/legacy_ui/resources/ResourceCost.h"
#include "game/legacy_ui/resources/StatsInfoPanel.h"

namespace GameUI {

/// Takes no context while it is hidden: show it first.
class SpellShortInfoPanel final : public ShortCardInfoPanel<SpellCardInfoContext> {
public:
    Engine::Handle<SpellCardHelper> card;

    void UpdateContext(SpellCardInfoContext context) override;

    REFLECT(SpellShortInfoPanel, (ShortCardInfoPanel), card)
};

/// Adds the description, the stats and the price of the next level. It too takes no context while it is hidden.
///
/// Every context that it takes starts a battle that shows the spell off, **in place of any battle that is running**,
/// and disabling the panel ends it.
class SpellFullInfoPanel final : public FullCardInfoPanel<SpellCardInfoContext> {
public:
    Engine::Handle<SpellCardHelper> card;
    // These two are optional.
    Engine::Handle<Engine::Label> spellName;
    Engine::Handle<Engine::Label> fullDescription;

    Engine::Handle<StatsInfoPanel> statsInfoPanel;
    std::vector<Engine::Handle<ResourceCostPanelHelper>> currencyCostPanels;
    Engine::Handle<ResourceCostPanelHelper> materialsCostPanel;

    void UpdateContext(SpellCardInfoContext context) override;
    void UpdateText() const;

private:
    void OnEnable() override;
    void OnDisable() override;

    void RestartShowCase() const;

    Subscription _languageChanges;

    REFLECT(SpellFullInfoPanel, (FullCardInfoPanel), card, spellName, fullDescription, statsInfoPanel,
            currencyCostPanels, materialsCostPanel)
};

}  // namespace GameUI
