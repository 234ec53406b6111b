#pragma once

#include "runtime/core/Math.h"
#include "runtime/reflection/Reflect.h"

namespace Generic {

/// The size of a cell, on each axis as a share of either the place in it or the viewport.
struct ElementSizeData {
    bool useViewportWidth = false;
    float viewportFractionWidth = 1;
    float placeFractionWidth = 1;
    bool useViewportHeight = false;
    float viewportFractionHeight = 1;
    float placeFractionHeight = 1;

    [[nodiscard]] Vec2 GetElementSize(Vec2 placeSize, Vec2 viewportSize) const {
        return {useViewportWidth ? viewportSize.x * viewportFractionWidth : placeSize.x * placeFractionWidth,
                useViewportHeight ? viewportSize.y * viewportFractionHeight : placeSize.y * placeFractionHeight};
    }

    REFLECT(ElementSizeData, (), useViewportWidth, viewportFractionWidth, placeFractionWidth, useViewportHeight,
            viewportFractionHeight, placeFractionHeight)
};

struct Padding {
    float left = 0;
    float right = 0;
    float top = 0;
    float bottom = 0;

    [[nodiscard]] Vec2 LeftBottom() const { return {left, bottom}; }
    [[nodiscard]] Vec2 RightTop() const { return {right, top}; }
};

/// A padding, on each side as a share of the viewport or else of a place.
struct PaddingData {
    bool usePlaceSizeForLeft = false;
    float leftFractionPadding = 0;
    bool usePlaceSizeForRight = false;
    float rightFractionPadding = 0;
    bool usePlaceSizeForTop = false;
    float topFractionPadding = 0;
    bool usePlaceSizeForBottom = false;
    float bottomFractionPadding = 0;

    /// Leaves nothing of the viewport but its middle.
    [[nodiscard]] static constexpr PaddingData ViewportCenter() {
        return {.leftFractionPadding = 0.5f,
                .rightFractionPadding = 0.5f,
                .topFractionPadding = 0.5f,
                .bottomFractionPadding = 0.5f};
    }

    [[nodiscard]] Padding GetPadding(Vec2 placeSize, Vec2 viewportSize) const {
        return {.left = leftFractionPadding * (usePlaceSizeForLeft ? placeSize : viewportSize).x,
                .right = rightFractionPadding * (usePlaceSizeForRight ? placeSize : viewportSize).x,
                .top = topFractionPadding * (usePlaceSizeForTop ? placeSize : viewportSize).y,
                .bottom = bottomFractionPadding * (usePlaceSizeForBottom ? placeSize : viewportSize).y};
    }

    REFLECT(PaddingData, (), usePlaceSizeForLeft, leftFractionPadding, usePlaceSizeForRight, rightFractionPadding,
            usePlaceSizeForTop, topFractionPadding, usePlaceSizeForBottom, bottomFractionPadding)
};

}  // namespace Generic
