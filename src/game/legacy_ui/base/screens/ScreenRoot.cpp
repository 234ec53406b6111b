/*
 * Collects the screens once for both passes, so a screen created during an OnInitialize is in
 * neither.
 */
#include "game/legacy_ui/base/screens/ScreenRoot.h"

#include "game/legacy_ui/base/screens/BaseScreen.h"

namespace Generic {

void ScreenRoot::Initialize() const {
    const auto screens = GetComponentsInChildren<BaseScreen>(/*includeInactive=*/true);
    for (BaseScreen* screen : screens) screen->Initialize();
    for (BaseScreen* screen : screens) screen->LateInitialize();
}

}  // namespace Generic
