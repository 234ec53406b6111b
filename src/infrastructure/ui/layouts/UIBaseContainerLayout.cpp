/*
 * Fills in the canvas group and the inner rect that content left out, once the base layout has set
 * the root rect.
 */
#include "infrastructure/ui/layouts/UIBaseContainerLayout.h"

namespace Infrastructure {

using namespace Engine;

void UIBaseCanvasGroupLayout::OnContentLoaded() {
    UIBaseLayout::OnContentLoaded();
    if (!canvasGroup) canvasGroup = GetSceneObject().GetOrAddComponent<CanvasGroup>();
}

void UIBaseContainerLayout::OnContentLoaded() {
    constexpr const char* CONTAINER_NAME = "Container";

    UIBaseCanvasGroupLayout::OnContentLoaded();
    if (container) return;

    Transform* child = GetTransform().Find(CONTAINER_NAME);
    // A child found by name has to be a rect: for a plain transform the cast gives null.
    container = child ? dynamic_cast<RectTransform*>(child) : &RectTransform::Create(CONTAINER_NAME, rectTransform);
    if (!container) throw InvalidCastException("The container is not a rect.");
}

}  // namespace Infrastructure
