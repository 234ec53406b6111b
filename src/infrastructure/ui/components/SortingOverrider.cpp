/*
 * Gives an object a sorting canvas of its own while its order is not 0, and a raycaster while it
 * also takes pointers. Setters store their value and then bring the components in line with it.
 * Removal is deferred, with the same conditions passed along that decide on creation.
 */
#include "infrastructure/ui/components/SortingOverrider.h"

#include "generic/scene/ComponentExt.h"
#include "infrastructure/ui/roots/UILayers.h"

namespace Infrastructure {

using namespace Engine;
using Generic::ComponentExt::LateDestroyComponentSafe;

void SortingOverrider::SetOrder(int order) {
    _order = order;
    UpdateCanvas();
}

void SortingOverrider::SetRaycastTarget(bool isTarget) {
    _raycastTarget = isTarget;
    UpdateRaycaster();
}

void SortingOverrider::Setup(const std::string& layer) {
    if (layer.empty()) throw Exception("Layer can't be null or empty!");
    SetParent(UILayers::Get(layer).canvas);
}

void SortingOverrider::SetParent(Canvas* canvas) {
    _parent = canvas;
    // At order 0 there is no canvas to refresh; the parent is read once an order is set.
    if (_order != 0) UpdateCanvas();
}

void SortingOverrider::OnDisable() {
    // Switching its object off changes nothing about the order.
    if (!Enabled()) RemoveCanvas();
}

void SortingOverrider::UpdateCanvas() {
    if (!NeedsCanvas()) return RemoveCanvas();

    _canvas = GetSceneObject().GetOrAddComponent<Canvas>();
    _canvas->SetOverrideSorting(true);
    // The layer's order is added at this moment: a layer at 100 and an order of 5 give 105. A
    // later change of the layer's order takes effect with the next update of the canvas.
    _canvas->SetSortingOrder(TotalOrder());
    UpdateRaycaster();
}

void SortingOverrider::RemoveCanvas() {
    if (!_canvas) return;
    // The lift ends at once, although the components themselves go later. If the order is set
    // again before that, `UpdateCanvas` picks up the canvas that is still there.
    _canvas->SetOverrideSorting(false);
    LateDestroyComponentSafe(_canvas, _raycaster, {this, &SortingOverrider::NeedsCanvas},
                             {this, &SortingOverrider::MarkLayoutForRebuild});
}

void SortingOverrider::UpdateRaycaster() {
    if (NeedsRaycaster()) {
        _raycaster = GetSceneObject().GetOrAddComponent<GraphicRaycaster>();
    } else if (_raycaster) {
        LateDestroyComponentSafe(_raycaster, Delegate<bool()>(this, &SortingOverrider::NeedsRaycaster));
    }
}

}  // namespace Infrastructure
