#include "generic/scene/SceneHolder.h"

namespace Generic {

using namespace Engine;

void SceneHolder::MoveToHolder(SceneObject& object) {
    // Also after a scene load has taken the last one away.
    if (!_scene) _scene = Scenes::Create(_name);
    Scenes::MoveObject(object, *_scene);
}

void SceneHolder::Dispose() {
    if (_scene) Detach(Scenes::UnloadAsync(std::exchange(_scene, nullptr)));
}

}  // namespace Generic
