#pragma once

#include "runtime/core/Enum.h"
#include "runtime/core/Math.h"

namespace Engine {

class Batch2D;
struct Paint;
struct TextureRegion;

/// Where a partly filled image starts. The round ones start at the top.
enum class FillOrigin { Left, Right, Bottom, Top, Clockwise, CounterClockwise };
REFLECT_ENUM(FillOrigin, Left, Right, Bottom, Top, Clockwise, CounterClockwise)

/// The part of an image that shows.
struct Fill {
    FillOrigin origin = FillOrigin::Left;
    float amount = 1;

    [[nodiscard]] bool IsSector() const { return origin >= FillOrigin::Clockwise && amount < 1; }
    /// The filled part of a rect; all of it for a round fill.
    [[nodiscard]] Rect PartOf(const Rect& rect) const;

    /// Draws the filled part of `region`, as if all of that lay over `rect`. A sector keeps to corners of that radius.
    void Draw(Batch2D& batch, const Rect& rect, float radius, const Paint& paint, const TextureRegion& region) const;
};

}  // namespace Engine
