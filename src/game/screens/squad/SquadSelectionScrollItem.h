/*
 * Defines a grid cell as a layout, a small record and the widget that joins them. The record comes
 * in through OnShow, and SetSelected writes the selection back into it, so that record and toggle
 * agree. Clicks leave through an event, and the buttons of the menu are supplied from outside by
 * ShowContextMenu. The menu's rectangle is exposed so that an owner can tell touches on the menu
 * from touches elsewhere.
 */
#pragma once

#include <optional>

#include "game/screens/widgets/CharacterWidget.h"
#include "game/screens/widgets/UIRectTapDetector.h"
#include "infrastructure/ui/components/SortingOverrider.h"
#include "infrastructure/ui/controls/UIButtonGroup.h"
#include "infrastructure/ui/controls/UIToggleWidget.h"
#include "infrastructure/ui/lists/UIScrollListItem.h"

namespace GameUI {

struct SquadSelectionScrollItemLayout final : Infrastructure::UIScrollItemLayout {
    Engine::Handle<CharacterWidgetLayout> character;
    Engine::Handle<Infrastructure::UIToggleButton> toggle;
    /// Lifts the open menu above its neighbours and out of the grid's mask.
    Engine::Handle<Infrastructure::SortingOverrider> sortingOverrider;
    Engine::Handle<Infrastructure::UIGroupLayout> buttonGroup;

    REFLECT(SquadSelectionScrollItemLayout, (Infrastructure::UIScrollItemLayout), character, toggle, sortingOverrider,
            buttonGroup)
};

struct SquadSelectionScrollItemArgs {
    // Position in the list that was handed to the grid, starting at 0.
    int Index = 0;
    // Borrowed: the character has to outlive the record.
    const Game::CharacterClientModel* model = nullptr;
    bool selected = false;

    bool operator==(const SquadSelectionScrollItemArgs&) const = default;
};

/// A character's card in the grid, with a menu of buttons that any touch elsewhere closes, and so does the back key.
class SquadSelectionScrollItem final
    : public Infrastructure::UIScrollListItem<SquadSelectionScrollItemLayout, SquadSelectionScrollItemArgs> {
public:
    Event<SquadSelectionScrollItem&> Clicked;

    [[nodiscard]] const Game::CharacterClientModel* Model() const { return GetArgs().model; }
    // False as well before the layout is installed and after it is cleared.
    [[nodiscard]] bool ButtonGroupActive() const { return _buttonGroup && _buttonGroup->Active(); }
    // Needs an installed layout, unlike ButtonGroupActive.
    [[nodiscard]] Engine::RectTransform* ButtonGroupRect() const { return Layout().buttonGroup->rectTransform; }

    void SetSelected(bool selected, bool immediate);
    void ShowContextMenu(SharedArray<Infrastructure::UIButtonArgs> buttons);
    void HideContextMenu();

private:
    void OnLayoutInstalled() override;
    void OnLayoutCleared() override;
    void OnShow(Args& args) override;
    void OnReset() override;
    bool OnBackKey() override;

    std::shared_ptr<CharacterWidget> _character;
    std::shared_ptr<Infrastructure::UIToggleWidget> _toggle;
    std::shared_ptr<Infrastructure::UIButtonGroup> _buttonGroup;
    // Exists only while the layout does, since it watches one of the layout's rectangles.
    std::optional<UIRectTapDetector> _rectTapDetector;
};

}  // namespace GameUI
