/*
 * Carries out what a pass asks for, mostly by handing it to the camera's draw list. Temporary
 * textures live in a shared pool that outlasts any one context: asking for one marks it as used,
 * and DropIdleTemporaryTextures removes the unmarked ones.
 */
#include "engine/render/scene/RenderPass.h"

#include "engine/render/gpu/RenderTexture.h"
#include "engine/render/scene/DrawList.h"
#include "runtime/core/Static.h"

namespace Engine {

namespace {

struct Temporary {
    explicit Temporary(IVec2 size) : texture(size, 0) {}

    RenderTexture texture;
    bool isInUse = false;
};

/// By name and size: cameras of different sizes ask for the same name in one frame.
using Temporaries = std::map<std::tuple<NameId, int, int>, Temporary>;

}  // namespace

IVec2 PassContext::CameraSize() const {
    return _list.GetViewpoint().TargetSize();
}

RenderTexture& PassContext::GetTemporaryTexture(NameId name, IVec2 size) {
    // The texture is made only if the key is new; the same name and size give the same texture
    // again.
    Temporary& temporary = Static<Temporaries>().try_emplace({name, size.x, size.y}, size).first->second;
    temporary.isInUse = true;
    ShaderValues::Globals().SetTexture(name, &temporary.texture);
    return temporary.texture;
}

void PassContext::SetTarget(RenderTexture& target) {
    target.Bind();
}

void PassContext::Clear(const Color& color) {
    Gpu::ClearColor(color);
}

void PassContext::DrawOpaqueRenderers(LayerMask layers, const Material* overrideMaterial) {
    _list.Draw(RenderQueue::Opaque, layers, overrideMaterial);
}

void PassContext::DrawFullScreen(const Material& material) {
    // Only the blend is the material's own.
    const RenderState state{material.State().blend, CullMode::Off, false, false};
    _list.DrawMesh(Mesh::Of(Primitive::Quad), Mat4(1), material, state);
}

void Internal::DropIdleTemporaryTextures() {
    auto& temporaries = Static<Temporaries>();
    // Erasing comes before the marks are cleared, or everything would go. A texture used once
    // survives the next call and goes at the one after.
    std::erase_if(temporaries, [](const auto& entry) { return !entry.second.isInUse; });
    for (auto& [key, temporary] : temporaries) temporary.isInUse = false;
}

}  // namespace Engine
