/*
 * Ties a screen to its content entry, from which the layout is loaded, and turns showing and
 * hiding into activation of the widget.
 */
#include "infrastructure/ui/screens/UIScreen.h"

#include "infrastructure/ui/layouts/UILayerLayout.h"
#include "infrastructure/ui/screens/DefaultScreenAnimator.h"
#include "infrastructure/ui/screens/UIScreenEntry.h"

namespace Infrastructure {

std::string UIBaseScreen::Layer() const {
    return RootLayerType::SCREENS;
}

void UIBaseScreen::Initialize(const UIScreenEntry& entry) {
    // Stored before the base class initializes, so GetLayoutEntry already works there.
    _entry = &entry;
    UILayoutWidget::Initialize();
}

void UIBaseScreen::Show() {
    // Read before the next line deactivates the screen and loses the answer.
    const bool wasActive = Active();
    SetActive(false, /*immediate=*/true);
    SetActive(true, /*immediate=*/wasActive);
}

const LayoutEntry& UIBaseScreen::GetLayoutEntry() const {
    return Require(_entry, "entry").layout;
}

void UIBaseScreen::OnSetupDefaultAnimator() {
    SetAnimator<DefaultScreenAnimator>();
}

}  // namespace Infrastructure
