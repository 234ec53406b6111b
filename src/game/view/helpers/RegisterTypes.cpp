/*
 * Registers the engine's effects types, and then adds the component types of these helpers to the
 * type module "Game". The five share the name "GameLogic.View", and a further helper would join
 * them in the same list.
 */
#include "game/view/helpers/RegisterTypes.h"

#include "engine/render/effects/RegisterTypes.h"
#include "engine/render/scene/Light.h"
#include "game/view/helpers/FixLossyScale.h"
#include "game/view/helpers/GestureHelper.h"
#include "game/view/helpers/RenderController.h"
#include "game/view/helpers/TrailRendererHelper.h"
#include "game/view/helpers/UnscaledSpeedStateMachineBehaviour.h"
#include "runtime/reflection/TypeOf.h"

namespace GameLogic {

void RegisterViewHelperTypes() {
    Engine::RegisterEffectsTypes();
    TypeModule("Game")
        .Add<FixLossyScale, GestureHelper, RenderController, TrailRendererHelper, UnscaledSpeedStateMachineBehaviour>(
            "GameLogic.View");
}

}  // namespace GameLogic
