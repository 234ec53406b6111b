/*
 * Makes the text particle types known to reflection under "GameLogic.View", after registering the
 * engine's effect types.
 */
#include "game/view/text/RegisterTypes.h"

#include "engine/render/effects/RegisterTypes.h"
#include "game/view/text/TextParticleHelper.h"
#include "runtime/reflection/TypeOf.h"

namespace GameLogic {

void RegisterParticleTextTypes() {
    Engine::RegisterEffectsTypes();
    TypeModule("Game").Add<TextParticleConfig, TextParticleHelper>("GameLogic.View");
}

}  // namespace GameLogic
