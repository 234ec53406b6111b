#pragma once

#include "engine/ui/layout/LayoutGroup.h"

namespace Engine {

/// Puts its children in equal cells, row by row. A last row that is not full starts at the left.
class GridLayoutGroup final : public LayoutGroup {
public:
    GridLayoutGroup() : LayoutGroup(Alignment::Top) {}

    /// With a width of 0 the columns share the group's width.
    [[nodiscard]] Vec2 CellSize() const { return _cellSize; }
    void SetCellSize(Vec2 size) { SetLayoutProperty(_cellSize, size); }
    [[nodiscard]] Vec2 Spacing() const { return _spacing; }
    void SetSpacing(Vec2 spacing) { SetLayoutProperty(_spacing, spacing); }
    /// 0 for as many as fit.
    [[nodiscard]] int Columns() const { return _columns; }
    void SetColumns(int columns) { SetLayoutProperty(_columns, columns); }

    void CalculateLayoutInputHorizontal() override;
    void CalculateLayoutInputVertical() override;
    void SetLayoutHorizontal() override { Arrange(Axis::Horizontal); }
    void SetLayoutVertical() override { Arrange(Axis::Vertical); }

private:
    [[nodiscard]] int ColumnCount() const;
    [[nodiscard]] int RowCount(int childCount) const;
    [[nodiscard]] float CellLength(Axis axis) const;
    /// The length of `count` cells with the gaps between them.
    [[nodiscard]] float Span(Axis axis, int count, float cell) const;
    void Arrange(Axis axis);

    Vec2 _cellSize{100};
    Vec2 _spacing{0};
    int _columns = 0;

    REFLECT(GridLayoutGroup, (LayoutGroup), _cellSize, _spacing, _columns)
};

}  // namespace Engine
