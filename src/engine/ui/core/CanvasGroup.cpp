/*
 * Fades or disarms a subtree. Alpha and blocking reach the graphics through Modify, while
 * interactability is asked for by climbing the parents in AllowsInteraction. Setters announce real
 * changes to the subtree, as do enabling and disabling.
 */
#include "engine/ui/core/CanvasGroup.h"

#include "engine/ui/core/Canvases.h"

namespace Engine {

bool CanvasGroup::AllowsInteraction(const Transform& transform) {
    const auto* group = transform.GetComponent<CanvasGroup>();
    // A disabled group is passed over, and the climb goes on above it.
    if (group && group->Enabled() && !group->_interactable) return false;
    return !transform.Parent() || AllowsInteraction(*transform.Parent());
}

void CanvasGroup::SetAlpha(float alpha) {
    // Both sides are clamped, so setting 2 when alpha is 1 announces nothing.
    if (std::exchange(_alpha, Clamp01(alpha)) != Clamp01(alpha)) Announce();
}

void CanvasGroup::SetInteractable(bool interactable) {
    if (std::exchange(_interactable, interactable) != interactable) Announce();
}

void CanvasGroup::SetBlocksRaycasts(bool blocks) {
    if (std::exchange(_blocksRaycasts, blocks) != blocks) Announce();
}

void CanvasGroup::Modify(CanvasState& state) const {
    state.alpha *= _alpha;
    state.blocksRaycasts &= _blocksRaycasts;
}

void CanvasGroup::Announce() const {
    GetSceneObject().NotifyRecursively(&Component::OnCanvasGroupChanged);
}

}  // namespace Engine
