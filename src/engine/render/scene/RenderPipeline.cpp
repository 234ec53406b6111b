/*
 * Keeps the current pipeline and gathers the passes its features offer a camera. Current chooses
 * lazily: the authored asset if it can be set, else a plain built-in one. Both go through
 * SetCurrent, which must run before PassesFor, because it checks the features and lets them create
 * their passes.
 */
#include "engine/render/scene/RenderPipeline.h"

#include "engine/assets/Content.h"
#include "engine/render/scene/Camera.h"
#include "runtime/core/Convert.h"
#include "runtime/core/Log.h"
#include "runtime/core/Static.h"

namespace Engine {

namespace {

struct Choice {
    const RenderPipeline* current = nullptr;
    RenderPipeline plain;

    Choice() {
        // At zero, where a uniform starts, these would leave all that is lit dark and grey.
        plain.globals.SetFloat("_GIIntensity", 1);
        plain.globals.SetFloat("_Saturation", 1);
    }
};

}  // namespace

const RenderPipeline& RenderPipeline::Current() {
    Choice& choice = Static<Choice>();
    if (!choice.current) {
        Log::Catching([] {
            if (const auto* authored = Content::TryLoad<RenderPipeline>(DEFAULT_KEY)) SetCurrent(*authored);
        });
        // SetCurrent writes to this same Choice, so a pointer still null means that no authored
        // pipeline took effect.
        if (!choice.current) SetCurrent(choice.plain);
    }
    return *choice.current;
}

void RenderPipeline::SetCurrent(const RenderPipeline& pipeline) {
    for (const PipelineRenderer& renderer : pipeline.renderers) {
        for (const auto& feature : renderer.features) Require(feature, "renderer feature").Create();
    }
    // What code has already set stays.
    ShaderValues values = pipeline.globals;
    // Existing globals are laid over the pipeline's: a _Saturation of 0.8 already set beats its
    // 0.5.
    values.SetAll(ShaderValues::Globals());
    ShaderValues::Globals() = std::move(values);
    // Comes last, so a feature that throws in Create leaves the earlier choice standing.
    Static<Choice>().current = &pipeline;
}

std::vector<RenderPass*> RenderPipeline::PassesFor(const Camera& camera) const {
    const auto exists = [&](int index) { return index >= 0 && index < CountOf(renderers); };
    // With two renderers and a default of 0, index 5 falls back to 0. If the default does not
    // exist either, there are no passes.
    const int index = exists(camera.rendererIndex) ? camera.rendererIndex : defaultRenderer;
    if (!exists(index)) return {};

    std::vector<RenderPass*> passes;
    for (const auto& feature : renderers[index].features) feature->AddRenderPasses(passes, camera);
    return passes;
}

}  // namespace Engine
