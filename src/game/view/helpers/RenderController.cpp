/*
 * Keeps the controller enabled last in a static handle, and writes its own values to the global
 * shader values late in the frame.
 */
#include "game/view/helpers/RenderController.h"

#include "engine/render/gpu/ShaderValues.h"
#include "runtime/core/Static.h"

using namespace Engine;

namespace GameLogic {

RenderController* RenderController::Instance() {
    return Static<Handle<RenderController>>();
}

void RenderController::Awake() {
    // Relies on running before this object's OnEnable, after which Instance() would be this very
    // controller. The light set in content is overwritten, even if the previous one has none.
    if (const RenderController* previous = Instance(); previous && inheritLightObj)
        mainLightObj = previous->mainLightObj;
}

void RenderController::OnEnable() {
    Static<Handle<RenderController>>() = this;
}

void RenderController::LateUpdate() {
    ShaderValues& globals = ShaderValues::Globals();
    globals.SetFloat("_GIIntensity", giIntensity);
    globals.SetFloat("_Saturation", saturation);
    globals.SetFloat("_FogAmount", fogAmount);
    globals.SetColor("_FogColor", fogColor);
    globals.SetVector("_OffsetFog", offsetFog);
    globals.SetVector("_SmoothnessFog", smoothnessFog);
    globals.SetVector("_RimPosition", rimPosition);
    globals.SetColor("_RimColor", rimColor);
    globals.SetVector("_GlowPosition", glowPosition);
    globals.SetTexture("_NoiseMap", noiseMap);
}

}  // namespace GameLogic
