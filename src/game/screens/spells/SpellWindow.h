#pragma once

#include "game/battle/stat_info/StatShowInfoConfig.h"
#include "game/screens/common/EntryIds.h"
#include "game/screens/spell_widgets/DeckButtonBuilder.h"
#include "game/screens/spell_widgets/SpellDeckWidget.h"
#include "game/screens/spell_widgets/SpellDemoWidget.h"
#include "game/screens/widgets/PlayerResourceGroupWidget.h"
#include "game/screens/widgets/ResourceWidget.h"
#include "infrastructure/ui/widgets/UIGroup.h"
#include "infrastructure/ui/windows/UIWindow.h"

namespace GameUI {

class StatsScrollGrid;

struct SpellWindowLayout final : Infrastructure::UIBaseWindowLayout {
    Engine::Handle<Engine::Label> title;
    Engine::Handle<Engine::Label> description;
    Engine::Handle<SpellWidgetLayout> spell;
    /// Decoration: it turns for as long as the window is open.
    Engine::Handle<Infrastructure::UISpinnerLayout> spinner;
    Engine::Handle<Infrastructure::UIScrollLayout> stats;
    const GameLogic::StatShowInfoConfig* statsShowInfo = nullptr;
    Engine::Handle<SpellDeckWidgetLayout> deck;
    /// Switched off when the window is shown without the deck.
    std::vector<Engine::Handle<Engine::SceneObject>> deckGroup;
    /// Optional.
    Engine::Handle<PlayerResourceGroupWidgetLayout> playerResourceGroup;
    Corvantis::EnumMask<GameMeta::ResourceType> playerResourceMask = GameMeta::ResourceType::Currency;
    Engine::Handle<Infrastructure::UILabeledButton> upgrade;
    Engine::Handle<Infrastructure::UIGroupLayout> resourcesForUpgrade;
    /// Adds, removes or replaces.
    Engine::Handle<Infrastructure::UILabeledButton> button;
    /// Holds those two buttons.
    Engine::Handle<Engine::RectTransform> buttonGroup;
    Engine::Handle<SpellDemoWidgetLayout> demo;

    REFLECT(SpellWindowLayout, (Infrastructure::UIBaseWindowLayout), title, description, spell, spinner, stats,
            statsShowInfo, deck, deckGroup, playerResourceGroup, playerResourceMask, upgrade, resourcesForUpgrade,
            button, buttonGroup, demo)
};

struct SpellWindowArgs {
    const Game::SpellClientModel* spell = nullptr;
    std::optional<SpellDeckWidgetArgs> deck;
    /// For a caller whose own currency bar lies in the same place.
    bool disablePlayerResourceAnimation = false;

    bool operator==(const SpellWindowArgs&) const = default;
};

/// All about one spell, with its upgrade. The stats, the demonstration and the deck button are those of the selected
/// deck slot and its character; with no slot selected there are none.
class SpellWindow final : public Infrastructure::UIWindow<SpellWindowLayout, SpellWindowArgs> {
public:
    [[nodiscard]] std::string GetEntryId() const override { return WindowType::SPELL; }

    /// Throws once it has closed.
    [[nodiscard]] const Game::SpellClientModel& Spell() const { return Require(CurrentArgs().spell, "spell"); }
    // Where the player has left the deck. These need the layout, and hold until the closing ends.
    [[nodiscard]] int SelectedDeckIndex() const { return Require(_deck, "deck").SelectedIndex(); }
    [[nodiscard]] float ScrollPosition() const { return Require(_deck, "deck").ScrollPosition(); }

private:
    void OnSetupDefaultAnimator() override;
    void OnInitialized() override;
    void OnLayoutInstalled() override;
    void OnLayoutCleared() override;
    void OnShow(Args& args) override;
    void OnHide(Args& args) override;
    void OnEndedOpening() override { ShowDemo(); }
    void OnEndedClosing() override;

    void TryShowDeck();
    void Update();
    void ShowStats() const;
    void ShowUpgrade();
    void ShowDemo() const;
    void UpdateButton();
    void UpdateButtonGroup() const;
    [[nodiscard]] const Game::CharacterClientModel* TryGetSelectedCharacter() const;

    void OnUpgradeClicked();
    void OnDeckClicked(SpellDeckWidget&, SpellDeckScroll&, SpellDeckScrollItem& item);
    void OnDeckSlotUpdated(Game::SpellDeckSlotClientModel& slot);
    void OnDecksRebuilt();
    void FollowSelectedSlot();

    Game::SpellService* _service = nullptr;
    Game::SpellDeckService* _deckService = nullptr;

    std::shared_ptr<SpellWidget> _spell;
    std::shared_ptr<StatsScrollGrid> _stats;
    std::shared_ptr<SpellDeckWidget> _deck;
    std::shared_ptr<Infrastructure::UIButtonWidget> _button;
    std::shared_ptr<SpellDemoWidget> _demo;
    std::shared_ptr<Infrastructure::UIGroup<ResourceWidget>> _resourcesForUpgrade;
    std::shared_ptr<PlayerResourceGroupWidget> _playerResourceGroup;
    Infrastructure::UITextLocalizationAssigner _localizationAssigner;
    DeckButtonBuilder _deckButton;
    DoubleClickGuard _upgradeGuard;
    Subscriptions _whileShown;
};

}  // namespace GameUI
