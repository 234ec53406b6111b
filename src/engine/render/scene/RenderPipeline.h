#pragma once

#include <memory>
#include <vector>

#include "engine/render/gpu/ShaderValues.h"
#include "engine/render/scene/RenderPass.h"

namespace Engine {

/// An effect of the pipeline. It owns its passes, and offers them to each camera.
class RendererFeature {
public:
    virtual ~RendererFeature() = default;

    /// Runs whenever its pipeline becomes the current one: the place to make the passes.
    virtual void Create() = 0;
    /// Runs for every picture of every camera that uses its renderer.
    virtual void AddRenderPasses(std::vector<RenderPass*>& passes, const Camera& camera) = 0;

    REFLECT(RendererFeature, ())
};

/// A set of features that a camera can pick by its index.
struct PipelineRenderer {
    std::vector<std::unique_ptr<RendererFeature>> features;

    REFLECT(PipelineRenderer, (), features)
};

/// How cameras draw, beyond their renderers' own materials.
class RenderPipeline final : public Asset {
public:
    /// The key of the one that is current unless another is set. The content need not have it.
    static constexpr std::string_view DEFAULT_KEY = "render/Pipeline";

    std::vector<PipelineRenderer> renderers;
    /// For cameras that name no renderer, or one that is not there.
    int defaultRenderer = 0;
    /// Global shader values that hold until code sets others.
    ShaderValues globals;

    [[nodiscard]] static const RenderPipeline& Current();
    /// Creates its features. The pipeline must outlive its use.
    static void SetCurrent(const RenderPipeline& pipeline);

    /// The passes that the features enqueue for one picture.
    [[nodiscard]] std::vector<RenderPass*> PassesFor(const Camera& camera) const;

    REFLECT(RenderPipeline, (Asset), renderers, defaultRenderer, globals)
};

}  // namespace Engine
