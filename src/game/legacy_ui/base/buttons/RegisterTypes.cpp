/*
 * Registers the button and toggle components for reflection, after the controls, audio triggers
 * and highlights that they are used with.
 */
#include "game/legacy_ui/base/buttons/RegisterTypes.h"

#include "engine/ui/controls/RegisterTypes.h"
#include "game/legacy_ui/base/buttons/HighlightButtonHelper.h"
#include "game/legacy_ui/base/buttons/ToggleGroupHelper.h"
#include "game/legacy_ui/base/buttons/ToggleHelper.h"
#include "game/legacy_ui/base/highlights/RegisterTypes.h"
#include "infrastructure/audio/triggers/RegisterTypes.h"
#include "runtime/reflection/TypeOf.h"

namespace Generic {

void RegisterButtonTypes() {
    Engine::RegisterUIControlsTypes();
    // Every shared button template carries one.
    Infrastructure::RegisterAudioTriggerTypes();
    // HighlightButtonHelper and ToggleHelper both have a reflected field that refers to a
    // highlight component.
    RegisterHighlightTypes();
    TypeModule("Game").Add<ButtonHelper, HighlightButtonHelper, ToggleHelper, ToggleGroupHelper>(
        "Generic.UI.Helpers.Buttons");
}

}  // namespace Generic
