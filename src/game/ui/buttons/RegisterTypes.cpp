/*
 * Registers the button and toggle helpers with reflection, after the engine controls, audio
 * triggers and highlights.
 */
#include "game/ui/buttons/RegisterTypes.h"

#include "engine/ui/controls/RegisterTypes.h"
#include "game/ui/buttons/HighlightButtonHelper.h"
#include "game/ui/buttons/ToggleGroupHelper.h"
#include "game/ui/buttons/ToggleHelper.h"
#include "game/ui/highlights/RegisterTypes.h"
#include "infrastructure/audio/triggers/RegisterTypes.h"
#include "runtime/reflection/TypeOf.h"

namespace Generic {

void RegisterButtonTypes() {
    Engine::RegisterUIControlsTypes();
    // Every shared button template carries one.
    Infrastructure::RegisterAudioTriggerTypes();
    // This also registers the engine's UI graphics types, which is why they are not named here.
    RegisterHighlightTypes();
    TypeModule("Game").Add<ButtonHelper, HighlightButtonHelper, ToggleHelper, ToggleGroupHelper>(
        "Generic.UI.Helpers.Buttons");
}

}  // namespace Generic
