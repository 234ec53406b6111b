#pragma once

#include <vector>

#include "game/legacy_ui/places/PlaceSizes.h"
#include "runtime/core/Enum.h"

namespace Generic {

/// One column, one row, or a grid.
enum class PaveType { Vertical, Horizontal, Both };
REFLECT_ENUM(PaveType, Vertical, Horizontal, Both)

/// Where the first column is.
enum class HorizontalAlignment { Left, Right };
REFLECT_ENUM(HorizontalAlignment, Left, Right)

/// Where the first row is.
enum class VerticalAlignment { Top, Bottom };
REFLECT_ENUM(VerticalAlignment, Top, Bottom)

/// How a list is paved with cells.
struct PlaceGridSettings {
    /// The elements share the seeds from 0 up to this, so a small one gives most of them the same offset.
    int randomSeed = 1;
    /// How much of the spare room in its cell a place may wander over, from 0 to 1.
    Vec2 randomOffsetFraction{0};

    PaveType paveType = PaveType::Vertical;
    /// These four are for a grid, which is otherwise as square as it can be. Fixed rows win over fixed columns.
    bool fixedRows = false;
    int rowsCount = 0;
    bool fixedColumns = false;
    int columnsCount = 0;
    HorizontalAlignment horizontalAlignment = HorizontalAlignment::Left;
    VerticalAlignment verticalAlignment = VerticalAlignment::Top;

    ElementSizeData elementSizeData;
    /// Around the cells.
    PaddingData contentPaddingData;

    REFLECT(PlaceGridSettings, (), randomSeed, randomOffsetFraction, paveType, fixedRows, rowsCount, fixedColumns,
            columnsCount, horizontalAlignment, verticalAlignment, elementSizeData, contentPaddingData)
};

/// The geometry of a scrolling list with a cell for each element, filled row by row.
///
/// A place's position runs from the content's lower left corner to its centre, and the content's position from the
/// viewport's lower left corner to its own.
class PlaceGrid {
public:
    PlaceGrid() = default;
    /// It is empty without elements, and with settings that leave no cell to put one in.
    PlaceGrid(const PlaceGridSettings& settings, int elementsCount, Vec2 placeSize, Vec2 viewportSize);

    [[nodiscard]] bool IsEmpty() const { return _elementsCount == 0; }
    /// Columns and rows.
    [[nodiscard]] glm::ivec2 CellCounts() const { return _cellCounts; }
    [[nodiscard]] Vec2 PlaceSize() const { return _placeSize; }
    /// With its padding.
    [[nodiscard]] Vec2 ContentSize() const { return _contentSize; }
    /// The content's position before any scrolling.
    [[nodiscard]] Vec2 StartPosition() const;

    /// Always the same for one element, count and seed. Zero in an empty grid.
    [[nodiscard]] Vec2 PlacePosition(int elementIndex) const;
    /// The elements in or next to the viewport, in order.
    [[nodiscard]] std::vector<int> VisibleElements(Vec2 contentPosition) const;
    /// The nearest content position that has the element's cell inside the viewport less `areaPadding`. A cell too
    /// large for that gets its left or bottom edge on the area's.
    [[nodiscard]] Vec2 PositionShowing(int elementIndex, const PaddingData& areaPadding, Vec2 contentPosition) const;

private:
    /// The axes on which the cells are counted from the right or the top.
    [[nodiscard]] glm::bvec2 FromFarEdge() const;
    /// The position of a point of an element's cell, given from the cell's corner that is nearest to the first cell.
    [[nodiscard]] Vec2 PointInCell(int elementIndex, Vec2 offset) const;

    PlaceGridSettings _settings;
    int _elementsCount = 0;
    glm::ivec2 _cellCounts{0};
    /// 0 on an axis that is not paved.
    Vec2 _cellsOnScreen{0};
    Vec2 _viewportSize{0};
    Vec2 _placeSize{0};
    Vec2 _cellSize{0};
    Vec2 _contentSize{0};
    Padding _padding;
};

}  // namespace Generic
