/*
 * Shows how a popup asks the dispatcher for others of its kind, queued or forced, and closes on
 * request. The tap detector is built with the layout but is switched on only from OnShow to
 * OnHide.
 */
#include "game/screens/samples/ExamplePopup.h"

#include "corvantis/services/ServiceLocator.h"
#include "infrastructure/ui/popups/UIPopupsDispatcher.h"
#include "runtime/core/Random.h"

namespace GameUI {

void ExamplePopup::OnLayoutInstalled() {
    _tapDetector.emplace(UIRectTapDetector::Rects{Layout().container}, Action(this, &ExamplePopup::RequestClose))
        .SetActive(false);
    _widget = CreateWidget<ExampleWidget>(Layout().example);
    Bind(*Layout().buttonWithClose, {.close = true});
    Bind(*Layout().buttonWithoutClose, {});
    Bind(*Layout().buttonForceWithClose, {.force = true, .close = true});
    Bind(*Layout().buttonForceWithoutClose, {.force = true});
}

void ExamplePopup::OnShow(Args& args) {
    _widget->Update("Test: " + args.test);
    _tapDetector->SetActive(true);
}

void ExamplePopup::Bind(Engine::Button& button, Way way) {
    KeepWithLayout(button.Clicked.Subscribe([this, way] { ShowAnother(way); }));
}

void ExamplePopup::ShowAnother(Way way) {
    // The new text wraps the present one and adds a random number, so a popup shows the chain it
    // came from: "7" may become "With close: 7/42".
    const ExamplePopupArgs args{Text::Format(way.close ? "With close: {0}/{1}" : "Without close: {0}/{1}",
                                             CurrentArgs().test, Random::Shared().Range(0, 100))};
    using Infrastructure::PopupShow;
    Corvantis::ServiceLocator<Infrastructure::UIPopupsDispatcher>::Require().Show<ExamplePopup>(
        way.force ? PopupShow::Forced : PopupShow::Queued, args);
    // Comes last, so the next popup is already with the dispatcher when this one asks to close.
    if (way.close) RequestClose();
}

}  // namespace GameUI
