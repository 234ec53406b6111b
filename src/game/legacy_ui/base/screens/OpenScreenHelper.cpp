/*
 * Routes a click on each button listed at waking to one OnClick.
 */
#include "game/legacy_ui/base/screens/OpenScreenHelper.h"

namespace Generic {

void OpenScreenHelperBase::Awake() {
    for (const auto& button : buttons) _clicks += button->OnClickEvent.Subscribe(this, &OpenScreenHelperBase::OnClick);
}

}  // namespace Generic
