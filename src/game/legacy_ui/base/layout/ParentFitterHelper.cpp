/*
 * Fits a rect to its parent by multiplying both its sides by one factor. `Refresh` checks that
 * fitting applies and guards against re-entry, and `Fit` stretches the rect, measures it and then
 * corrects its size.
 */
#include "game/legacy_ui/base/layout/ParentFitterHelper.h"

#include "engine/ui/core/Canvas.h"

namespace Generic {

using namespace Engine;

namespace {

/// 1 where there is nothing to go by, or nothing worth changing.
float Ratio(float parentLength, float length) {
    // A length of 0 on either side gives zero, infinity or NaN, none of which is a normal number,
    // so that side asks for no change.
    const float ratio = parentLength / length;
    return std::isnormal(ratio) && std::abs(ratio - 1) >= 1e-7f ? ratio : 1;
}

}  // namespace

void ParentFitterHelper::SetFitMode(FitModeType mode) {
    if (std::exchange(_fitMode, mode) != mode) Refresh();
}

bool ParentFitterHelper::IsComponentValidOnObject() const {
    const auto* canvas = GetComponent<Canvas>();
    return !canvas || !canvas->IsRootCanvas() || canvas->Mode() == CanvasMode::World;
}

void ParentFitterHelper::Start() {
    if (!IsComponentValidOnObject() || !IsAspectModeValid()) SetEnabled(false);
}

void ParentFitterHelper::Refresh() {
    if (_isFitting || _fitMode == FitModeType::None || !IsActiveAndEnabled()) return;
    if (!IsComponentValidOnObject() || !IsAspectModeValid()) return;
    // The changes made in `Fit` can raise `OnRectSizeChanged`, which calls `Refresh` again; the
    // flag ends that inner call.
    _isFitting = true;
    Fit();
    _isFitting = false;
}

void ParentFitterHelper::Fit() const {
    RectTransform& rect = GetRectTransform();
    // Stretching has to come before measuring, as the size delta set below counts from the
    // parent's full size.
    rect.SetAnchors(Vec2(0), Vec2(1));
    rect.SetAnchoredPosition(Vec2(0));

    const Vec2 room = rect.ParentRect() ? glm::abs(rect.ParentRect()->Size()) : Vec2(0);
    const Vec2 size = glm::abs(rect.Size());
    const float byWidth = Ratio(room.x, size.x);
    const float byHeight = Ratio(room.y, size.y);
    const float factor =
        _fitMode == FitModeType::FitInParent ? std::min(byWidth, byHeight) : std::max(byWidth, byHeight);
    // The delta is what the rect has beyond its parent. In a room of 200 by 100, a rect of 100 by
    // 100 has ratios of 2 and 1: fitting takes 1 and changes nothing, while covering takes 2 and
    // sets a delta of (0, 100), which makes it 200 by 200.
    if (factor != 1) rect.SetSizeDelta(factor * size - room);
}

}  // namespace Generic
