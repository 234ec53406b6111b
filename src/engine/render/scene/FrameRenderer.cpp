/*
 * Draws the base cameras by ascending depth: first those with a target texture, then those of the
 * screen, and last the 2D overlays. DrawCamera refills one shared DrawList for each camera, then
 * steps through the pass events, running an event's passes before the queue that follows it. When
 * more than one sample is wanted, the screen's cameras draw into a multisampled texture, which is
 * copied to the window before the overlays go on top.
 */
#include "engine/render/scene/FrameRenderer.h"

#include "engine/platform/Screen.h"
#include "engine/render/draw2d/Overlays.h"
#include "engine/render/scene/Camera.h"
#include "engine/render/scene/DrawList.h"
#include "engine/render/scene/Light.h"
#include "engine/render/scene/RenderPipeline.h"
#include "engine/scene/FrameLoop.h"
#include "engine/scene/Time.h"
#include "runtime/core/Log.h"
#include "runtime/core/Static.h"

namespace Engine {

namespace {

constexpr int SMOOTH_SAMPLES = 4;

/// A texture, or the window's own buffer.
struct Target {
    RenderTexture* texture = nullptr;
    IVec2 size;

    void Bind() const { texture ? texture->Bind() : Gpu::BindScreen(size); }
};

void SetCameraGlobals(const Viewpoint& viewpoint) {
    ShaderValues& globals = ShaderValues::Globals();
    globals.SetMatrix("_ViewProjection", viewpoint.ViewProjection());
    globals.SetVector("_CameraPosition", {viewpoint.Position(), 1});
    globals.SetVector("_TargetSize", {Vec2(viewpoint.TargetSize()), 0, 0});
    globals.SetFloat("_Time", Time::Now());
    Light::WriteCurrent(globals);
}

// Gives the queue drawn once an event's passes have run. Passes of AfterRenderingTransparents thus
// still come before the Overlay queue, and events without a queue only run their passes.
std::optional<RenderQueue> QueueAfter(RenderPassEvent event) {
    switch (event) {
        case RenderPassEvent::BeforeRendering: return RenderQueue::Background;
        case RenderPassEvent::BeforeRenderingOpaques: return RenderQueue::Opaque;
        case RenderPassEvent::BeforeRenderingTransparents: return RenderQueue::Transparent;
        case RenderPassEvent::AfterRenderingTransparents: return RenderQueue::Overlay;
        default: return std::nullopt;
    }
}

void RunPass(RenderPass& pass, PassContext& context, const Target& target) {
    Log::Catching([&] {
        pass.Configure(context);
        pass.Execute(context);
    });
    // The pass may have switched to a target of its own, and what follows must land in the
    // camera's.
    target.Bind();
}

void DrawCamera(const Camera& camera, const Target& target, CameraClearFlags clear) {
    const std::vector<RenderPass*> passes = RenderPipeline::Current().PassesFor(camera);
    DrawList& list = Static<DrawList>();
    list.Collect(camera.ViewpointFor(target.size), camera.cullingMask);
    SetCameraGlobals(list.GetViewpoint());

    target.Bind();
    if (clear == CameraClearFlags::SolidColor) Gpu::ClearColor(camera.backgroundColor);
    if (clear != CameraClearFlags::Nothing) Gpu::ClearDepth();

    PassContext context(camera, list);
    for (const RenderPassEvent event : EnumValues<RenderPassEvent>()) {
        for (RenderPass* pass : passes) {
            if (pass->event == event) RunPass(*pass, context, target);
        }
        // Collect has already applied the camera's culling mask, so no layer is held back here.
        if (const auto queue = QueueAfter(event)) list.Draw(*queue, LayerMask::Everything());
    }
}

void DrawStack(const Camera& base, const Target& target) {
    DrawCamera(base, target, base.clearFlags);
    for (const Camera* overlay : base.stack) {
        if (overlay && overlay->IsActiveAndEnabled() && overlay->renderType == CameraRenderType::Overlay) {
            // Clearing depth alone keeps the picture below, while nothing in it can hide what this
            // camera draws.
            DrawCamera(*overlay, target, CameraClearFlags::Depth);
        }
    }
}

}  // namespace

FrameRenderer::FrameRenderer()
    : _samples(Gpu::IsSoftware() ? 1 : SMOOTH_SAMPLES),
      _drawing(FrameLoop::On(FramePhase::Draw).Subscribe(this, &FrameRenderer::DrawFrame)) {}

void FrameRenderer::DrawFrame() {
    std::vector<const Camera*> cameras(Camera::All().begin(), Camera::All().end());
    std::erase_if(cameras, [](const Camera* camera) { return camera->renderType != CameraRenderType::Base; });
    // The sort is not stable, so the id keeps cameras of equal depth in the same order from frame
    // to frame.
    std::ranges::sort(cameras, {}, [](const Camera* camera) { return std::pair(camera->depth, camera->InstanceId()); });

    // These go first, so that the screen's cameras can show this frame's textures.
    for (const Camera* camera : cameras) RenderToTexture(*camera);
    std::erase_if(cameras, [](const Camera* camera) { return camera->targetTexture != nullptr; });

    const IVec2 size = Screen::Size();
    DrawScreenCameras(cameras, size);
    // Drawing the cameras may have left another target bound, or none if there were no cameras and
    // no clear.
    Gpu::BindScreen(size);
    Overlays::Draw(size);
    Internal::DropIdleTemporaryTextures();
}

void FrameRenderer::RenderToTexture(const Camera& camera) {
    RenderTexture* texture = camera.targetTexture.get();
    if (!texture || !Gpu::IsAvailable()) return;
    // These pictures are small and looked at closely, so even a software renderer smooths them.
    texture->SetSamples(SMOOTH_SAMPLES);
    DrawStack(camera, {texture, texture->Size()});
    texture->Finish();
}

void FrameRenderer::DrawScreenCameras(std::span<const Camera* const> cameras, IVec2 size) {
    if (_samples <= 1) {
        _multisampled.reset();
    } else if (!_multisampled || _multisampled->Size() != size) {
        _multisampled.emplace(size, 24).SetSamples(_samples);
    }

    const Target target{_multisampled ? &*_multisampled : nullptr, size};
    // If no camera comes first to clear the colour, the target would still hold an earlier
    // picture, so it starts out black.
    if (cameras.empty() || cameras.front()->clearFlags != CameraClearFlags::SolidColor) {
        target.Bind();
        Gpu::ClearColor(Color::Black());
        Gpu::ClearDepth();
    }
    for (const Camera* camera : cameras) DrawStack(*camera, target);

    if (_multisampled) {
        _multisampled->Finish();
        _multisampled->CopyToScreen();
    }
}

}  // namespace Engine
