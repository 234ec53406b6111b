/*
 * Finds an object by name for FindPart; the component's own object is skipped, even if its name
 * fits.
 */
#include "engine/ui/core/UIBehaviour.h"

namespace Engine {

SceneObject* UIBehaviour::FindDescendant(std::string_view name) const {
    for (const Transform* transform : GetComponentsInChildren<Transform>(true)) {
        if (transform != &GetTransform() && transform->Name() == name) return &transform->GetSceneObject();
    }
    return nullptr;
}

}  // namespace Engine
