/*
 * Registers the highlight and progress components with reflection, in two groups of the "Game"
 * module.
 */
#include "game/legacy_ui/base/highlights/RegisterTypes.h"

#include "engine/ui/graphics/RegisterTypes.h"
#include "game/legacy_ui/base/highlights/BlinkingHighlightHelper.h"
#include "game/legacy_ui/base/highlights/IconHighlightHelper.h"
#include "game/legacy_ui/base/highlights/OnOffHighlightHelper.h"
#include "game/legacy_ui/base/highlights/ProgressBarHelper.h"
#include "game/legacy_ui/base/highlights/ProgressTextHelper.h"
#include "runtime/reflection/TypeOf.h"

namespace Generic {

void RegisterHighlightTypes() {
    // The engine's graphics types go first, because the components below have reflected fields
    // that refer to images and labels.
    Engine::RegisterUIGraphicsTypes();
    // The base `HighlightHelper` stands ahead of the three types that derive from it.
    TypeModule("Game")
        .Add<HighlightHelper, BlinkingHighlightHelper, OnOffHighlightHelper, IconHighlightHelper>(
            "Generic.UI.Helpers.Highlight")
        .Add<ProgressBarHelper, ProgressTextHelper>("Generic.UI.Helpers.Progress");
}

}  // namespace Generic
