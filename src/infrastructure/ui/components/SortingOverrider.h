#pragma once

#include <string>

#include "engine/ui/core/Canvas.h"

namespace Infrastructure {

/// Lifts its object above the rest of its layer, on a canvas of its own. That exists only while the order is not 0, and
/// goes in the late update, so that switching it off and on within a frame costs nothing.
/// Enabling does nothing: it takes effect when the order or the layer is set.
class SortingOverrider final : public Engine::UIBehaviour {
public:
    /// Above the layer's.
    [[nodiscard]] int Order() const { return _order; }
    void SetOrder(int order);
    [[nodiscard]] int LayerOrder() const { return _parent ? _parent->SortingOrder() : 0; }
    [[nodiscard]] int TotalOrder() const { return LayerOrder() + _order; }

    /// Whether it takes pointers while it is lifted.
    [[nodiscard]] bool RaycastTarget() const { return _raycastTarget; }
    void SetRaycastTarget(bool isTarget);

    /// Binds it to a layer by its id: `Layout().sorting->Setup(Layer())`. Throws for an empty one.
    void Setup(const std::string& layer);
    void SetParent(Engine::Canvas* canvas);

private:
    void OnDisable() override;
    void OnDestroy() override { RemoveCanvas(); }

    [[nodiscard]] bool NeedsCanvas() const { return Enabled() && _order != 0; }
    [[nodiscard]] bool NeedsRaycaster() const { return _raycastTarget && NeedsCanvas(); }
    void UpdateCanvas();
    void RemoveCanvas();
    void UpdateRaycaster();

    int _order = 0;
    bool _raycastTarget = true;
    Engine::Handle<Engine::Canvas> _canvas;
    Engine::Handle<Engine::GraphicRaycaster> _raycaster;
    Engine::Handle<Engine::Canvas> _parent;

    REFLECT(SortingOverrider, (Engine::UIBehaviour), _order, _raycastTarget)
};

}  // namespace Infrastructure
