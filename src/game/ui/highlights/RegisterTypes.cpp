/*
 * Registers the highlight and progress helpers with reflection, after the engine's UI graphics
 * types.
 */
#include "game/ui/highlights/RegisterTypes.h"

#include "engine/ui/graphics/RegisterTypes.h"
#include "game/ui/highlights/BlinkingHighlightHelper.h"
#include "game/ui/highlights/IconHighlightHelper.h"
#include "game/ui/highlights/OnOffHighlightHelper.h"
#include "game/ui/highlights/ProgressBarHelper.h"
#include "game/ui/highlights/ProgressTextHelper.h"
#include "runtime/reflection/TypeOf.h"

namespace Generic {

void RegisterHighlightTypes() {
    Engine::RegisterUIGraphicsTypes();
    // The base `HighlightHelper` is listed along with the helpers, and the progress types go into
    // a group of their own.
    TypeModule("Game")
        .Add<HighlightHelper, BlinkingHighlightHelper, OnOffHighlightHelper, IconHighlightHelper>(
            "Generic.UI.Helpers.Highlight")
        .Add<ProgressBarHelper, ProgressTextHelper>("Generic.UI.Helpers.Progress");
}

}  // namespace Generic
