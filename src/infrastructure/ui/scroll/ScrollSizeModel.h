#pragma once

#include <vector>

#include "runtime/core/Convert.h"

namespace Infrastructure {

/// The length of every cell of a list, placed or not, along the scroll axis. A size includes the gap in front of its
/// cell; the paddings are not counted.
class ScrollSizeModel {
public:
    [[nodiscard]] int Count() const { return CountOf(_sizes); }
    [[nodiscard]] float Size(int cellIndex) const { return At(_sizes, cellIndex); }
    /// Where the cell ends.
    [[nodiscard]] float Offset(int cellIndex) const { return At(_offsets, cellIndex); }
    [[nodiscard]] float Length() const { return _offsets.empty() ? 0 : _offsets.back(); }

    /// The first cell that ends at or beyond `position` when `lead` comes before them all; else the last, or 0.
    [[nodiscard]] int IndexAt(float position, float lead) const;

    void Clear();
    void Append(float size);
    /// Appends the first `count` cells again, `times` over, with `gap` in front of each pass.
    void AppendPasses(int times, int count, float gap);

private:
    std::vector<float> _sizes;
    std::vector<float> _offsets;
};

}  // namespace Infrastructure
