/*
 * Keeps cells placed for a window of cell indexes and recycles those outside it. RefreshActive
 * compares the window at the present position with the stored one; if they differ,
 * ResetVisibleCells recycles, has the delegate fill new cells and sizes the padders to stand for
 * the rest. Cells come from GetCell, which draws on the list that RecycleCell fills. The active
 * cells must stay in ascending order without holes, because new ones are only added at the two
 * ends.
 */
#include <algorithm>

#include "engine/ui/layout/LayoutElement.h"
#include "engine/ui/layout/LinearLayoutGroup.h"
#include "generic/scene/TransformExt.h"
#include "infrastructure/ui/scroll/UIScrollLayout.h"
#include "infrastructure/ui/widgets/UIFactory.h"

using namespace Engine;

namespace Infrastructure {
namespace {

void SetLength(LayoutElement& element, Axis axis, float length) {
    // The preferred length too, or the size that the template's rect was given would win over a shorter item.
    if (axis == Axis::Vertical) {
        element.SetMinHeight(length);
        element.SetPreferredHeight(length);
    } else {
        element.SetMinWidth(length);
        element.SetPreferredWidth(length);
    }
}

void SetPadder(LayoutElement& padder, Axis axis, float length) {
    SetLength(padder, axis, length);
    // An active padder of no length would still get a gap from the layout group.
    padder.GetSceneObject().SetActive(length > 0);
}

void DestroyCells(std::vector<Handle<UIScrollItemLayout>>& cells) {
    // The list is emptied first, so anything that runs during the destruction finds no dying cells
    // in it.
    for (const auto& cell : std::exchange(cells, {})) {
        if (cell) DestroyImmediate(cell->GetSceneObject());
    }
}

}  // namespace

void UIScrollLayout::RefreshActive() {
    // The jump comes first because it can move the position that the window is worked out from.
    if (_loop && !_ignoreLoopJump) TryLoopJump();
    if (CalculateWindow() != _window) ResetVisibleCells();
}

// Ten cells of 100 without gaps or padding, at position 250 in a viewport of 300, give cells 2 to
// 5, both included.
UIScrollLayout::Window UIScrollLayout::CalculateWindow() const {
    return {GetCellIndexAtPosition(_scrollPosition - _lookAheadBefore),
            GetCellIndexAtPosition(_scrollPosition + ViewportSize() + _lookAheadAfter)};
}

void UIScrollLayout::ResetVisibleCells() {
    const Window window = CalculateWindow();
    const auto isOutside = [window](const auto& cell) {
        return cell->CellIndex() < window.start || cell->CellIndex() > window.end;
    };
    // Searched anew each time: the handlers of a recycled cell may change the list.
    for (auto cell = std::ranges::find_if(_activeCells, isOutside); cell != _activeCells.end();
         cell = std::ranges::find_if(_activeCells, isOutside)) {
        // Recycling before adding lets GetCell hand the same cells out again below.
        RecycleCell(**cell);
    }

    // Outwards from the cells that stay.
    const int firstKept = _activeCells.empty() ? window.start : _activeCells.front()->CellIndex();
    // If cells 4 and 5 stay and the window is 4 to 7, only 6 and 7 are added. If none stays, these
    // values make the second loop fill the whole window in ascending order.
    const int lastKept = _activeCells.empty() ? window.start - 1 : _activeCells.back()->CellIndex();
    for (int i = firstKept - 1; i >= window.start; --i) AddCell(i, ListPositionEnum::First);
    for (int i = lastKept + 1; i <= window.end; ++i) AddCell(i, ListPositionEnum::Last);

    // SetPadders reads the stored window, so it has to be set first.
    _window = window;
    SetPadders();
}

void UIScrollLayout::AddCell(int cellIndex, ListPositionEnum listPosition) {
    // An empty list still has the window 0 to 0, but no cell to place there.
    if (NumberOfItems() == 0 || cellIndex >= _cellSizes.Count()) return;

    const int dataIndex = ToDataIndex(cellIndex);
    // The layout group puts the gap in itself, so it is taken off the stored size: 110 becomes
    // 100.
    const float length = _cellSizes.Size(cellIndex) - (cellIndex > 0 ? _layoutGroup->Spacing() : 0);
    UIScrollItemLayout& cell = _delegate->GetCell(*this, dataIndex, cellIndex);
    cell._cellIndex = cellIndex;
    cell._dataIndex = dataIndex;
    cell._active = true;

    Transform& transform = cell.GetTransform();
    transform.SetParent(_container, false);
    transform.SetLocalScale(Vec3(1));
    SetLength(cell.GetSceneObject().GetOrAddComponent<LayoutElement>(), ScrollAxis(), length);

    const bool isFirst = listPosition == ListPositionEnum::First;
    _activeCells.insert(isFirst ? _activeCells.begin() : _activeCells.end(), cell);
    // Index 1 comes right after the first padder. The child count already includes this cell, so
    // two less than it is the place just before the last padder.
    transform.SetSiblingIndex(isFirst ? 1 : _container->ChildCount() - 2);
    cellVisibilityChanged.TryInvoke(cell);
}

void UIScrollLayout::RecycleCell(UIScrollItemLayout& cell) {
    // This handler still sees the cell's indexes; the one at the end finds them cleared and the
    // cell inactive.
    cellWillRecycled.TryInvoke(cell);
    std::erase(_activeCells, Handle(&cell));
    _recycledCells.emplace_back(cell);
    cell._active = false;
    cell._cellIndex = 0;
    cell._dataIndex = 0;
    cellVisibilityChanged.TryInvoke(cell);
}

void UIScrollLayout::RecycleAllCells() {
    while (!_activeCells.empty()) RecycleCell(*_activeCells.front());
    _window = {};
}

void UIScrollLayout::SetPadders() const {
    // The padders keep their lengths when there are no items or the window reaches past the
    // measured cells.
    if (NumberOfItems() == 0 || _window.end >= _cellSizes.Count()) return;
    // This is where the previous cell ends: for sizes 100, 110 and 110 and a window from cell 2,
    // 320 - 110 = 210. The layout group adds the gap after it.
    SetPadder(*_firstPadder, ScrollAxis(), _cellSizes.Offset(_window.start) - _cellSizes.Size(_window.start));
    SetPadder(*_lastPadder, ScrollAxis(), _cellSizes.Length() - _cellSizes.Offset(_window.end));
}

UIScrollItemLayout& UIScrollLayout::GetCell(const UIScrollItemLayout& cellTemplate) {
    const auto recycled = std::ranges::find_if(
        _recycledCells, [&](const auto& cell) { return cell->cellIdentifier == cellTemplate.cellIdentifier; });
    if (recycled != _recycledCells.end()) {
        UIScrollItemLayout& cell = **recycled;
        // Taken off the list before the handler runs, so a nested GetCell cannot hand out the same
        // cell.
        _recycledCells.erase(recycled);
        cellReused.TryInvoke(*this, cell);
        return cell;
    }

    UIScrollItemLayout& cell = UIFactory::CreateLayout(cellTemplate, _container.Get(), "[ScrollItem] ");
    Generic::TransformExt::Reset(cell.GetTransform());
    cell._instanceIndex = _incrementer.Get();
    cellInstantiated.TryInvoke(*this, cell);
    return cell;
}

UIScrollItemLayout* UIScrollLayout::GetCellAtDataIndex(int dataIndex) const {
    const auto found = std::ranges::find(_activeCells, dataIndex, [](const auto& cell) { return cell->DataIndex(); });
    return found == _activeCells.end() ? nullptr : found->Get();
}

void UIScrollLayout::RefreshActiveCells() const {
    // Goes through a copy, because a Refresh may change the list of active cells.
    for (const auto& cell : std::vector(_activeCells)) cell->Refresh();
}

void UIScrollLayout::ClearAll() {
    ClearActive();
    ClearRecycled();
}

// The stored window stays, so RefreshActive brings cells back only when the window changes; Resize
// and ReloadData do not wait for that.
void UIScrollLayout::ClearActive() {
    DestroyCells(_activeCells);
}

void UIScrollLayout::ClearRecycled() {
    DestroyCells(_recycledCells);
}

}  // namespace Infrastructure
