/*
 * Places the active children by walking an angle round the ellipse in equal steps. `Arrange` does
 * this at once on enabling, on a resolution change and on most resizes, while `SetDirty` leaves it
 * to the next `Update`, which merges several requests into one pass.
 */
#include "game/legacy_ui/base/layout/CircleLayout.h"

#include "corvantis/extensions/FloatMathExt.h"
#include "game/legacy_ui/base/layout/UiExt.h"
#include "generic/events/EngineEventHandler.h"

namespace Generic {

using namespace Engine;

namespace {

constexpr float FULL_TURN = 6.283186f;

void PlaceOnEllipse(RectTransform& element, float angle, Vec2 size) {
    // Moves cosine and sine from the range -1 to 1 into anchors from 0 to 1: an angle of 0 gives
    // (1, 0.5), the middle of the right side.
    UiExt::SetAnchorPosition(element, (Vec2(std::cos(angle), std::sin(angle)) + 1.f) / 2.f, size);
    const auto* settings = element.GetComponent<CircleLayoutElement>();
    if (settings && settings->rotateTowardCircleCenter) element.SetAngle(Corvantis::FloatMathExt::ToDeg(angle));
}

}  // namespace

void CircleLayout::OnRectSizeChanged() {
    const Transform* parent = GetTransform().Parent();
    if (!parent || !parent->GetComponent<ILayoutGroup>()) Arrange();
}

void CircleLayout::OnEnable() {
    _resolutionChanges = EngineEventHandler::ResolutionChangedEvent().SubscribeScoped({this, &CircleLayout::Arrange});
    Arrange();
}

void CircleLayout::OnDisable() {
    _resolutionChanges.Dispose();
    MarkLayoutForRebuild();
}

void CircleLayout::Update() {
    // The flag is cleared before arranging, so a request made during `Arrange` leads to another
    // pass and is not lost.
    if (std::exchange(_delayedUpdate, false)) Arrange();
}

Vec2 CircleLayout::ElementSize() const {
    if (!anchorSize) return contentSize;
    // With `WidthControlsHeight` and a ratio of 1, a root of 200 by 100 counts as 200 by 200, so
    // shares of 0.1 give 20 by 20.
    return WithAspectRatio(anchorRoot->Size(), rootAspectRatio, rootRatio) * anchoredContentSize;
}

void CircleLayout::Arrange() {
    if (!IsActiveAndEnabled() || (anchorSize && !anchorRoot)) return;
    std::vector<RectTransform*> elements = GetRectTransform().ActiveChildren();
    if (elements.empty()) return;
    if (!firstToLastOrder) std::ranges::reverse(elements);

    const Vec2 size = ElementSize();
    // Four children stand a quarter turn apart. Angles grow counter-clockwise, hence the negative
    // step for clockwise; the check for no children above keeps the divisor from being 0.
    const float step = (clockwise ? -FULL_TURN : FULL_TURN) / static_cast<float>(elements.size());
    float angle = overrideForEven && elements.size() % 2 == 0 ? evenInitialRad : initialRad;
    for (RectTransform* element : elements) {
        PlaceOnEllipse(*element, angle, size);
        angle += step;
    }
}

}  // namespace Generic
