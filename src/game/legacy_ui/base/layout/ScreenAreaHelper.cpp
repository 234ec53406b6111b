/*
 * Fits a rect to an area in screen pixels that the subclass chooses. Setup first pins the rect to
 * its parent's lower left corner, then measures where that corner lies on the screen, and finally
 * offsets and sizes the rect from there.
 */
#include "game/legacy_ui/base/layout/ScreenAreaHelper.h"

#include "engine/platform/Screen.h"
#include "game/legacy_ui/base/layout/UiExt.h"
#include "generic/events/EngineEventHandler.h"
#include "infrastructure/cameras/CanvasCamera.h"

namespace Generic {

using namespace Engine;
using Infrastructure::CanvasCamera;

void ScreenAreaHelper::OnEnable() {
    _subscriptions += CanvasCamera::OnCameraInitializedLate([this](Camera&) { Setup(); });
    _subscriptions += EngineEventHandler::ResolutionChangedEvent().SubscribeScoped({this, &ScreenAreaHelper::Setup});
    _subscriptions += Screen::SafeAreaChanged().Subscribe(this, &ScreenAreaHelper::Setup);
}

void ScreenAreaHelper::Setup() {
    const CanvasCamera* camera = Corvantis::ServiceLocator<CanvasCamera>::Instance();
    if (!camera) return;

    RectTransform& rect = GetRectTransform();
    rect.SetPivot(Vec2(0));
    UiExt::SetAnchorPosition(rect, Vec2(0), 0.f);
    // Read before the rect is moved: with pivot, anchors and offset all zero, its origin is the
    // parent's corner.
    const Vec2 corner = rect.LocalToScreen(Vec2(0));

    const Rect area = Area(camera->GetCamera().PixelSize(), corner);
    // An area starting at (0, 0) under a corner at (100, 50) gives an offset of (-100, -50).
    rect.SetAnchoredPosition(area.Min() - corner);
    rect.SetSizeDelta(area.Size());
}

Rect FullSafeAreaHelper::Area(Vec2, Vec2) const {
    return Screen::SafeArea();
}

Rect FullScreenAreaHelper::Area(Vec2 screenSize, Vec2 corner) const {
    return Rect::FromMinMax({0, onlyTop ? corner.y : 0}, screenSize);
}

}  // namespace Generic
