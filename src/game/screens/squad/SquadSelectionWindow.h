#pragma once

#include <optional>

#include "game/screens/common/EntryIds.h"
#include "game/screens/squad/SquadSelectionScroll.h"
#include "game/screens/squad/SquadSelectorWidget.h"
#include "game/screens/widgets/CharacterDetailsWidget.h"
#include "game/screens/widgets/PlayerResourceGroupWidget.h"
#include "infrastructure/ui/assigners/LocalizeText.h"
#include "infrastructure/ui/windows/UIWindow.h"

namespace GameUI {

struct SquadSelectionWindowLayout final : Infrastructure::UIBaseWindowLayout {
    Engine::Handle<Infrastructure::LocalizeText> title;
    Engine::Handle<Infrastructure::LocalizeText> description;
    /// Optional.
    Engine::Handle<PlayerResourceGroupWidgetLayout> playerResourceGroup;
    Engine::Handle<SquadSelectorWidgetLayout> selector;
    Engine::Handle<Infrastructure::UIScrollLayout> scroll;
    /// The one in the selected slot, or the one last clicked in the grid.
    Engine::Handle<CharacterWidgetLayout> character;
    /// Takes the place of the selector and the grid.
    Engine::Handle<CharacterDetailsWidgetLayout> characterDetails;
    // What shows while there is no such character, and while there is.
    std::vector<Engine::Handle<Engine::SceneObject>> emptyGroup;
    std::vector<Engine::Handle<Engine::SceneObject>> fullGroup;

    REFLECT(SquadSelectionWindowLayout, (Infrastructure::UIBaseWindowLayout), title, description, playerResourceGroup,
            selector, scroll, character, characterDetails, emptyGroup, fullGroup)
};

struct SquadSelectionWindowArgs {
    int selectedSquadSlot = 0;
    /// For a window that opens over another currency bar: its own appears at once, and stays while it closes.
    bool disablePlayerResourceAnimation = false;

    bool operator==(const SquadSelectionWindowArgs&) const = default;
};

/// Where the player fills the squad: pick a slot, then a character, then what to do with the two from a small menu.
/// The close button and a touch outside leave a character's details first, and only then the window.
class SquadSelectionWindow final
    : public Infrastructure::UIWindow<SquadSelectionWindowLayout, SquadSelectionWindowArgs> {
public:
    static constexpr float OFFSET_SCROLL_POSITION_FOR_CLEAR_CONTEXT_MENU = 5;

    [[nodiscard]] std::string GetEntryId() const override { return WindowType::SQUAD_SELECTION; }

private:
    void OnSetupDefaultAnimator() override;
    void OnInitialized() override;
    void OnLayoutInstalled() override;
    void OnLayoutCleared() override;
    void OnShow(Args& args) override;
    void OnHide(Args& args) override;
    void OnEndedClosing() override;
    void OnCloseClicked() override;

    [[nodiscard]] SharedArray<SquadSelectionScrollItemArgs> CollectItems() const;
    void OnSelectorSelected(SquadToggle& toggle, int) { OnSquadSlotUpdated(*toggle.Model()); }
    void OnSquadSlotUpdated(const Game::SquadSlotClientModel& slot);
    void SetEmpty(bool isEmpty) const;

    void OnScrollClicked(SquadSelectionScroll&, SquadSelectionScrollItem& item);
    void OnScrolled(Infrastructure::UIScrollLayout&, Vec2, float position);
    void OpenContextMenu(int itemIndex);
    void TryClearContextMenu();
    [[nodiscard]] SharedArray<Infrastructure::UIButtonArgs> CollectContextButtonsByItem(
        const SquadSelectionScrollItem& item);

    void ShowDetails(const Game::CharacterClientModel& character);
    bool TryHideDetails(bool immediate);

    Game::CharacterService* _characters = nullptr;
    Game::SquadService* _squadService = nullptr;
    Infrastructure::UITextLocalizationAssigner _localizationAssigner;
    std::optional<UIRectTapDetector> _tapDetector;
    Subscription _slotChanges;

    std::shared_ptr<PlayerResourceGroupWidget> _playerResourceGroup;
    std::shared_ptr<SquadSelectorWidget> _selector;
    std::shared_ptr<SquadSelectionScroll> _scroll;
    std::shared_ptr<CharacterWidget> _character;
    std::shared_ptr<CharacterDetailsWidget> _characterDetails;

    /// The item whose menu was opened last, and where the grid stood then.
    SquadSelectionScrollItem* _selectedItem = nullptr;
    std::optional<float> _scrollPositionOnSelect;
};

}  // namespace GameUI
