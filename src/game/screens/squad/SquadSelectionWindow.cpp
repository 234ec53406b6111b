/*
 * Lets the player put characters into the selected squad slot. A click on a card scrolls the grid
 * to it, and the end of that move opens a menu whose buttons call the squad service. The service's
 * slot update then comes back to OnSquadSlotUpdated, which closes the menu and brings the grid and
 * the large picture in line with the slot. One tap detector decides what counts as a touch
 * outside, and the open menu's rectangle must be in it for as long as the menu is shown.
 */
#include "game/screens/squad/SquadSelectionWindow.h"

#include "corvantis/services/ServiceLocator.h"
#include "game/client/SquadService.h"
#include "generic/scene/SceneObjectExt.h"
#include "infrastructure/localization/LocKeys.h"
#include "infrastructure/ui/popups/DefaultPopupAnimator.h"

using namespace Game;
using namespace Infrastructure;

namespace GameUI {
namespace {

constexpr float SCROLL_TO_CLICKED_TIME = 0.2f;
constexpr float SCROLL_TO_SELECTED_TIME = 0.15f;

/// What can be done with a character and a slot. One who stands in another slot can both swap and replace.
void AddSquadButtons(std::vector<UIButtonArgs>& buttons, SquadService& squad, const SquadSlotClientModel& target,
                     const CharacterClientModel& character) {
    // A forbidden action still gets its button, but one that cannot be pressed.
    const auto add = [&buttons](const char* key, bool isAllowed, Action action) {
        buttons.push_back({.labelLocArgs = key, .action = std::move(action), .notInteractable = !isAllowed});
    };
    const SquadSlotClientModel* used = squad.IsUsed(character);

    // The lambdas outlive this call. Their reference captures are bound to the caller's objects,
    // while the local pointer used has to be copied, as the swap does below.
    if (used == &target) return add(LocKeys::BUTTON_REMOVE, squad.CanRemove(target), [&] { squad.Remove(target); });

    if (used) add(LocKeys::BUTTON_SWAP, squad.CanSwap(*used, target), [&, used] { squad.Swap(*used, target); });
    // For a character in no slot, a filled target offers replace and an empty one apply. For one
    // who stands in another slot, a filled target offers swap and replace, and an empty one swap
    // alone.
    if (!target.IsEmpty()) {
        add(LocKeys::BUTTON_REPLACE, squad.CanReplace(target, character), [&] { squad.Replace(target, character); });
    } else if (!used) {
        add(LocKeys::BUTTON_APPLY, squad.CanApply(target, character), [&] { squad.Apply(target, character); });
    }
}

}  // namespace

void SquadSelectionWindow::OnSetupDefaultAnimator() {
    SetAnimator<DefaultPopupAnimator>();
}

void SquadSelectionWindow::OnInitialized() {
    _characters = &Corvantis::ServiceLocator<CharacterService>::Get();
    _squadService = &Corvantis::ServiceLocator<SquadService>::Get();
}

void SquadSelectionWindow::OnLayoutInstalled() {
    const SquadSelectionWindowLayout& layout = Layout();
    _localizationAssigner.SetText(*layout.title);
    _localizationAssigner.SetText(*layout.description);
    SetEmpty(true);

    if (layout.playerResourceGroup) CreateWidget(_playerResourceGroup, layout.playerResourceGroup);
    CreateWidget(_characterDetails, layout.characterDetails);
    CreateWidget(_selector, layout.selector);
    CreateWidget(_character, layout.character);
    CreateWidget(_scroll, layout.scroll);

    KeepWithLayout(_selector->Selected.Subscribe(this, &SquadSelectionWindow::OnSelectorSelected));
    KeepWithLayout(_scroll->Clicked.Subscribe(this, &SquadSelectionWindow::OnScrollClicked));
    KeepWithLayout(_scroll->Scrolled.Subscribe(this, &SquadSelectionWindow::OnScrolled));
    // A touch outside these rectangles closes the details or the window. The selector is listed
    // separately so that choosing a slot does not count as outside.
    _tapDetector.emplace(UIRectTapDetector::Rects{layout.container, _selector->Root()},
                         Action(this, &SquadSelectionWindow::OnCloseClicked));
}

void SquadSelectionWindow::OnLayoutCleared() {
    _localizationAssigner.Dispose();
    _slotChanges.Dispose();
    _tapDetector.reset();
    _playerResourceGroup = nullptr;
    _selectedItem = nullptr;
}

void SquadSelectionWindow::OnShow(Args& args) {
    // The grid is filled before a slot is shown, because OnSquadSlotUpdated looks up the slot's
    // character in it.
    _scroll->Show(CollectItems(), /*preservePosition=*/false, /*immediate=*/true);
    _characterDetails->SetActive(false, /*immediate=*/true);

    _selector->SetActive(true);
    const bool isAnnounced = _selector->Select(args.selectedSquadSlot, /*immediate=*/true);
    // If Select reports that it announced nothing, the slot is shown by a direct call; otherwise
    // the picture and the grid's selection would be left from before.
    if (const auto* slot = _selector->SelectedSlot(); slot && !isAnnounced) OnSquadSlotUpdated(*slot);
    _slotChanges = _squadService->SlotUpdated.Subscribe(this, &SquadSelectionWindow::OnSquadSlotUpdated);

    if (_playerResourceGroup)
        _playerResourceGroup->Show(GameMeta::ResourceType::Currency, args.disablePlayerResourceAnimation);
    _tapDetector->SetActive(true);
}

void SquadSelectionWindow::OnHide(Args& args) {
    // A scroll that is under way would open its menu in the next showing.
    Layout().scroll->CancelMoves();
    _selector->SetActive(false);
    _slotChanges.Dispose();
    // The same flag must guard both ends: a caller that keeps its own bar in place gets neither
    // the animation in nor the one out.
    if (_playerResourceGroup && !args.disablePlayerResourceAnimation) _playerResourceGroup->Hide();
}

void SquadSelectionWindow::OnEndedClosing() {
    // The window can be closed before its layout has loaded, and then there are no widgets to
    // reset.
    if (!HasLayout()) return;
    _tapDetector->SetActive(false);
    _selector->SetActive(false, /*immediate=*/true);
    TryClearContextMenu();
    TryHideDetails(/*immediate=*/true);
    _character->Hide(/*reset=*/true, /*immediate=*/true);
    SetEmpty(true);
}

void SquadSelectionWindow::OnCloseClicked() {
    // With the details open, the first touch outside closes only them and the next one closes the
    // window. While the window is inactive, touches are ignored.
    if (Active() && !TryHideDetails(/*immediate=*/false)) RequestClose();
}

SharedArray<SquadSelectionScrollItemArgs> SquadSelectionWindow::CollectItems() const {
    std::vector<SquadSelectionScrollItemArgs> items;
    // Purchased characters come first, each group in the service's order, and Index counts on
    // across both: with two purchased, the first of the others gets 2. Select relies on Index
    // being the position.
    for (const bool isPurchased : {true, false}) {
        for (const CharacterClientModel& character : _characters->Characters()) {
            if (!character.Unavailable() && character.IsPurchased() == isPurchased)
                items.push_back({.Index = CountOf(items), .model = &character});
        }
    }
    return SharedArray<SquadSelectionScrollItemArgs>::From(items);
}

void SquadSelectionWindow::OnSquadSlotUpdated(const SquadSlotClientModel& slot) {
    // Done before the slot is compared, since a change in another slot can also outdate the
    // buttons, for instance when the character of the menu has just been moved there.
    TryClearContextMenu();
    if (&slot != _selector->SelectedSlot()) return;

    SetEmpty(slot.IsEmpty());
    if (slot.IsEmpty()) {
        _scroll->DeselectAll();
        _character->Hide();
    } else {
        CharacterWidgetExt::Show(*_character, slot.Character());
        // This scroll has no completion callback, so showing a slot's character opens no menu.
        _scroll->Select(*slot.Character(), SCROLL_TO_SELECTED_TIME);
    }
}

void SquadSelectionWindow::SetEmpty(bool isEmpty) const {
    Generic::SceneObjectExt::SetActive(Layout().emptyGroup, isEmpty);
    Generic::SceneObjectExt::SetActive(Layout().fullGroup, !isEmpty);
}

void SquadSelectionWindow::OnScrollClicked(SquadSelectionScroll&, SquadSelectionScrollItem& item) {
    // A second click on the card whose menu is open would only close it and open it again.
    if (&item == _selectedItem && item.ButtonGroupActive()) return;
    TryClearContextMenu();

    // By the time that it arrives, the cell may show somebody else.
    const int index = item.Index();
    _scroll->SmoothMoveTo(index, {.tweenType = ScrollTweenType::easeOutQuad,
                                  .time = SCROLL_TO_CLICKED_TIME,
                                  .onComplete = [this, index] { OpenContextMenu(index); },
                                  .completeCachedTween = false});
}

void SquadSelectionWindow::OnScrolled(UIScrollLayout&, Vec2, float position) {
    if (!_scrollPositionOnSelect) return;
    // Measured from where the menu opened, not from the last event, so small steps add up.
    if (std::abs(position - *_scrollPositionOnSelect) <= OFFSET_SCROLL_POSITION_FOR_CLEAR_CONTEXT_MENU) return;
    TryClearContextMenu();
    _scrollPositionOnSelect.reset();
}

void SquadSelectionWindow::OpenContextMenu(int itemIndex) {
    SquadSelectionScrollItem* item = _scroll->FindItemByIndex(itemIndex);
    // The scroll may end after closing has begun, or with no cell for this index.
    if (!Active() || !item || !item->Model()) return;

    _selectedItem = item;
    _scrollPositionOnSelect = _scroll->ScrollPosition();
    // The menu may reach beyond the container. Without its rectangle here, a press on one of its
    // buttons could count as a touch outside and close the window.
    _tapDetector->Add({item->ButtonGroupRect()});
    // The clicked character is previewed even when the selected slot is empty, so the full group
    // has to be on. The slot itself is unchanged.
    SetEmpty(false);
    CharacterWidgetExt::Show(*_character, item->Model());
    item->ShowContextMenu(CollectContextButtonsByItem(*item));
}

void SquadSelectionWindow::TryClearContextMenu() {
    // Cleared first, so that a repeated call finds nothing to do. The rectangle removed below is
    // the one that OpenContextMenu added.
    SquadSelectionScrollItem* item = std::exchange(_selectedItem, nullptr);
    if (!item) return;
    item->HideContextMenu();
    _tapDetector->Remove({item->ButtonGroupRect()});
}

SharedArray<UIButtonArgs> SquadSelectionWindow::CollectContextButtonsByItem(const SquadSelectionScrollItem& item) {
    const CharacterClientModel& character = *item.Model();
    const bool canUpgrade = _characters->CanUpgrade(character);

    std::vector<UIButtonArgs> buttons{{.labelLocArgs = canUpgrade ? LocKeys::BUTTON_UPGRADE : LocKeys::BUTTON_INFO,
                                       .action = [this, &character] { ShowDetails(character); },
                                       .style = canUpgrade ? ButtonStyle::GREEN : ""}};
    // Without a selected slot the menu has only the button for the details.
    if (const auto* target = _selector->SelectedSlot()) AddSquadButtons(buttons, *_squadService, *target, character);
    return SharedArray<UIButtonArgs>::From(buttons);
}

void SquadSelectionWindow::ShowDetails(const CharacterClientModel& character) {
    // The grid and the selector give way to the details until TryHideDetails brings them back.
    _scroll->SetActive(false);
    _selector->SetActive(false);
    CharacterDetailsWidgetExt::Show(*_characterDetails, &character);
}

// The result tells OnCloseClicked whether the touch has been used up by closing the details.
bool SquadSelectionWindow::TryHideDetails(bool immediate) {
    if (!_characterDetails->Active()) return false;
    _characterDetails->Hide();
    _scroll->SetActive(true, immediate);
    _selector->SetActive(true, immediate);
    return true;
}

}  // namespace GameUI
