#include "engine/render/scene/LayerFeatures.h"

#include <algorithm>

#include "engine/render/scene/Renderer.h"
#include "engine/scene/SceneObject.h"

namespace Engine {

namespace {

bool HasRendererOn(LayerMask layers) {
    return std::ranges::any_of(Renderer::All(), [layers](const Renderer* renderer) {
        return layers.Contains(renderer->GetSceneObject().Layer());
    });
}

}  // namespace

void MyRenderObjectsPass::Configure(PassContext& context) {
    context.SetTarget(context.GetTemporaryTexture(_destination, context.CameraSize() / 2));
    context.Clear({});
}

void LayerFeature::Create() {
    _renderPass.emplace(_renderTextureName, _renderSettings.layerMask, _renderSettings.overrideMaterial);
    _screenPass.emplace(ScreenMaterial());
    _renderPass->event = _screenPass->event = _renderPassEvent;
}

void LayerFeature::AddRenderPasses(std::vector<RenderPass*>& passes, const Camera&) {
    // Laying an empty texture over the picture changes nothing, and costs a software renderer as much as a full one.
    if (!HasRendererOn(_renderSettings.layerMask)) return;
    passes.push_back(&Require(_renderPass, "layer pass"));
    passes.push_back(&Require(_screenPass, "screen pass"));
}

}  // namespace Engine
