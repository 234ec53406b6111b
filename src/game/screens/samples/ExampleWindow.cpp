/*
 * Builds the contents of a sample window when its layout is installed: a popup button, a nested
 * widget, a single toggle, and two groups made from one template.
 */
#include "game/screens/samples/ExampleWindow.h"

#include "corvantis/services/ServiceLocator.h"
#include "game/screens/samples/ExamplePopup.h"
#include "infrastructure/ui/popups/UIPopupsDispatcher.h"

using namespace Infrastructure;

namespace GameUI {
namespace {

constexpr int TOGGLE_COUNT = 10;

// Without a popup dispatcher a press does nothing.
void ShowPopup() {
    if (auto* popups = Corvantis::ServiceLocator<UIPopupsDispatcher>::Instance())
        popups->Show<ExamplePopup>(ExamplePopupArgs{"From Window"});
}

}  // namespace

void ExampleWindow::OnLayoutInstalled() {
    KeepWithLayout(Layout().popupButton->Clicked.Subscribe(&ShowPopup));
    CreateWidget<ExampleWidget>(Layout().widget);
    AddToggleGroup({.min = 0, .max = 2});
    AddToggleGroup({.min = 2, .max = 5, .autoDeselectPrevOnMaxSelection = true});
    CreateWidget<UIToggleWidget>(Layout().toggle);
}

void ExampleWindow::AddToggleGroup(SelectionParameters limits) {
    const SharedArray<UIToggleArgs> toggles(TOGGLE_COUNT);
    for (int i = 0; i < TOGGLE_COUNT; ++i) toggles[i].label = Text::Format("Toggle {0}", i);
    // With automatic activation off, the group comes up through this Show, which already carries
    // its limits and its toggles, labelled "Toggle 0" to "Toggle 9".
    CreateWidgetByTemplate<UIToggleGroup>(Layout().toggleGroup, Layout().parent, {.autoActivation = false})
        ->Show({.toggles = toggles, .selectionParameters = limits});
}

}  // namespace GameUI
