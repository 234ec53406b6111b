/*
 * Picks the width or the height of each pair by axis and reports a negative one as no value, while
 * 0 remains a real request.
 */
#include "engine/ui/layout/LayoutElement.h"

namespace Engine {

LayoutSize LayoutElement::GetLayoutSize(Axis axis) const {
    const auto pick = [axis](float width, float height) {
        const float value = Along(Vec2(width, height), axis);
        return value < 0 ? std::nullopt : std::optional(value);
    };
    return {pick(_minWidth, _minHeight), pick(_preferredWidth, _preferredHeight),
            pick(_flexibleWidth, _flexibleHeight)};
}

}  // namespace Engine
