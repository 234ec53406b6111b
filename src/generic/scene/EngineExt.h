#pragma once

#include <ranges>

#include "engine/scene/AnimationCurve.h"
#include "engine/scene/Transform.h"

namespace Generic::EngineExt {

/// Progress 0 to 1 spans the curve from time 0 to its last key. Throws for a curve without keys.
[[nodiscard]] float EvaluateFromProgress(const Engine::AnimationCurve& curve, float progress);

/// For handles or pointers to transforms.
void SetLocalScale(const std::ranges::range auto& transforms, Vec3 scale) {
    for (const auto& transform : transforms) Require(transform, "transform").SetLocalScale(scale);
}

/// Sets the local scale that makes `scale` its world scale. An axis that a parent has flattened stays as it is.
void SetLossyScale(Engine::Transform& transform, Vec3 scale);

using Engine::Destroy;

}  // namespace Generic::EngineExt
