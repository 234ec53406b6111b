/*
 * Spreads the children of a layout group around the ellipse inscribed in its rect. Enabling and
 * both layout input passes run the same placement, which walks the children in order and adds up
 * an angle. The step between neighbours is either an even share of the turn or worked out from the
 * child's own size.
 */
#include "infrastructure/ui/components/RadialLayoutGroup.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "runtime/core/Text.h"

namespace Infrastructure {

using namespace Engine;

namespace {

float LongerSide(const RectTransform& rect) {
    return std::max(rect.Size().x, rect.Size().y);
}

}  // namespace

std::string RadialLayoutGroup::DisplayRad(float value) {
    return Text::Format("{0:F2} rad", value);
}

void RadialLayoutGroup::OnEnable() {
    LayoutGroup::OnEnable();
    PlaceChildren();
}

float RadialLayoutGroup::StepOf(const RectTransform& child, float count) const {
    if (equalSpacing) return 2 * std::numbers::pi_v<float> / count;

    const float diameter = LongerSide(GetRectTransform());
    // A chord c in a circle of diameter d spans 2 * asin(c / d): a child of 50 in a rect of 100
    // takes pi / 3, so six go round. The clamp keeps asin defined for a child longer than the
    // diameter.
    return diameter == 0 ? 0 : 2 * std::asin(std::clamp((LongerSide(child) + spacing) / diameter, -1.f, 1.f));
}

void RadialLayoutGroup::PlaceChildren() const {
    std::vector<RectTransform*> children = LayoutChildren();
    if (clockwise) std::ranges::reverse(children);

    const auto count = static_cast<float>(children.size());
    const float direction = alignment == RadialLayoutGroupAlignment::Bottom ? 1 : -1;
    // With three equal steps and a factor of 1, `Middle` puts the children at plus one step, 0 and
    // minus one step from the start angle.
    const float leadInSteps = alignment == RadialLayoutGroupAlignment::Middle ? (count - 1) / 2 : 0;
    const Vec2 size = GetRectTransform().Size();

    float runningAngle = startAngle;
    for (RectTransform* child : children) {
        const float step = StepOf(*child, count) + angleSpacing;
        if (child != children.front()) runningAngle += direction * step * spacingFactor;
        const float angle = runningAngle + step * leadInSteps;
        const Vec2 outwards(std::cos(angle), std::sin(angle));

        // The anchors first: changing them would move it.
        child->SetPivot(Vec2(0.5f));
        child->SetAnchors(Vec2(0.5f), Vec2(0.5f));
        child->SetLocalPosition({outwards * padding + size * outwards * 0.5f, 0});
    }
}

}  // namespace Infrastructure
