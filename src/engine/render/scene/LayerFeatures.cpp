#include "engine/render/scene/LayerFeatures.h"

namespace Engine {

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
    passes.push_back(&Require(_renderPass, "layer pass"));
    passes.push_back(&Require(_screenPass, "screen pass"));
}

}  // namespace Engine
