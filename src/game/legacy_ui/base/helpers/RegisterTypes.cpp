/*
 * Registers the helper components for reflection, after the screen object, layout and avatar
 * types. The names that group them are plain strings, independent of the C++ namespace:
 * FrontGroundPointHelper is in Generic but is registered under Generic.UI.Helpers.FrontGround.
 * LinkedText is not among them, as it is a struct used as a field and not a component.
 */
#include "game/legacy_ui/base/helpers/RegisterTypes.h"

#include "game/legacy_ui/base/helpers/AppVersionTextHelper.h"
#include "game/legacy_ui/base/helpers/AvatarImageHelper.h"
#include "game/legacy_ui/base/helpers/CopyTransformHelper.h"
#include "game/legacy_ui/base/helpers/CountdownHelper.h"
#include "game/legacy_ui/base/helpers/EnableSwitchHelper.h"
#include "game/legacy_ui/base/helpers/FrontGround.h"
#include "game/legacy_ui/base/helpers/LanguageHelper.h"
#include "game/legacy_ui/base/helpers/ParallaxScrollHelper.h"
#include "game/legacy_ui/base/helpers/RotationTween.h"
#include "game/legacy_ui/base/helpers/StaringToCameraHelper.h"
#include "game/legacy_ui/base/helpers/TextHelper.h"
#include "game/legacy_ui/base/layout/RegisterTypes.h"
#include "game/legacy_ui/base/screens/RegisterTypes.h"
#include "game/view/avatars/RegisterTypes.h"
#include "runtime/reflection/TypeOf.h"

namespace Generic {

void RegisterUIHelperTypes() {
    RegisterScreenObjectTypes();
    RegisterLayoutHelperTypes();
    GameLogic::RegisterAvatarTypes();
    // Each Add takes the types of one group, so a new helper goes into the Add of its group, with
    // its header included above.
    TypeModule("Game")
        .Add<RotationTween>("Generic.UI.Tweeners")
        .Add<CopyTransformHelper, CountdownHelper, EnableSwitchHelper, LanguageHelper, ParallaxScrollHelper,
             StaringToCameraHelper>("Generic.UI.Helpers")
        .Add<AppVersionTextHelper, TextHelper>("Generic.UI.Helpers.Text")
        .Add<FrontGroundHelper, FrontGroundPointHelper>("Generic.UI.Helpers.FrontGround")
        .Add<AvatarImageHelper>("Generic.UI.Helpers.Avatar");
}

}  // namespace Generic
