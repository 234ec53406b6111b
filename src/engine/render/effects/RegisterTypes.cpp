/*
 * RegisterEffectsTypes first registers the scene and animation types, then adds this folder's
 * components to the "Engine" type module, so one call covers them together.
 */
#include "engine/render/effects/RegisterTypes.h"

#include "engine/render/animation/RegisterTypes.h"
#include "engine/render/effects/ParticleSystem.h"
#include "engine/render/effects/ParticleSystemRenderer.h"
#include "engine/render/effects/ShapeRenderer.h"
#include "engine/render/effects/SpriteRenderer.h"
#include "engine/render/effects/TrailRenderer.h"
#include "engine/render/effects/WorldText.h"
#include "engine/render/scene/RegisterTypes.h"
#include "runtime/reflection/TypeOf.h"

namespace Engine {

void RegisterEffectsTypes() {
    RegisterRenderSceneTypes();
    RegisterAnimationTypes();
    // The concrete shapes Disc and RoundedRectangle are listed; their abstract base ShapeRenderer
    // is not.
    TypeModule("Engine")
        .Add<SpriteRenderer, WorldText, Disc, RoundedRectangle, TrailRenderer, ParticleSystem, ParticleSystemRenderer>(
            "Engine");
}

}  // namespace Engine
