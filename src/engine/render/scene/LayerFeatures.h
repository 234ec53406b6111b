#pragma once

#include <optional>
#include <string>

#include "engine/render/scene/Material.h"
#include "engine/render/scene/RenderPipeline.h"

namespace Engine {

/// Draws the opaque objects of some layers, all in one material, into a cleared temporary texture of half the size.
class MyRenderObjectsPass final : public RenderPass {
public:
    MyRenderObjectsPass(NameId destination, LayerMask layers, const Material& overrideMaterial)
        : _destination(destination), _layers(layers), _overrideMaterial(overrideMaterial) {}

    void Configure(PassContext& context) override;
    void Execute(PassContext& context) override { context.DrawOpaqueRenderers(_layers, &_overrideMaterial); }

private:
    NameId _destination;
    LayerMask _layers;
    Material _overrideMaterial;
};

class FullScreenPass final : public RenderPass {
public:
    explicit FullScreenPass(const Material& material) : _material(material) {}

    void Execute(PassContext& context) override { context.DrawFullScreen(_material); }

private:
    Material _material;
};

/// An effect in two passes: some layers go into a temporary texture, which a full-screen material then reads by name.
class LayerFeature : public RendererFeature {
public:
    struct RenderSettings {
        Material overrideMaterial;
        LayerMask layerMask;

        REFLECT(RenderSettings, (), overrideMaterial, layerMask)
    };

    void Create() final;
    void AddRenderPasses(std::vector<RenderPass*>& passes, const Camera& camera) final;

private:
    [[nodiscard]] virtual const Material& ScreenMaterial() const = 0;

    RenderPassEvent _renderPassEvent = RenderPassEvent::AfterRenderingOpaques;
    std::string _renderTextureName;
    RenderSettings _renderSettings;
    std::optional<MyRenderObjectsPass> _renderPass;
    std::optional<FullScreenPass> _screenPass;

    REFLECT(LayerFeature, (RendererFeature), _renderPassEvent, _renderTextureName, _renderSettings)
};

/// Lays a flash over whatever is on its layers.
class ImpactFeature final : public LayerFeature {
    [[nodiscard]] const Material& ScreenMaterial() const override { return _impactMaterial; }

    Material _impactMaterial;

    REFLECT(ImpactFeature, (LayerFeature), _impactMaterial)
};

/// Darkens the ground where the objects of its layers, flattened along the light, fall.
class PlanarShadowFeature final : public LayerFeature {
    [[nodiscard]] const Material& ScreenMaterial() const override { return _outlineMaterial; }

    Material _outlineMaterial;

    REFLECT(PlanarShadowFeature, (LayerFeature), _outlineMaterial)
};

}  // namespace Engine
