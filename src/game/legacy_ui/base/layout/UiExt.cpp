/*
 * Small setters for placing a rect within its parent.
 */
#include "game/legacy_ui/base/layout/UiExt.h"

namespace Generic::UiExt {

void SetAnchorPosition(Engine::RectTransform& rect, Vec2 anchor, Vec2 size) {
    // With both anchors at one point, the size delta is the whole size.
    rect.SetAnchors(anchor, anchor);
    rect.SetAnchoredPosition(Vec2(0));
    rect.SetSizeDelta(size);
}

void SetLocalPositionZ(Engine::RectTransform& rect, float z) {
    rect.SetLocalPosition(Vec3(Vec2(rect.LocalPosition()), z));
}

}  // namespace Generic::UiExt
