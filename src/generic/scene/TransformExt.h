#pragma once

#include <ranges>
#include <string>
#include <utility>

#include "engine/scene/Transform.h"

namespace Generic::TransformExt {

/// For handles or pointers to transforms, in their order. Each keeps its world placement.
void SetParent(const std::ranges::range auto& transforms, Engine::Transform* parent) {
    for (const auto& transform : transforms) Require(transform, "transform").SetParent(parent);
}

/// Puts it exactly on its parent.
inline void Reset(Engine::Transform& transform) {
    transform.SetLocalScale(Vec3(1));
    transform.SetLocalRotation(Quat(1, 0, 0, 0));
    transform.SetLocalPosition(Vec3(0));
}

/// A new object with a `T`, exactly on `parent`.
template <class T>
T& CreateChild(Engine::Transform& parent, std::string name) {
    T& component = Engine::SceneObject::Create(std::move(name)).GetOrAddComponent<T>();
    component.GetTransform().SetParent(&parent);
    Reset(component.GetTransform());
    return component;
}

inline void SetLayerRecursive(const Engine::Transform& transform, int layer) {
    transform.GetSceneObject().SetLayerRecursively(layer);
}

}  // namespace Generic::TransformExt
