#pragma once

#include "engine/ui/core/RectTransform.h"

namespace Generic::UiExt {

/// Puts the rect's pivot at a point of its parent, given in shares of that.
void SetAnchorPosition(Engine::RectTransform& rect, Vec2 anchor, Vec2 size);
inline void SetAnchorPosition(Engine::RectTransform& rect, Vec2 anchor) {
    SetAnchorPosition(rect, anchor, rect.Size());
}
inline void SetAnchorPosition(Engine::RectTransform& rect, Vec2 anchor, float size) {
    SetAnchorPosition(rect, anchor, Vec2(size));
}
inline void SetAnchorPosition(Engine::RectTransform& rect, Vec2 anchor, float width, float height) {
    SetAnchorPosition(rect, anchor, {width, height});
}

void SetLocalPositionZ(Engine::RectTransform& rect, float z);

}  // namespace Generic::UiExt
