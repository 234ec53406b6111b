/*
 * Turns the item sizes that the delegate gives into a content length, a scroll range and
 * positions, and moves the scroll view by them. Initialize needs the scroll rect that
 * OnContentLoaded provides; SetDelegate then only marks a reload, which Update carries out. A
 * reload recycles the cells, and Resize measures the items, sizes the container and places cells
 * again. Movement runs in a circle: MoveScrollRect writes a normalized position, and
 * OnScrollRectValueChanged turns the reported value back into the scroll position and refreshes
 * the cells.
 */
#include "infrastructure/ui/scroll/UIScrollLayout.h"

#include <algorithm>

#include "engine/ui/controls/ScrollRect.h"
#include "engine/ui/controls/Slider.h"
#include "engine/ui/layout/LayoutElement.h"
#include "engine/ui/layout/LinearLayoutGroup.h"

using namespace Engine;

namespace Infrastructure {

void UIScrollLayout::OnContentLoaded() {
    UIBaseLayout::OnContentLoaded();
    scrollSequence.Validate(GetSceneObject());
    if (!_scrollRect) _scrollRect = GetSceneObject().GetOrAddComponent<ScrollRect>();
    ApplyDirection();
}

void UIScrollLayout::OnEnable() {
    _valueChanges = _scrollRect->ValueChanged.Subscribe(this, &UIScrollLayout::OnScrollRectValueChanged);
}

// Switching off this component alone leaves a move under way; it is halted only when the whole
// object has become inactive.
void UIScrollLayout::OnDisable() {
    _valueChanges.Dispose();
    // Routines end with their object's activity.
    if (!_tween || GetSceneObject().ActiveInHierarchy()) return;
    HaltTween();
    ReportTweening(false);
}

void UIScrollLayout::Initialize() {
    if (_initialized) return;

    if (RectTransform* authored = _scrollRect->GetContent()) {
        preserveTemplate ? authored->GetSceneObject().SetActive(false) : DestroyImmediate(authored->GetSceneObject());
    }
    CreateContainer();
    _scrollRect->SetContent(_container);
    _scrollRect->SetAutoHideScrollbars(false);
    _scrollbar = IsVertical() ? _scrollRect->VerticalScrollbar() : _scrollRect->HorizontalScrollbar();
    ApplyDirection();

    // TryUpdatePaddingByMode overwrites the padding, so the authored one is kept here to fall back
    // on.
    _defaultPadding = padding;
    // Recorded now so that the first Update does not take the initial state for a change and
    // resize.
    _lastScrollRectSize = ViewportSize();
    _lastLoop = _loop;
    _initialized = true;
}

void UIScrollLayout::CreateContainer() {
    // The length along the scroll axis starts at 0; Resize sets it once the items are measured.
    const RectSpec atStart = IsVertical() ? RectSpec{.anchor = Alignment::Top, .height = 0}
                                          : RectSpec{.anchor = Alignment::Left, .width = 0};
    _container = RectTransform::Create(std::string(CONTAINER_NAME), &GetTransform(), atStart);

    SceneObject& object = _container->GetSceneObject();
    if (IsVertical()) {
        _layoutGroup = object.AddComponent<VerticalLayoutGroup>();
    } else {
        _layoutGroup = object.AddComponent<HorizontalLayoutGroup>();
    }
    _layoutGroup->SetSpacing(spacing);
    _layoutGroup->SetPadding(padding);
    _layoutGroup->SetChildAlignment(Alignment::TopLeft);

    // The padders must stay the first and the last child, because AddCell works out sibling
    // indexes from that.
    _firstPadder = RectTransform::Create("First Padder", _container).GetSceneObject().AddComponent<LayoutElement>();
    _lastPadder = RectTransform::Create("Last Padder", _container).GetSceneObject().AddComponent<LayoutElement>();
}

void UIScrollLayout::ApplyDirection() const {
    _scrollRect->SetVertical(IsVertical());
    _scrollRect->SetHorizontal(!IsVertical());
}

void UIScrollLayout::SetDelegate(IScrollListDelegate* delegate) {
    _delegate = delegate;
    _reloadData = true;
}

void UIScrollLayout::Update() {
    if (!_initialized) return;
    if (_reloadData) ReloadData();

    // A new viewport size forces a resize only while looping, but switching the loop on or off
    // does so in both directions.
    if ((_loop && ViewportSize() != _lastScrollRectSize) || _loop != _lastLoop) {
        Resize(true);
        _lastScrollRectSize = ViewportSize();
        _lastLoop = _loop;
    }
    UpdateScrollingState();
    RunDeferredMove();
}

void UIScrollLayout::OnScrollRectValueChanged(Vec2 value) {
    if (!_initialized) return;
    // The vertical normalized position is 1 at the top, so it is flipped: 0.75 with a range of 400
    // gives a position of 100.
    _scrollPosition = Clamp01(IsVertical() ? 1 - value.y : value.x) * ActiveCellsSize();
    scrollScrolled.TryInvoke(*this, value, _scrollPosition);
    TrySnap();
    RefreshActive();
}

void UIScrollLayout::ReloadData(float scrollPositionFactor) {
    _reloadData = false;
    // Cells go back before the items are measured, so that the placing below can reuse them.
    RecycleAllCells();
    if (!_scrollRect || !_container) {
        _scrollPosition = 0;
        return;
    }
    if (_delegate) Resize(false);

    // Resize has left the list at its start. The position is also set directly, because
    // RefreshActive reads it before the scroll view may have reported the move.
    _scrollPosition = ActiveCellsSize() * Clamp01(scrollPositionFactor);
    MoveScrollRect(scrollPositionFactor);
    RefreshActive();
}

void UIScrollLayout::UpdateSpacing(float value) {
    _layoutGroup->SetSpacing(value);
    // The fraction is taken before the reload, so the list keeps its share of the range, not its
    // distance from the start.
    ReloadData(NormalizedScrollPosition());
}

void UIScrollLayout::Resize(bool keepPosition) {
    // Saved first, because the handlers that run while cells are placed could move the list.
    const float position = _scrollPosition;

    AddCellSizes();
    if (_loop) AddLoopPasses();
    // This must come before SetScrollPosition, which reads its range back from the container. Five
    // cells of 100 with gaps of 10 and paddings of 20 in all make 560; a viewport of 300 leaves a
    // range of 260.
    _container->SetSize(ScrollAxis(), _cellSizes.Length() + TotalPadding());
    if (_loop) CalculateLoopPositions();
    ResetVisibleCells();

    const float start = _loop ? _loopGeometry.firstScrollPosition : 0;
    SetScrollPosition(keepPosition ? position : start);
    SetScrollbarVisibility(_scrollbarVisibility);
    TryUpdatePaddingByMode();
}

void UIScrollLayout::AddCellSizes() {
    const float gap = _layoutGroup->Spacing();
    _cellSizes.Clear();
    // The gap comes from the layout group, which UpdateSpacing may have set apart from the spacing
    // field. Two cells of 100 with a gap of 10 are stored as 100 and 110.
    for (int i = 0; i < NumberOfItems(); ++i) _cellSizes.Append(_delegate->GetCellSize(*this, i) + (i > 0 ? gap : 0));
    // The length of one pass, taken before Resize adds the others.
    _singleLoopGroupSize = _cellSizes.Length();
}

void UIScrollLayout::TryUpdatePaddingByMode() {
    if (paddingMode == PaddingMode::None) return;

    float centred = 0;
    if (_cellSizes.Count() > 0) centred = paddingMode == PaddingMode::Center ? _cellSizes.Size(0) : ScrollSize();
    const float half = ViewportSize() * 0.5f;
    // A viewport of 500 and a first cell of 100 give 250 - 50 = 200. Content as long as the
    // viewport or longer gives 0, since its half is capped at half the viewport.
    const int lead = Truncate(half - std::min(std::max(centred * 0.5f, 0.f), half));

    // The container keeps the length that it was given with the old padding, until the next resize.
    int RectOffset::* const edge = IsVertical() ? &RectOffset::top : &RectOffset::left;
    // With less than a whole unit to spare, the authored padding comes back.
    padding.*edge = lead >= 1 ? lead : _defaultPadding.*edge;
    _layoutGroup->SetPadding(padding);
}

void UIScrollLayout::SetScrollbarVisibility(ScrollbarVisibilityEnum visibility) {
    _scrollbarVisibility = visibility;
    // The choice is still remembered, and Resize applies it once there are cells.
    if (!_scrollbar || _cellSizes.Count() == 0) return;

    // A looping list never counts as needing a scrollbar, so it shows one only with Always.
    const bool isNeeded = !_loop && _cellSizes.Length() >= ViewportSize();
    const bool shows =
        isNeeded ? visibility != ScrollbarVisibilityEnum::Never : visibility == ScrollbarVisibilityEnum::Always;
    _scrollbar->GetSceneObject().SetActive(shows);
    if (!shows) {
        // The scroll view lets go of the scrollbar, but the layout keeps its own handle and can
        // attach it again.
        _scrollRect->SetVerticalScrollbar(nullptr);
        _scrollRect->SetHorizontalScrollbar(nullptr);
    } else if (IsVertical()) {
        _scrollRect->SetVerticalScrollbar(_scrollbar);
    } else {
        _scrollRect->SetHorizontalScrollbar(_scrollbar);
    }
}

void UIScrollLayout::SetScrollPosition(float position) {
    const float range = ActiveCellsSize();
    // A looping list may pass beyond either end.
    if (!_loop) position = std::clamp(position, 0.f, range);
    if (position == _scrollPosition) return;

    _scrollPosition = position;
    // Without a range there is nothing to divide by, and the scroll view stays where it is.
    if (range > 0) MoveScrollRect(position / range);
}

void UIScrollLayout::SetScrollPositionImmediately(float position) {
    SetScrollPosition(position);
    RefreshActive();
}

void UIScrollLayout::ResetScroll() {
    MoveScrollRect(IsVertical() ? 1 : 0);
}

void UIScrollLayout::MoveScrollRect(float normalizedPosition) const {
    if (IsVertical()) {
        _scrollRect->SetVerticalNormalizedPosition(1 - normalizedPosition);
    } else {
        _scrollRect->SetHorizontalNormalizedPosition(normalizedPosition);
    }
}

// A negative position counts as 0, as does a list too short to scroll.
float UIScrollLayout::NormalizedScrollPosition() const {
    const float range = ActiveCellsSize();
    return _scrollPosition > 0 && range > 0 ? _scrollPosition / range : 0;
}

int UIScrollLayout::GetCellIndexAtPosition(float position) const {
    return _cellSizes.IndexAt(position, LeadingPadding());
}

int UIScrollLayout::GetMiddleCellDataIndex() const {
    return ToDataIndex(GetCellIndexAtPosition(_scrollPosition + ViewportSize() * 0.5f));
}

// With cells of 100, a spacing of 10 and a leading padding of 20, the leading edge of cell 2 is
// 210 + 10 + 20 = 240 and its trailing edge 320 + 20 = 340. The leading edge of cell 0 is 0,
// without the padding.
float UIScrollLayout::GetScrollPositionForCellIndex(int cellIndex, CellPositionEnum edge, bool clamp) const {
    const bool before = edge == CellPositionEnum::Before;
    if (NumberOfItems() == 0 || (before && cellIndex <= 0)) return 0;

    const int count = _cellSizes.Count();
    cellIndex = std::max(cellIndex, 0);
    if (cellIndex >= count) return count < 2 ? 0 : _cellSizes.Offset(count - 2);

    float position = _cellSizes.Offset(before ? cellIndex - 1 : cellIndex);
    if (clamp) position = std::clamp(position, 0.f, ActiveCellsSize());
    return position + (before ? spacing : 0) + LeadingPadding();
}

float UIScrollLayout::GetScrollPositionForDataIndex(int dataIndex, CellPositionEnum edge) const {
    // In a loop the item is looked up in the second pass: with 10 items, item 3 is cell 13.
    return GetScrollPositionForCellIndex(_loop ? dataIndex + NumberOfItems() : dataIndex, edge, false);
}

// Take ten cells of 100, a spacing of 10, no padding, a viewport of 300 and both offsets at 0.5.
// Item 4 begins at 440; its size with a gap on each side is 120, so the shift is 60 - 150 = -90.
// Less the gap in front, that gives 340, which puts the cell's middle, 490, at the middle of the
// view.
float UIScrollLayout::GetCellRelativePosition(int dataIndex, const ScrollAim& aim) const {
    const int count = NumberOfItems();
    const float gap = aim.useSpacing ? spacing : 0;

    float shift = 0;
    if (aim.cellOffset != 0) {
        float size = dataIndex >= 0 && dataIndex < count ? _delegate->GetCellSize(*this, dataIndex) : 0;
        size += gap;
        // An item between two others has a gap on both sides, the first and the last only one.
        if (dataIndex > 0 && dataIndex < count - 1) size += gap;
        shift = size * aim.cellOffset;
    }
    if (aim.scrollOffset == 1) shift += static_cast<float>(padding.bottom);
    shift -= ViewportSize() * aim.scrollOffset;

    if (_loop) return ChooseLoopPosition(dataIndex, shift, aim) - gap;
    const float position = shift + GetScrollPositionForDataIndex(dataIndex, CellPositionEnum::Before) - gap;
    return std::clamp(position, 0.f, ActiveCellsSize());
}

int UIScrollLayout::ToDataIndex(int cellIndex) const {
    const int count = NumberOfItems();
    // Repeats fold back onto the items: with 10 of them, cell 13 shows item 3. Without items the
    // index is returned unchanged.
    return count > 0 ? cellIndex % count : cellIndex;
}

Axis UIScrollLayout::ScrollAxis() const {
    return IsVertical() ? Axis::Vertical : Axis::Horizontal;
}

float UIScrollLayout::ViewportSize() const {
    return Along(GetRectTransform().Size(), ScrollAxis());
}

float UIScrollLayout::ContentSize() const {
    return _container ? Along(_container->Size(), ScrollAxis()) : 0;
}

float UIScrollLayout::ScrollSize() const {
    return _container ? ContentSize() - TotalPadding() : 0;
}

float UIScrollLayout::ActiveCellsSize() const {
    // Content shorter than the viewport gives a range of 0, not a negative one.
    return std::max(ContentSize() - ViewportSize(), 0.f);
}

float UIScrollLayout::LeadingPadding() const {
    return Along(padding.TopLeft(), ScrollAxis());
}

float UIScrollLayout::TotalPadding() const {
    return Along(padding.Total(), ScrollAxis());
}

ScrollRect& UIScrollLayout::GetScrollRect() const {
    return *_scrollRect;
}

// Null until Initialize has run, as are the two padders.
RectTransform* UIScrollLayout::Container() const {
    return _container;
}

LayoutElement* UIScrollLayout::FirstPadder() const {
    return _firstPadder;
}

LayoutElement* UIScrollLayout::LastPadder() const {
    return _lastPadder;
}

}  // namespace Infrastructure
