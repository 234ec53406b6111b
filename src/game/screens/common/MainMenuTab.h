#pragma once

#include "infrastructure/ui/tabs/UITab.h"

namespace GameUI {

/// The part of a `MainMenuTab` that needs no types.
class BaseMainMenuTab : public Infrastructure::UIBaseTab {
public:
    /// Raised whenever the state is set, changed or not.
    Event<bool> SelectionStateChanged;

    /// True while a window that the tab has opened stands in its place. The menu's navigation is hidden meanwhile.
    [[nodiscard]] bool SelectionState() const { return _selectionState; }

protected:
    void SetSelectionState(bool state, bool immediate = false) {
        _selectionState = state;
        SelectionStateChanged.Invoke(state);
        OnSelectionState(immediate);
    }

    virtual void OnSelectionState([[maybe_unused]] bool immediate) {}

private:
    bool _selectionState = false;
};

/// The base of the main menu's tabs.
template <std::derived_from<Infrastructure::UIBaseTabLayout> TLayout>
class MainMenuTab : public Infrastructure::UIWidgetOf<TLayout, void, BaseMainMenuTab> {};

}  // namespace GameUI
