/*
 * Registers the general UI helper components with reflection, after the types of screens, layout
 * and avatars. The screens call leads on to buttons and from there to highlights, so this one
 * entry point reaches all of those groups.
 */
#include "game/ui/helpers/RegisterTypes.h"

#include "game/ui/helpers/AppVersionTextHelper.h"
#include "game/ui/helpers/AvatarImageHelper.h"
#include "game/ui/helpers/CopyTransformHelper.h"
#include "game/ui/helpers/CountdownHelper.h"
#include "game/ui/helpers/EnableSwitchHelper.h"
#include "game/ui/helpers/FrontGround.h"
#include "game/ui/helpers/LanguageHelper.h"
#include "game/ui/helpers/ParallaxScrollHelper.h"
#include "game/ui/helpers/RotationTween.h"
#include "game/ui/helpers/StaringToCameraHelper.h"
#include "game/ui/helpers/TextHelper.h"
#include "game/ui/layout/RegisterTypes.h"
#include "game/ui/screens/RegisterTypes.h"
#include "game/view/avatars/RegisterTypes.h"
#include "runtime/reflection/TypeOf.h"

namespace Generic {

void RegisterUIHelperTypes() {
    // The three calls overlap: highlights and layout both register the UI graphics types, and
    // layout and avatars both register the camera types. Those registrations therefore run twice
    // in one pass and must bear repeating.
    RegisterScreenObjectTypes();
    RegisterLayoutHelperTypes();
    GameLogic::RegisterAvatarTypes();
    TypeModule("Game")
        .Add<RotationTween>("Generic.UI.Tweeners")
        .Add<CopyTransformHelper, CountdownHelper, EnableSwitchHelper, LanguageHelper, ParallaxScrollHelper,
             StaringToCameraHelper>("Generic.UI.Helpers")
        .Add<AppVersionTextHelper, TextHelper>("Generic.UI.Helpers.Text")
        .Add<FrontGroundHelper, FrontGroundPointHelper>("Generic.UI.Helpers.FrontGround")
        .Add<AvatarImageHelper>("Generic.UI.Helpers.Avatar");
}

}  // namespace Generic
