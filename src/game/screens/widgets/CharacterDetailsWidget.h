/*
 * Sets out the panel for one character: the layout names its scene parts, and the widget fills
 * them from the model in its arguments and holds the subscription that keeps them current. A free
 * function wraps a model into those arguments. The model is held by plain pointer, so it has to
 * outlive the time it is shown.
 */
#pragma once

#include "game/battle/stat_info/StatShowInfoConfig.h"
#include "game/screens/widgets/CharacterWidget.h"
#include "game/screens/widgets/DoubleClickGuard.h"
#include "game/screens/widgets/ResourceWidget.h"
#include "infrastructure/ui/controls/UILabeledButton.h"
#include "infrastructure/ui/scroll/UIScrollLayout.h"
#include "infrastructure/ui/widgets/UIGroup.h"

namespace GameUI {

// Enough for the shared pointer below; code that creates or uses the grid needs the full type.
class StatsScrollGrid;

struct CharacterDetailsWidgetLayout final : Infrastructure::UIBaseLayout {
    /// Optional.
    Engine::Handle<CharacterWidgetLayout> character;
    Engine::Handle<Infrastructure::UIScrollLayout> statsScroll;
    // Selects the stats to show. It starts as null but must be set before a character is drawn.
    const GameLogic::StatShowInfoConfig* statsShowInfo = nullptr;
    Engine::Handle<Infrastructure::UILabeledButton> upgrade;
    Engine::Handle<Infrastructure::UIGroupLayout> resourcesForUpgrade;

    REFLECT(CharacterDetailsWidgetLayout, (Infrastructure::UIBaseLayout), character, statsScroll, statsShowInfo,
            upgrade, resourcesForUpgrade)
};

/// A character's stats, what its next level costs, and the button that buys it.
class CharacterDetailsWidget final
    : public Infrastructure::UIWidgetOf<CharacterDetailsWidgetLayout, CharacterWidgetArgs> {
public:
    // Null when no character was given. The drawing methods dereference it unchecked, so test it
    // before calling them.
    [[nodiscard]] const Game::CharacterClientModel* Model() const { return GetArgs().model; }

private:
    void OnInitialized() override;
    void OnLayoutInstalled() override;
    void OnLayoutCleared() override;
    void OnShow(Args& args) override;
    // An update after this would redraw with a model that may be gone from the arguments.
    void OnHide(Args&) override { _upgrades.Dispose(); }

    void Redraw();
    /// And the costs, which it hides too at the highest level.
    void ShowUpgradeButton();
    void ShowCosts(bool atMaxLevel) const;
    void ShowStats() const;
    void OnUpgradeClicked();

    Game::CharacterService* _service = nullptr;
    std::shared_ptr<Infrastructure::UIGroup<ResourceWidget>> _resourcesForUpgrade;
    std::shared_ptr<CharacterWidget> _character;
    std::shared_ptr<StatsScrollGrid> _stats;
    Infrastructure::UITextLocalizationAssigner _localizationAssigner;
    DoubleClickGuard _upgradeGuard;
    Subscription _upgrades;
};

namespace CharacterDetailsWidgetExt {

// A null model is accepted: the widget then draws nothing and subscribes to nothing.
inline void Show(CharacterDetailsWidget& widget, const Game::CharacterClientModel* model, bool immediate = false) {
    widget.Show({model}, immediate);
}

}  // namespace CharacterDetailsWidgetExt
}  // namespace GameUI
