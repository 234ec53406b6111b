/*
 * Gives a canvas layout its canvas, and a layer layout its raycaster too, by adding to the object
 * whichever it lacks.
 */
#include "infrastructure/ui/layouts/UILayerLayout.h"

namespace Infrastructure {

void UICanvasLayout::OnContentLoaded() {
    UIBaseLayout::OnContentLoaded();
    if (!canvas) canvas = GetSceneObject().GetOrAddComponent<Engine::Canvas>();
}

void UILayerLayout::OnContentLoaded() {
    UICanvasLayout::OnContentLoaded();
    if (!raycaster) raycaster = GetSceneObject().GetOrAddComponent<Engine::GraphicRaycaster>();
}

}  // namespace Infrastructure
