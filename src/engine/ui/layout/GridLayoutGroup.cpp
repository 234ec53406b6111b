/*
 * Reports the room that equal cells need, then places each child by its index. Unless the columns
 * are fixed, their number comes from the group's present width, so the width must be settled
 * before the rows are counted for the height.
 */
#include "engine/ui/layout/GridLayoutGroup.h"

#include <algorithm>

#include "runtime/core/Convert.h"

namespace Engine {

void GridLayoutGroup::CalculateLayoutInputHorizontal() {
    // With free columns the group prefers one row of all its children, but accepts a single column
    // as its minimum.
    const int widest = _columns > 0 ? _columns : CountOf(LayoutChildren());
    SetLayoutInput(Axis::Horizontal, Span(Axis::Horizontal, std::max(_columns, 1), _cellSize.x),
                   Span(Axis::Horizontal, widest, _cellSize.x));
}

void GridLayoutGroup::CalculateLayoutInputVertical() {
    const float height = Span(Axis::Vertical, RowCount(CountOf(LayoutChildren())), _cellSize.y);
    SetLayoutInput(Axis::Vertical, height, height);
}

int GridLayoutGroup::ColumnCount() const {
    if (_columns > 0) return _columns;
    constexpr float ROUNDING = 0.001f;
    const float pitch = _cellSize.x + _spacing.x;
    if (_cellSize.x <= 0 || pitch <= 0) return 1;
    // One spacing is added because the last cell has no gap after it: cells of 100 with gaps of 10
    // in a width of 320 give 330 / 110 = 3. `ROUNDING` saves a column whose quotient falls just
    // short of a whole number.
    return std::max(Saturate((InnerSize(Axis::Horizontal) + _spacing.x) / pitch + ROUNDING), 1);
}

int GridLayoutGroup::RowCount(int childCount) const {
    // Rounds up: 7 children in 3 columns give 6 / 3 + 1 = 3 rows. No children need their own case,
    // as the division would give one row.
    return childCount == 0 ? 0 : (childCount - 1) / ColumnCount() + 1;
}

float GridLayoutGroup::CellLength(Axis axis) const {
    if (axis == Axis::Vertical || _cellSize.x > 0) return Along(_cellSize, axis);
    // The gaps come off first: 3 columns with gaps of 10 in 320 leave 300, so 100 each.
    return std::max(InnerSize(axis) - Span(axis, ColumnCount(), 0), 0.f) / static_cast<float>(ColumnCount());
}

float GridLayoutGroup::Span(Axis axis, int count, float cell) const {
    const float gap = Along(_spacing, axis);
    return count == 0 ? 0 : static_cast<float>(count) * (cell + gap) - gap;
}

void GridLayoutGroup::Arrange(Axis axis) {
    const std::vector<RectTransform*> children = LayoutChildren();
    const int count = CountOf(children);
    const int columns = ColumnCount();
    const bool isHorizontal = axis == Axis::Horizontal;
    const float cell = CellLength(axis);
    // A few children are aligned as the block that they fill, not as all the columns that would
    // fit.
    const int usedColumns = _columns > 0 ? columns : std::min(columns, count);
    const float start = StartOffset(axis, Span(axis, isHorizontal ? usedColumns : RowCount(count), cell));

    for (int i = 0; i < count; ++i) {
        const auto place = static_cast<float>(isHorizontal ? i % columns : i / columns);
        children[i]->SetInsetAndSize(axis, start + place * (cell + Along(_spacing, axis)), cell);
    }
}

}  // namespace Engine
