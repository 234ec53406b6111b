/*
 * Multiplies a side of the root by a coefficient for each axis and writes the results as size or
 * scale. Changed settings go through `RequestRefresh`, which tries at once; if that attempt cannot
 * apply them, `_delayedSetDirty` stays set and `Update` tries again.
 */
#include "game/legacy_ui/base/layout/RelativeRectSizeHelper.h"

namespace Generic {

void RelativeRectSizeHelper::SetupFromRoot() {
    if (!_relativeRoot) return;
    const Vec2 size = GetRectTransform().Size();
    const Vec2 lengths = RootLengths();
    // A width of 50 against a root length of 200 gives 0.25. A length of 0 cannot be divided by,
    // so that coefficient stays as it was.
    if (lengths.x != 0) _widthCoefficient = size.x / lengths.x;
    if (lengths.y != 0) _heightCoefficient = size.y / lengths.y;
}

void RelativeRectSizeHelper::Update() {
    if (_delayedSetDirty) Refresh();
}

Vec2 RelativeRectSizeHelper::RootLengths() const {
    const Vec2 root = _relativeRoot->Size();
    // With `_widthByHeight`, a root of 200 by 100 and a width coefficient of 0.5 give a width of
    // 50, not 100.
    return {_widthByHeight ? root.y : root.x, _heightByWidth ? root.x : root.y};
}

void RelativeRectSizeHelper::RequestRefresh() {
    _delayedSetDirty = true;
    Refresh();
}

void RelativeRectSizeHelper::Refresh() {
    // `_isApplying` stops a resize made by `Apply` from coming back in through
    // `OnRectSizeChanged`. Leaving here keeps a pending request pending.
    if (_isApplying || !IsActiveAndEnabled() || !_relativeRoot || _relativeRoot->GetRect() == Rect{}) return;
    _isApplying = true;
    Apply(RootLengths() * Vec2(_widthCoefficient, _heightCoefficient));
    _isApplying = _delayedSetDirty = false;
}

void RelativeRectSizeHelper::Apply(Vec2 values) const {
    Engine::RectTransform& rect = GetRectTransform();
    if (_handleScale) {
        const Vec3 scale = rect.LocalScale();
        // An axis that is not handled keeps its present scale.
        rect.SetLocalScale({_handleWidth ? values.x : scale.x, _handleHeight ? values.y : scale.y, scale.z});
        return;
    }
    if (_handleWidth) rect.SetSize(Engine::Axis::Horizontal, values.x);
    if (_handleHeight) rect.SetSize(Engine::Axis::Vertical, values.y);
}

}  // namespace Generic
