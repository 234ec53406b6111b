#pragma once

#include "game/screens/common/EntryIds.h"
#include "game/screens/common/MainMenuTab.h"
#include "game/screens/spell_widgets/DeckButtonBuilder.h"
#include "game/screens/spell_widgets/SpellDeckWidget.h"
#include "game/screens/widgets/UIRectTapDetector.h"
#include "infrastructure/ui/controls/UIBackground.h"

namespace Infrastructure {
class UIWindowDispatcher;
}

namespace GameUI {

class SpellGridScroll;
class SpellScrollItem;
class SpellWindow;

struct SpellsTabLayout final : Infrastructure::UIBaseTabLayout {
    Engine::Handle<Infrastructure::UIBackgroundLayout> background;
    // Played on the background, the grid and the deck when the spell window opens, and when it closes.
    std::string enableAnimationKey;
    std::string disableAnimationKey;
    Engine::Handle<SpellDeckWidgetLayout> deck;
    Engine::Handle<Infrastructure::LocalizeText> spellsLabel;
    Engine::Handle<Infrastructure::UIScrollLayout> spellGrid;

    REFLECT(SpellsTabLayout, (Infrastructure::UIBaseTabLayout), background, enableAnimationKey, disableAnimationKey,
            deck, spellsLabel, spellGrid)
};

/// Where the player fills the squad's decks: the slots above, all spells below. A click on a spell selects the slot
/// that suits it and opens a menu on it. A click on a slot aims the menu of the clicked spell at that slot, or else
/// finds a spell for it. The menu closes when the player scrolls on, touches anything else or presses the back key.
class SpellsTab final : public MainMenuTab<SpellsTabLayout> {
public:
    static constexpr float OFFSET_SCROLL_POSITION_FOR_CLEAR_CONTEXT_MENU = 5;

    [[nodiscard]] std::string GetEntryId() const override { return TabType::SPELLS; }

    /// Opens the spell's window, and is in its selection state until that closes.
    void ShowSpell(const Game::SpellClientModel& spell);

private:
    void OnInitialized() override;
    void OnLayoutInstalled() override;
    void OnLayoutCleared() override;
    void OnShow() override;
    void OnHide() override;
    void OnSelectionState(bool immediate) override;
    bool OnBackKey() override;
    void ShowGrid() const;
    void StopListeningAndWaiting();

    void OnScrollClicked(SpellGridScroll&, SpellScrollItem& item);
    void OnScrollOutOfBoundsClicked(SpellGridScroll&, SpellScrollItem& item);
    void OnScrolled(Infrastructure::UIScrollLayout&, Vec2, float position);
    void OnDeckClicked(SpellDeckWidget&, SpellDeckScroll&, SpellDeckScrollItem& item);
    void OnDeckSlotUpdated(Game::SpellDeckSlotClientModel& slot);
    void OnDecksRebuilt();

    void MoveToAndSelectItem(int index, bool selectInDeck);
    void OnMovedToItem(int index, bool selectInDeck);
    void ShowOrUpdateContextMenu(int index);
    void UpdateContextMenuIfOpen(const Game::SpellClientModel& spell);
    [[nodiscard]] SharedArray<Infrastructure::UIButtonArgs> CollectContextButtonsByItem(
        const Game::SpellClientModel& spell);
    void TryClearContextMenuBySelectedItem();
    Task<> CloseContextMenuAfterTouch(int index);
    void ClearSelectedItemIndex();
    void ClearSelectedItemIndexByDeck() { _selectedItemIndexByDeck.reset(); }

    Task<> ShowSpellAsync(const Game::SpellClientModel* spell);

    Infrastructure::IInputReader* _input = nullptr;
    Infrastructure::UIWindowDispatcher* _windows = nullptr;
    Game::SpellService* _spells = nullptr;
    Game::SpellDeckService* _deckService = nullptr;

    std::shared_ptr<Infrastructure::UIBackground> _background;
    std::shared_ptr<SpellGridScroll> _spellScroll;
    std::shared_ptr<SpellDeckWidget> _deck;
    Infrastructure::UITextLocalizationAssigner _localizationAssigner;
    DeckButtonBuilder _deckButton;
    std::optional<UIRectTapDetector> _tapDetector;

    // Indexes into the grid: the spell that it last moved to, the one last clicked, and the one whose menu a click on
    // the deck has just aimed anew, so that it must outlast that touch.
    std::optional<int> _selectedItemIndex;
    std::optional<int> _selectedItemIndexByClick;
    std::optional<int> _selectedItemIndexByDeck;
    std::optional<float> _scrollPositionOnSelect;
    /// Whether the latest touch began on the deck's strip.
    bool _tapByDeckDetect = false;
    SpellWindow* _spellWindow = nullptr;

    Subscriptions _deckChanges;
    TaskScope _menuClosing;
    TaskScope _windowWait;
};

}  // namespace GameUI
