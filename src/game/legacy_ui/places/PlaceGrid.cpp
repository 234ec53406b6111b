/*
 * Computes the layout of a scrolled grid: how many cells it has, where each element lies, which
 * elements are worth showing and how far to scroll for one of them. The constructor settles the
 * sizes, and the other methods derive positions from them. Right and top alignment are handled per
 * axis by measuring from the far edge, with glm::mix choosing between the two formulas. A grid
 * without cells stays empty, and the methods that divide by its counts check for that first.
 */
#include "game/legacy_ui/places/PlaceGrid.h"

#include <cmath>

#include "corvantis/extensions/FloatMathExt.h"
#include "runtime/core/Random.h"

namespace Generic {
namespace {

/// 0 for lines that hold nothing.
int LinesFor(int count, int perLine) {
    if (perLine <= 0) return 0;
    return Corvantis::FloatMathExt::CeilToInt_Positive(static_cast<float>(count) / static_cast<float>(perLine));
}

// Gives columns, then rows. The paving type wins over fixed rows, and those win over fixed
// columns.
glm::ivec2 CountCells(const PlaceGridSettings& settings, int count) {
    if (settings.paveType == PaveType::Vertical) return {1, count};
    if (settings.paveType == PaveType::Horizontal) return {count, 1};
    if (settings.fixedRows) return {LinesFor(count, settings.rowsCount), settings.rowsCount};
    if (settings.fixedColumns) return {settings.columnsCount, LinesFor(count, settings.columnsCount)};

    // Otherwise the grid is as square as it can be, with a column added before a row. For 10
    // elements the side is 3, and 9 is too few, so there are 4 columns; 3 rows then hold 12, which
    // is enough. 13 elements need 4 by 4.
    const int side = Saturate(std::sqrt(count));
    return {side * side < count ? side + 1 : side, side * (side + 1) < count ? side + 1 : side};
}

}  // namespace

PlaceGrid::PlaceGrid(const PlaceGridSettings& settings, int elementsCount, Vec2 placeSize, Vec2 viewportSize) {
    const glm::ivec2 cellCounts = CountCells(settings, elementsCount);
    const Vec2 cellSize = settings.elementSizeData.GetElementSize(placeSize, viewportSize);
    const bool hasCells = cellCounts.x > 0 && cellCounts.y > 0 && cellSize.x > 0 && cellSize.y > 0;
    // Zero elements, zero lines or a cell without size end here, before anything is stored and
    // before the division by cellSize below.
    if (!hasCells) return;

    _settings = settings;
    _elementsCount = elementsCount;
    _cellCounts = cellCounts;
    _viewportSize = viewportSize;
    _placeSize = placeSize;
    _cellSize = cellSize;
    _padding = settings.contentPaddingData.GetPadding(placeSize, viewportSize);
    _contentSize = cellSize * Vec2(cellCounts) + _padding.LeftBottom() + _padding.RightTop();

    const glm::bvec2 isPaved(settings.paveType != PaveType::Vertical, settings.paveType != PaveType::Horizontal);
    // The viewport's size in cells, rounded up: 500 over cells of 200 gives 3. The axis on which a
    // single line does not grow gets 0.
    _cellsOnScreen = glm::mix(Vec2(0), glm::ceil(viewportSize / cellSize), isPaved);
}

// Near alignment starts at 0. Far alignment makes the far edges meet: a viewport of 500 and
// content of 1200 give -700.
Vec2 PlaceGrid::StartPosition() const {
    return glm::mix(Vec2(0), _viewportSize - _contentSize, FromFarEdge());
}

Vec2 PlaceGrid::PlacePosition(int elementIndex) const {
    if (IsEmpty()) return Vec2(0);

    const float share = static_cast<float>(elementIndex + 1) / static_cast<float>(_elementsCount);
    // The seed depends on the element's share of the count, so a place keeps its offset from call
    // to call but can shift when the count changes. Element 4 of 10 with a randomSeed of 100 gets
    // seed 50.
    Random random(static_cast<uint64_t>(Saturate(share * static_cast<float>(_settings.randomSeed))));
    const Vec2 middle = _cellSize / 2.f;
    // Half of the cell's free room, scaled by the fraction. A place of 160 in a cell of 200 with
    // fraction 1 gives 20, so its position lies between 80 and 120.
    const Vec2 reach = (_cellSize - _placeSize) * _settings.randomOffsetFraction / 2.f;
    const float x = random.Range(middle.x - reach.x, middle.x + reach.x);
    const float y = random.Range(middle.y - reach.y, middle.y + reach.y);
    return PointInCell(elementIndex, {x, y});
}

std::vector<int> PlaceGrid::VisibleElements(Vec2 contentPosition) const {
    if (IsEmpty()) return {};

    // The distance scrolled from the edge where the elements begin, without the padding, so that
    // the rest is the same for both alignments.
    const Vec2 scrolled =
        glm::mix(-contentPosition - _padding.LeftBottom(),
                 contentPosition + (_contentSize - _viewportSize) - _padding.RightTop(), FromFarEdge());
    const Vec2 start = glm::roundEven(scrolled / _cellSize);
    const Vec2 end = glm::roundEven((scrolled + _viewportSize) / _cellSize);
    // Rounding can skip a cell that is still partly in view, so one more is taken on either side.
    // With cells of 200, a viewport of 500 and 420 scrolled, start is 2 and end is 5, which gives
    // cells 1 to 5, while 2 to 4 are in view.
    const Vec2 first = glm::max(start - 1.f, 0.f);
    const Vec2 beyond = glm::min(glm::max(start + _cellsOnScreen, end + 1.f), Vec2(_cellCounts));

    std::vector<int> elements;
    for (int row = Saturate(first.y); row < Saturate(beyond.y); ++row) {
        for (int column = Saturate(first.x); column < Saturate(beyond.x); ++column) {
            // The last row may be only partly filled, so indices past the last element are
            // dropped.
            if (const int index = row * _cellCounts.x + column; index < _elementsCount) elements.push_back(index);
        }
    }
    return elements;
}

// Moves the content no further than needed to bring the cell into the padded area. With a viewport
// of 500, no padding and a cell from 600 to 800, the limits are -600 and -300: content at 0 goes
// to -300, and content at -400 stays.
Vec2 PlaceGrid::PositionShowing(int elementIndex, const PaddingData& areaPadding, Vec2 contentPosition) const {
    if (IsEmpty()) return contentPosition;

    const Padding area = areaPadding.GetPadding(_placeSize, _viewportSize);
    // Measured from the far edge, offset 0 is the cell's upper corner, so the lower one has to be
    // picked from both.
    const Vec2 cellMin = glm::min(PointInCell(elementIndex, Vec2(0)), PointInCell(elementIndex, _cellSize));
    const Vec2 onNearEdge = area.LeftBottom() - cellMin;
    const Vec2 onFarEdge = _viewportSize - area.RightTop() - (cellMin + _cellSize);

    // Neither limit goes above 0, so area padding cannot pull the first cell away from the
    // content's edge. Raising highest to at least lowest keeps the clamp valid when the cell is
    // larger than the area.
    const Vec2 lowest = glm::max(glm::min(onNearEdge, 0.f), -_contentSize);
    const Vec2 highest = glm::max(glm::min(onFarEdge, 0.f), lowest);
    return glm::clamp(contentPosition, lowest, highest);
}

glm::bvec2 PlaceGrid::FromFarEdge() const {
    return {_settings.horizontalAlignment == HorizontalAlignment::Right,
            _settings.verticalAlignment == VerticalAlignment::Top};
}

// Elements fill row by row: index 7 in 3 columns is column 1, row 2. From the far edge the same
// distance is subtracted, so with cells 200 high, content of 1200 and no padding, row 2 starts at
// 800 and runs downwards.
Vec2 PlaceGrid::PointInCell(int elementIndex, Vec2 offset) const {
    const Vec2 cell(elementIndex % _cellCounts.x, elementIndex / _cellCounts.x);
    const Vec2 distance = _cellSize * cell + offset;
    return glm::mix(_padding.LeftBottom() + distance, _contentSize - _padding.RightTop() - distance, FromFarEdge());
}

}  // namespace Generic
