#pragma once

#include <ranges>

#include "engine/scene/Scene.h"

namespace Generic::SceneObjectExt {

/// For handles or pointers to scene objects, in their order.
void SetActive(const std::ranges::range auto& objects, bool active) {
    for (const auto& object : objects) Require(object, "scene object").SetActive(active);
}

/// For a list that may itself be absent.
void SetActiveSafe(const std::ranges::range auto* objects, bool active) {
    if (objects) SetActive(*objects, active);
}

inline void MoveToScene(Engine::SceneObject& object, Engine::Scene& scene) {
    Engine::Scenes::MoveObject(object, scene);
}

/// Whether it and all above it are active.
[[nodiscard]] inline bool IsActive(const Engine::SceneObject& object) {
    return object.ActiveInHierarchy();
}

}  // namespace Generic::SceneObjectExt
