#pragma once

#include "engine/ui/core/UIBehaviour.h"
#include "runtime/core/Event.h"

namespace Engine {

class Camera;

enum class CanvasMode {
    /// On the screen's safe area, in the units of the design: see `DesignFrame`.
    Scaled,
    /// On the whole screen, one unit to the pixel.
    Pixels,
    /// Where its transform puts it in the scene, as a camera sees it: for bars and captions that face the camera.
    /// It is drawn over the scene and under the other canvases, and takes no pointers.
    World,
};
REFLECT_ENUM(CanvasMode, Scaled, Pixels, World)

/// Shows the graphics below it, depth first, over what the cameras drew. A canvas with none above it is a root, and
/// fits its own rect to the screen, a scaled one to its safe area. A nested one matters only with override sorting: it
/// then has a place of its own in the order, is free of the masks above it, and takes pointers only if it has a
/// `GraphicRaycaster`.
class Canvas final : public UIBehaviour {
public:
    [[nodiscard]] CanvasMode Mode() const { return _mode; }
    void SetMode(CanvasMode mode);

    /// Higher is drawn later and hit first.
    [[nodiscard]] int SortingOrder() const { return _sortingOrder; }
    void SetSortingOrder(int order) { _sortingOrder = order; }
    [[nodiscard]] bool OverrideSorting() const { return _overrideSorting; }
    void SetOverrideSorting(bool overrides) { _overrideSorting = overrides; }

    /// What a canvas in the world is seen through; the main camera unless set. One on the screen needs none.
    [[nodiscard]] const Handle<Camera>& WorldCamera() const { return _worldCamera; }
    void SetWorldCamera(const Handle<Camera>& camera) { _worldCamera = camera; }
    /// Whether a canvas in the world stands square to that camera, however its object is turned.
    [[nodiscard]] bool FacesCamera() const { return _facesCamera; }

    [[nodiscard]] bool IsRootCanvas() const { return &RootCanvas() == this; }
    [[nodiscard]] const Canvas& RootCanvas() const;
    /// Pixels to the unit.
    [[nodiscard]] float ScaleFactor() const { return RootCanvas().GetTransform().LocalScale().x; }

    void OnTransformParentChanged() override { FitToScreen(); }

private:
    void Awake() override;
    void FitToScreen();

    CanvasMode _mode = CanvasMode::Scaled;
    int _sortingOrder = 0;
    bool _overrideSorting = false;
    Handle<Camera> _worldCamera;
    bool _facesCamera = false;
    Subscriptions _resizes;

    REFLECT(Canvas, (UIBehaviour), _mode, _sortingOrder, _overrideSorting, _worldCamera, _facesCamera)
};

/// Lets the canvas on its object take pointers. A root canvas takes them without one; disable one to stop that.
class GraphicRaycaster final : public UIBehaviour {
    REFLECT(GraphicRaycaster, (UIBehaviour))
};

}  // namespace Engine
