/*
 * Ties a strip of deck slots to a grid of spells through remembered grid indexes. A click on a
 * spell scrolls the grid to it, unless its menu is already open, and the menu opens when that move
 * completes and its index is still the awaited one. The menu's buttons depend on both the spell
 * and the selected slot, so a slot change builds them again. The spell window runs as a task that
 * lends it the deck's selection and scroll position and takes them back at the end. Leaving the
 * tab drops subscriptions, tasks and indexes together, so that late callbacks find nothing to act
 * on.
 */
#include "game/screens/spells/SpellsTab.h"

#include "corvantis/services/ServiceLocator.h"
#include "game/screens/spells/SpellGridScroll.h"
#include "game/screens/spells/SpellWindow.h"
#include "infrastructure/localization/LocKeys.h"
#include "infrastructure/ui/windows/UIWindowDispatcher.h"
#include "runtime/tasks/Scheduler.h"

using namespace Game;
using namespace Infrastructure;
using Corvantis::ServiceLocator;

namespace GameUI {
namespace {

constexpr float MOVE_SECONDS = 0.15f;

// Two passes put the purchased spells first and keep the service's order within each group. The
// index is the position in the result: from A (not purchased), B (purchased), C (unavailable) and
// D (purchased) come B 0, D 1 and A 2. The items only point at the service's models.
SharedArray<SpellScrollItemArgs> CollectSpellsData(const SpellService& service) {
    std::vector<SpellScrollItemArgs> items;
    for (const bool purchased : {true, false}) {
        for (const SpellClientModel& spell : service.Spells()) {
            if (!spell.Unavailable() && spell.IsPurchased() == purchased) items.push_back({CountOf(items), &spell});
        }
    }
    return SharedArray<SpellScrollItemArgs>::From(items);
}

}  // namespace

void SpellsTab::OnInitialized() {
    _input = &ServiceLocator<IInputReader>::Require();
    _windows = &ServiceLocator<UIWindowDispatcher>::Require();
    _spells = &ServiceLocator<SpellService>::Get();
    _deckService = &ServiceLocator<SpellDeckService>::Get();
}

void SpellsTab::OnLayoutInstalled() {
    _deck = CreateWidget<SpellDeckWidget>(Layout().deck);
    KeepWithLayout(_deck->Clicked.Subscribe(this, &SpellsTab::OnDeckClicked));

    CreateWidget(_spellScroll, Layout().spellGrid);
    KeepWithLayout(_spellScroll->Clicked.Subscribe(this, &SpellsTab::OnScrollClicked));
    KeepWithLayout(_spellScroll->OutOfBoundsClicked.Subscribe(this, &SpellsTab::OnScrollOutOfBoundsClicked));
    KeepWithLayout(_spellScroll->Scrolled.Subscribe(this, &SpellsTab::OnScrolled));

    _localizationAssigner.SetText(*Layout().spellsLabel);
    _background = CreateWidget<UIBackground>(Layout().background);
    // The first callback is for a touch outside the strip, the second for one on it.
    // CloseContextMenuAfterTouch waits on this flag.
    _tapDetector.emplace(
        UIRectTapDetector::Rects{Layout().deck->scroll->rectTransform}, [this] { _tapByDeckDetect = false; },
        [this] { _tapByDeckDetect = true; });
}

void SpellsTab::OnLayoutCleared() {
    StopListeningAndWaiting();
    _spellWindow = nullptr;
    _localizationAssigner.Dispose();
    _tapDetector.reset();
}

void SpellsTab::OnShow() {
    _deckChanges += _deckService->SlotUpdated.Subscribe(this, &SpellsTab::OnDeckSlotUpdated);
    _deckChanges += _deckService->Updated.Subscribe(this, &SpellsTab::OnDecksRebuilt);
    ShowGrid();
}

void SpellsTab::ShowGrid() const {
    _spellScroll->Show(CollectSpellsData(*_spells), /*preservePosition=*/true);
}

void SpellsTab::OnHide() {
    // This must come before the indexes are reset, since they tell which menus to hide.
    TryClearContextMenuBySelectedItem();
    StopListeningAndWaiting();
    if (SpellWindow* window = std::exchange(_spellWindow, nullptr)) window->RequestClose();
    // The task that would have left the selection state has just been stopped, so it is done here.
    SetSelectionState(false, /*immediate=*/true);
}

void SpellsTab::StopListeningAndWaiting() {
    _deckChanges.Clear();
    _menuClosing.Clear();
    _windowWait.Clear();
    // With no index left, OnMovedToItem ignores a scroll that ends later.
    ClearSelectedItemIndex();
}

void SpellsTab::OnSelectionState(bool immediate) {
    const std::string& key = SelectionState() ? Layout().enableAnimationKey : Layout().disableAnimationKey;
    _background->PlayAnimation(key, immediate);
    _spellScroll->PlayAnimation(key, immediate);
    _deck->PlayAnimation(key, immediate);
}

bool SpellsTab::OnBackKey() {
    const auto open = [this](std::optional<int> index) { return index && _spellScroll->HasContextMenu(*index); };
    if (!open(_selectedItemIndex) && !open(_selectedItemIndexByClick)) return false;
    // As a touch elsewhere closes it, with nothing left aimed at the slots, and at once, since no touch must end.
    _menuClosing.Clear();
    TryClearContextMenuBySelectedItem();
    ClearSelectedItemIndex();
    ClearSelectedItemIndexByDeck();
    return true;
}

void SpellsTab::OnScrollClicked(SpellGridScroll&, SpellScrollItem& item) {
    ClearSelectedItemIndexByDeck();
    // The former menu can still be found through _selectedItemIndex. After a click on 3 and then
    // on 7, the two indexes are 3 and 7 until MoveToAndSelectItem has hidden both menus and set
    // both to 7.
    _selectedItemIndexByClick = item.Index();
    MoveToAndSelectItem(item.Index(), /*selectInDeck=*/true);
}

void SpellsTab::OnScrollOutOfBoundsClicked(SpellGridScroll&, SpellScrollItem& item) {
    if (!item.ContextMenuActive()) return;
    // A newer touch replaces a closing that is still waiting, so at most one is pending.
    _menuClosing.Clear();
    _menuClosing.Run(CloseContextMenuAfterTouch(item.Index()));
}

void SpellsTab::OnScrolled(UIScrollLayout&, Vec2, float position) {
    if (!_scrollPositionOnSelect) return;
    // The distance is taken from where the menu was shown, so slow scrolling adds up. For a menu
    // shown at 100, position 105 keeps it and 105.5 closes it.
    if (std::abs(position - *_scrollPositionOnSelect) <= OFFSET_SCROLL_POSITION_FOR_CLEAR_CONTEXT_MENU) return;
    TryClearContextMenuBySelectedItem();
}

void SpellsTab::OnDeckClicked(SpellDeckWidget& deck, SpellDeckScroll&, SpellDeckScrollItem& item) {
    const SpellClientModel* spell = Require(item.Model(), "deck slot").Spell();
    ClearSelectedItemIndexByDeck();
    const bool hasChanged = deck.TrySelect(item.Index());

    // A clicked spell that the grid can still find goes first, even if the slot was selected
    // already: its menu is built again for this slot. Setting _selectedItemIndexByDeck keeps a
    // waiting CloseContextMenuAfterTouch from hiding it.
    if (_selectedItemIndexByClick && _spellScroll->FindItemByIndex(*_selectedItemIndexByClick)) {
        _selectedItemIndexByDeck = _selectedItemIndexByClick;
        return ShowOrUpdateContextMenu(*_selectedItemIndexByClick);
    }
    if (!hasChanged) return;

    // A filled slot leads to its own spell, an empty one to an unused spell. The slot was chosen
    // by hand, so the move must not select another.
    const auto index = spell ? _spellScroll->TryGetItemIndexBySpell(*spell) : _spellScroll->TryGetFirstNotUsedSpell();
    if (index) MoveToAndSelectItem(*index, /*selectInDeck=*/false);
}

void SpellsTab::OnDeckSlotUpdated(SpellDeckSlotClientModel& slot) {
    if (const SpellClientModel* spell = _deckButton.LastSpellFor(slot)) UpdateContextMenuIfOpen(*spell);
}

void SpellsTab::OnDecksRebuilt() {
    // The buttons of an open menu hold a slot that the service has dropped.
    TryClearContextMenuBySelectedItem();
    ClearSelectedItemIndex();
    // The spells may have other owners now, and a new model may have unlocked some.
    ShowGrid();
}

void SpellsTab::MoveToAndSelectItem(int index, bool selectInDeck) {
    if (_spellScroll->HasContextMenu(index)) return ShowOrUpdateContextMenu(index);

    TryClearContextMenuBySelectedItem();
    // A closing that still waits for its touch to end could hit the menu that is about to open.
    _menuClosing.Clear();
    // Set before the move starts, because OnMovedToItem compares it. If another item is chosen on
    // the way, the earlier completion no longer matches.
    _selectedItemIndex = index;
    _spellScroll->SmoothMoveTo(index, {.tweenType = ScrollTweenType::easeOutQuad,
                                       .time = MOVE_SECONDS,
                                       .onComplete = [=, this] { OnMovedToItem(index, selectInDeck); },
                                       .completeCachedTween = false,
                                       .forceCalculateRange = true});
}

void SpellsTab::OnMovedToItem(int index, bool selectInDeck) {
    // The tab may have been left meanwhile.
    if (_selectedItemIndex != index) return;
    // The slot has to be selected before the menu is shown, as the second button is built for the
    // selected slot.
    if (selectInDeck) _deck->TrySelectBySpell(*_spellScroll->GetItemArgs(index).spell);
    ShowOrUpdateContextMenu(index);
}

void SpellsTab::ShowOrUpdateContextMenu(int index) {
    // A refresh of an open menu also comes through here and so restarts the scroll tolerance from
    // the present position.
    _scrollPositionOnSelect = _spellScroll->ScrollPosition();
    _spellScroll->TryShowContextMenu(index, CollectContextButtonsByItem(*_spellScroll->GetItemArgs(index).spell));
}

void SpellsTab::UpdateContextMenuIfOpen(const SpellClientModel& spell) {
    const std::optional<int> index = _spellScroll->TryGetItemIndexBySpell(spell);
    if (index && _spellScroll->HasContextMenu(*index)) ShowOrUpdateContextMenu(*index);
}

SharedArray<UIButtonArgs> SpellsTab::CollectContextButtonsByItem(const SpellClientModel& spell) {
    // Both only open the window, where the price can be seen.
    const bool canUpgrade = _spells->CanUpgrade(spell);
    std::vector<UIButtonArgs> buttons{{.labelLocArgs = canUpgrade ? LocKeys::BUTTON_UPGRADE : LocKeys::BUTTON_INFO,
                                       .action = [this, &spell] { ShowSpell(spell); },
                                       .style = canUpgrade ? ButtonStyle::GREEN : ""}};

    // With no slot selected, or when the builder returns nothing, the menu has just the first
    // button.
    if (const SpellDeckScrollItemArgs* selected = _deck->TryGetSelectedItem()) {
        if (auto button = _deckButton.Build(selected->model, spell)) buttons.push_back(std::move(*button));
    }
    return SharedArray<UIButtonArgs>::From(buttons);
}

// The two indexes differ when a click on a slot has moved the grid to another spell, so both menus
// are hidden. The indexes stay set for the caller to clear; without the scroll position OnScrolled
// does nothing.
void SpellsTab::TryClearContextMenuBySelectedItem() {
    if (_selectedItemIndexByClick) _spellScroll->TryHideContextMenu(*_selectedItemIndexByClick);
    if (_selectedItemIndex) _spellScroll->TryHideContextMenu(*_selectedItemIndex);
    _scrollPositionOnSelect.reset();
}

Task<> SpellsTab::CloseContextMenuAfterTouch(int index) {
    ClearSelectedItemIndexByDeck();
    // After a touch on the deck this goes on waiting even when the finger is up, until a touch
    // begins elsewhere.
    co_await WaitWhile([this] { return _tapByDeckDetect || _input->Holding(); });
    // By then the touch has become a click, if it was one.
    co_await EndOfFrame();
    if (_selectedItemIndexByDeck == index) co_return;

    _spellScroll->TryHideContextMenu(index);
    // A newer click on another spell keeps its index.
    if (_selectedItemIndexByClick == index) ClearSelectedItemIndex();
}

void SpellsTab::ClearSelectedItemIndex() {
    _selectedItemIndex.reset();
    _selectedItemIndexByClick.reset();
}

void SpellsTab::ShowSpell(const SpellClientModel& spell) {
    if (!_spellWindow && !_windows->IsShow(WindowType::SQUAD_SELECTION)) _windowWait.Run(ShowSpellAsync(&spell));
}

Task<> SpellsTab::ShowSpellAsync(const SpellClientModel* spell) {
    SetSelectionState(true);
    _spellWindow = &_windows->Show<SpellWindow>(
        SpellWindow::Args{.spell = spell,
                          .deck = SpellDeckWidgetArgs{_deck->SelectedIndex(), _deck->ScrollPosition()},
                          .disablePlayerResourceAnimation = true});
    // OnHide and OnLayoutCleared stop this task before they null _spellWindow, so the pointer is
    // set when the wait ends.
    co_await WaitWhile([this] { return _windows->IsShow<SpellWindow>(); });

    // It has no deck to report if it was closed before it had loaded.
    if (const SpellWindow& window = *std::exchange(_spellWindow, nullptr); window.HasLayout()) {
        // The slot is taken over before UpdateContextMenuIfOpen, which builds the buttons for the
        // selected slot.
        _deck->TrySelect(window.SelectedDeckIndex(), /*immediate=*/true);
        _deck->SetScrollPosition(window.ScrollPosition());
    }
    UpdateContextMenuIfOpen(*spell);
    SetSelectionState(false);
}

}  // namespace GameUI
