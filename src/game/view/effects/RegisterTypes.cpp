/*
 * Registers the engine's effect types, then the view handler, the effect view and its four effects
 * under "GameLogic.View". `RegisterViewTypes` calls it, so these classes need no entry there.
 */
#include "game/view/effects/RegisterTypes.h"

#include "engine/render/effects/RegisterTypes.h"
#include "game/view/core/ViewHandler.h"
#include "game/view/effects/EffectView.h"
#include "game/view/effects/ParticleEffects.h"
#include "game/view/effects/SetWorldParentEffect.h"
#include "runtime/reflection/TypeOf.h"

namespace GameLogic {

void RegisterViewEffectTypes() {
    Engine::RegisterEffectsTypes();
    TypeModule("Game")
        .Add<ViewHandler, EffectView, DisableParticleLoopEffect, ParticleSizeAndTransparencyEffect, PlayParticleEffect,
             SetWorldParentEffect>("GameLogic.View");
}

}  // namespace GameLogic
