/*
 * Registers the 2D drawing types, then adds this folder's own to the "Engine" module. Renderer and
 * RendererFeature are listed too, though their pure virtual methods mean that only derived types
 * can be created.
 */
#include "engine/render/scene/RegisterTypes.h"

#include "engine/render/draw2d/RegisterTypes.h"
#include "engine/render/scene/Camera.h"
#include "engine/render/scene/LayerFeatures.h"
#include "engine/render/scene/Light.h"
#include "engine/render/scene/MeshRenderer.h"
#include "engine/render/scene/RenderPipeline.h"
#include "runtime/reflection/TypeOf.h"

namespace Engine {

void RegisterRenderSceneTypes() {
    RegisterDraw2DTypes();
    TypeModule("Engine")
        .Add<Camera, Light, Material, Renderer, MeshRenderer, RenderPipeline, RendererFeature, ImpactFeature,
             PlanarShadowFeature>("Engine");
}

}  // namespace Engine
