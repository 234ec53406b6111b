#pragma once

#include "game/screens/squad/SquadToggle.h"
#include "infrastructure/ui/controls/UIToggleGroup.h"

namespace GameUI {

struct SquadSelectorWidgetLayout final : Infrastructure::UIBaseLayout {
    Engine::Handle<Infrastructure::UIToggleGroupLayout> toggleGroup;

    REFLECT(SquadSelectorWidgetLayout, (Infrastructure::UIBaseLayout), toggleGroup)
};

/// The squad's slots, of which one is selected: the first to begin with, and then whichever was when it was last shown.
class SquadSelectorWidget final : public Infrastructure::UIWidgetOf<SquadSelectorWidgetLayout> {
public:
    Event<SquadToggle&, int /* index */> Selected;
    /// After `Selected`, and also for the slot that was selected already.
    Event<SquadToggle&, int /* index */> Clicked;

    /// -1 and null before it has been shown, and for a squad without slots.
    [[nodiscard]] int SelectedIndex() const;
    [[nodiscard]] const Game::SquadSlotClientModel* SelectedSlot() const;

    /// False when that slot is selected already, or there is none.
    bool Select(int index, bool immediate = false);

private:
    using ToggleGroup = Infrastructure::UIToggleGroupOf<SquadToggle>;

    void OnLayoutInstalled() override;
    void OnShow() override;

    void OnToggled(SquadToggle& toggle, int index, bool selected, bool immediate);
    void OnClicked(SquadToggle& toggle, int index);

    std::shared_ptr<ToggleGroup> _toggleGroup;
    /// Made once: another array would start another selection.
    SharedArray<SquadToggleArgs> _toggles;
};

}  // namespace GameUI
