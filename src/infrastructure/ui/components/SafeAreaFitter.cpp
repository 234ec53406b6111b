/*
 * Turns the screen's safe area into anchors for a rect, as fractions of the screen size. The area
 * last fitted is remembered, and each update compares it with the current one, so the anchors are
 * only rewritten on a change. Resetting that memory forces a fit on the next update.
 */
#include "infrastructure/ui/components/SafeAreaFitter.h"

#include "engine/platform/Screen.h"

namespace Infrastructure {

using namespace Engine;

void SafeAreaFitter::OnEnable() {
    Fit();
    // The screen may not have settled yet.
    _lastSafeArea.reset();
}

void SafeAreaFitter::OnDisable() {
    Stretch(Vec2(0), Vec2(1));
    _lastSafeArea.reset();
    LayoutRebuilder::MarkLayoutForRebuild(Target());
}

void SafeAreaFitter::Update() {
    // An empty optional differs from any area, so this also fits after a reset.
    if (_lastSafeArea != Screen::SafeArea()) Fit();
}

void SafeAreaFitter::Fit() {
    // A size change can arrive while it is disabled; fitting then would undo the stretch made by
    // `OnDisable`.
    if (!IsActiveAndEnabled()) return;
    _lastSafeArea = Screen::SafeArea();
    const auto [anchorMin, anchorMax] = AnchorsFor(*_lastSafeArea, Screen::Size());
    Stretch(anchorMin, anchorMax);
}

std::pair<Vec2, Vec2> SafeAreaFitter::AnchorsFor(const Rect& safeArea, Vec2 screenSize) const {
    const Vec2 lowFactors(FactorOf(EdgeFlags::Left, _leftEdgesFactor), FactorOf(EdgeFlags::Bottom, _bottomEdgesFactor));
    const Vec2 highFactors(FactorOf(EdgeFlags::Right, _rightEdgesFactor), FactorOf(EdgeFlags::Top, _topEdgesFactor));
    Vec2 lowInset = lowFactors * safeArea.Min() / screenSize;
    Vec2 highInset = highFactors * (1.f - safeArea.Max() / screenSize);

    // The factors are already applied here, so with symmetry even an edge that is switched off
    // takes the inset of its opposite. A safe area from 100 to 1800 on a height of 2000 gives
    // insets of 0.05 and 0.1, and with symmetry anchors of 0.1 and 0.9.
    const Vec2 largerInset = glm::max(lowInset, highInset);
    if (_horizontalSymmetry) lowInset.x = highInset.x = largerInset.x;
    if (_verticalSymmetry) lowInset.y = highInset.y = largerInset.y;
    return {lowInset, 1.f - highInset};
}

float SafeAreaFitter::FactorOf(EdgeFlags edge, float factor) const {
    return (static_cast<int>(_adjustEdges) & static_cast<int>(edge)) != 0 ? factor : 0;
}

void SafeAreaFitter::Stretch(Vec2 anchorMin, Vec2 anchorMax) const {
    Target().SetAnchors(anchorMin, anchorMax);
    // With zero offsets the rect coincides with its anchors.
    Target().SetOffsets(Vec2(0), Vec2(0));
}

}  // namespace Infrastructure
