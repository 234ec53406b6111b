/*
 * Fits a root canvas to the screen. Awake registers the canvas and subscribes to changes of the
 * screen; these, a new mode and a new parent run the fitting again. Nested canvases and those in
 * the world keep the rect they have.
 */
#include "engine/ui/core/Canvas.h"

#include "engine/platform/Screen.h"
#include "engine/ui/core/Canvases.h"
#include "engine/ui/core/DesignFrame.h"

namespace Engine {

void Canvas::SetMode(CanvasMode mode) {
    _mode = mode;
    FitToScreen();
}

// The search starts at the parent, so that a canvas does not find itself.
const Canvas& Canvas::RootCanvas() const {
    const Transform* parent = GetTransform().Parent();
    const Canvas* above = parent ? parent->GetComponentInParent<Canvas>() : nullptr;
    return above ? above->RootCanvas() : *this;
}

void Canvas::Awake() {
    UIBehaviour::Awake();
    Canvases::Register(*this);
    _resizes += Screen::Resized().Subscribe({Guard(), [this](IVec2) { FitToScreen(); }});
    _resizes += Screen::SafeAreaChanged().Subscribe({Guard(), [this] { FitToScreen(); }});
    FitToScreen();
}

void Canvas::FitToScreen() {
    if (_mode == CanvasMode::World || !IsRootCanvas()) return;

    RectTransform& rect = GetRectTransform();
    // With the pivot in the middle, the position is the centre: (960, 540) on a screen of 1920 by
    // 1080.
    rect.SetPivot(Vec2(0.5f));
    if (_mode == CanvasMode::Scaled) {
        const Rect area = Screen::SafeArea();
        rect.SetPosition(Vec3(area.Center(), 0));
        return DesignFrame::Fit(rect, area.Size());
    }
    const Vec2 screen = Screen::Size();
    rect.SetPosition(Vec3(screen / 2.f, 0));
    // Clears a scale left from the scaled mode, so ScaleFactor gives 1.
    rect.SetLocalScale(Vec3(1));
    rect.SetSize(screen);
}

}  // namespace Engine
