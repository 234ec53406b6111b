/*
 * Covers what a scene object does within its tree: creation, path, layer, activity, notices and
 * the search for components. Changes to structure or activity and the sending of notices go
 * through `Lifecycle`, while paths, layers and searches walk the transforms directly.
 */
#include "engine/scene/SceneObject.h"

#include "engine/scene/Layers.h"
#include "engine/scene/Lifecycle.h"

namespace Engine {

using Internal::Lifecycle;

SceneObject::SceneObject(std::string name) : _name(std::move(name)) {}
SceneObject::~SceneObject() = default;

SceneObject& SceneObject::Create(std::string name, Transform* parent) {
    // With a parent the active scene is not asked for, since that call may create one.
    const Lifecycle::Anchor anchor{parent, parent ? nullptr : &Scenes::Active()};
    SceneObject& object = Lifecycle::CreateObject(std::move(name), anchor, std::make_unique<Transform>());
    Lifecycle::Activate(std::array{object._transform});
    return object;
}

std::string SceneObject::HierarchyPath() const {
    const Transform* parent = _transform->Parent();
    // Built from the root down: `Gun` below `Arm` below `Body` gives `Body/Arm/Gun`.
    return parent ? parent->GetSceneObject().HierarchyPath() + "/" + _name : _name;
}

void SceneObject::SetLayer(int layer) {
    CheckIndex(layer, Layers::COUNT);
    _layer = layer;
}

void SceneObject::SetLayerRecursively(int layer) {
    SetLayer(layer);
    for (const Transform* child : _transform->Children()) child->GetSceneObject().SetLayerRecursively(layer);
}

void SceneObject::SetActive(bool active) {
    if (_activeSelf == active) return;
    _activeSelf = active;
    // A destroyed object still takes the flag, but nothing is refreshed for it.
    if (Exists()) Lifecycle::RefreshActivity(*this);
}

Component& SceneObject::AddComponent(std::unique_ptr<Component> component) {
    return Lifecycle::AddComponent(*this, std::move(component));
}

void SceneObject::Notify(Notice notice) {
    Lifecycle::Notify(*this, notice, false);
}

void SceneObject::NotifyRecursively(Notice notice) {
    Lifecycle::Notify(*this, notice, true);
}

// Tries this object's own components, then goes up or down as `reach` says, depth first. Without
// `all`, the first match ends the whole search. With it, each match is stored and the result is
// null, which is also what keeps the loop over the children going.
void* SceneObject::Search(Cast cast, Reach reach, std::vector<void*>* all) const {
    for (Component* component : _components) {
        void* match = cast(component);
        if (!match) continue;
        if (!all) return match;
        all->push_back(match);
    }

    if (reach == Reach::Self) return nullptr;
    if (reach == Reach::Above) {
        const Transform* parent = _transform->Parent();
        return parent ? parent->GetSceneObject().Search(cast, reach, all) : nullptr;
    }
    for (const Transform* child : _transform->Children()) {
        const SceneObject& object = child->GetSceneObject();
        // Tests only objects below the starting one, which is itself searched even when inactive.
        if (reach == Reach::ActiveBelow && !object._activeSelf) continue;
        if (void* match = object.Search(cast, reach, all)) return match;
    }
    return nullptr;
}

}  // namespace Engine
