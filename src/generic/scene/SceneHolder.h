#pragma once

#include <string>
#include <utility>

#include "engine/scene/Scene.h"

namespace Generic {

/// A scene that keeps a factory's or a pool's objects together. It is made when the first object moves in.
class SceneHolder {
public:
    explicit SceneHolder(std::string name) : _name(std::move(name)) {}

    void MoveToHolder(Engine::SceneObject& object);

    /// Starts unloading the scene, with all that is in it.
    void Dispose();

private:
    std::string _name;
    Engine::Handle<Engine::Scene> _scene;
};

namespace SceneHolderExt {

inline void MoveTo(Engine::SceneObject& object, SceneHolder& holder) {
    holder.MoveToHolder(object);
}

inline void MoveTo(const Engine::Component& component, SceneHolder& holder) {
    holder.MoveToHolder(component.GetSceneObject());
}

}  // namespace SceneHolderExt
}  // namespace Generic
