#pragma once

#include <ranges>
#include <string>
#include <utility>
#include <vector>

#include "engine/scene/Transform.h"

/// Acts on a component's scene object. Destruction waits for the end of the frame.
namespace Generic::ComponentExt {

using ComponentHandle = Engine::Handle<Engine::Component>;

template <class T>
T& AddComponent(const Engine::Component& component) {
    return component.GetSceneObject().AddComponent<T>();
}

template <class T>
T& CreateSceneObjectWithComponent(std::string name) {
    return Engine::SceneObject::Create(std::move(name)).GetOrAddComponent<T>();
}

void SetActive(const Engine::Component& component, bool active);

/// For handles or pointers to components.
void SetActive(const std::ranges::range auto& components, bool active) {
    for (const auto& component : components) SetActive(Require(component, "component"), active);
}

void KeepAcrossSceneLoads(Engine::SceneObject& object);
void KeepAcrossSceneLoads(const Engine::Component& component);

/// Looks at the object itself too, and passes over inactive branches.
template <class T>
[[nodiscard]] bool HasComponentInChildren(const Engine::SceneObject& object) {
    return object.GetComponentInChildren<T>() != nullptr;
}

// These destroy the whole scene object, `DestroyComponentSafe` too. The safe ones pass over what no longer exists.

void Destroy(const Engine::Component& component);
void DestroySafe(ComponentHandle component);
void DestroyComponentSafe(ComponentHandle component);
/// In the next late update of the engine event hub.
void LateDestroySafe(ComponentHandle component);

// These destroy the component alone, after the others named, in the next late update of the engine event hub.
// `cancel` is asked then: when it says yes, nothing is destroyed and `callback` is not called.

void LateDestroyComponentSafe(ComponentHandle component, Delegate<bool()> cancel = {}, Action callback = {});
void LateDestroyComponentSafe(ComponentHandle component, ComponentHandle removingComponentBefore,
                              Delegate<bool()> cancel = {}, Action callback = {});
void LateDestroyComponentSafe(ComponentHandle component, std::vector<ComponentHandle> removingComponentsBefore);

}  // namespace Generic::ComponentExt
