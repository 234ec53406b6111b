/*
 * Ties a scroll widget to its layout: the widget becomes the layout's delegate and passes its
 * callbacks on to virtual hooks. `SetupLayout` initializes the layout, and `SetupItemLayout` wires
 * it once there is a valid cell template. The layout's delegate tells whose it is, so a widget
 * unwires only a layout that still names it.
 */
#include "infrastructure/ui/lists/UIScroll.h"

namespace Infrastructure {
namespace {

void Unwire(UIScrollLayout& layout) {
    layout.SetDelegate(nullptr);
    layout.cellVisibilityChanged = layout.cellWillRecycled = nullptr;
    layout.beginDrag = layout.endedDrag = nullptr;
    layout.cellInstantiated = nullptr;
    layout.scrollScrolled = nullptr;
    layout.scrollScrollingChanged = nullptr;
    layout.scrollBeganSnapping = nullptr;
    layout.scrollSnapped = nullptr;
}

}  // namespace

UIScroll::~UIScroll() {
    // The callbacks point to this widget, so a layout that outlives it must not keep them.
    if (UIScrollLayout* layout = WiredLayout()) Unwire(*layout);
}

void UIScroll::SetupLayout(UIBaseLayout* layout) {
    UIWidgetOf::SetupLayout(layout);
    if (!HasLayout() || &BaseLayout() != layout) return;

    OnSetupPagination();
    Layout().Initialize();
    if (Layout().preserveTemplate) SetupItemLayout(Layout().GetTemplate());
}

void UIScroll::SetupItemLayout(UIScrollItemLayout* itemTemplate) {
    // Throws before anything is changed, so a refused template leaves the earlier one and its
    // wiring in place.
    if (!itemTemplate || !itemTemplate->Exists() || !AcceptsItemLayout(*itemTemplate))
        throw Exception("Invalid item template!");
    _template = itemTemplate;

    UIScrollLayout& layout = Layout();
    layout.SetDelegate(this);
    layout.cellInstantiated = {this, &UIScroll::HandleCellInstantiated};
    layout.cellVisibilityChanged = {this, &UIScroll::OnCellVisibilityChanged};
    layout.cellWillRecycled = {this, &UIScroll::CellWillRecycled};
    layout.scrollScrolled = {this, &UIScroll::HandleScrolled};
    layout.scrollScrollingChanged = {this, &UIScroll::HandleScrollingChanged};
    layout.scrollBeganSnapping = {this, &UIScroll::OnScrollBeganSnapping};
    layout.scrollSnapped = {this, &UIScroll::HandleSnapped};
    layout.beginDrag = {this, &UIScroll::OnBeginDrag};
    layout.endedDrag = {this, &UIScroll::OnEndDrag};
}

UIScrollLayout* UIScroll::WiredLayout() const {
    return HasLayout() && Layout().GetDelegate() == this ? &Layout() : nullptr;
}

void UIScroll::LayoutClearingInternal() {
    // Taken before the base call, which may leave the widget without a layout.
    const Handle<UIScrollLayout> layout = WiredLayout();
    // The cells go last, so that the items' widgets still have their layouts when they are disposed.
    UIWidgetOf::LayoutClearingInternal();
    if (!layout) return;
    // Unwired before the cells are cleared, so that clearing them calls none of this widget's
    // hooks.
    Unwire(*layout);
    layout->CancelMoves();
    layout->ClearAll();
}

void UIScroll::OnLayoutInstalledInternal() {
    if (Layout().useScrollSequence) {
        CreateScrollSequence();
        KeepWithLayout(Layout().RectTransformDimensionsChanged.Subscribe(this, &UIScroll::CreateScrollSequence));
    }
    OnLayoutInstalled();
}

void UIScroll::OnLayoutClearedInternal() {
    _scrollSequence.Kill();
    OnLayoutCleared();
}

void UIScroll::HandleScrolled(UIScrollLayout& layout, Vec2 normalizedPosition, float scrollPosition) {
    OnScroll(normalizedPosition, scrollPosition);
    Scrolled.Invoke(layout, normalizedPosition, scrollPosition);
    UpdateScrollSequence();
}

void UIScroll::HandleScrollingChanged(UIScrollLayout&, bool isScrolling) {
    _isScrolling = isScrolling;
    OnScrollChanged(isScrolling);
}

void UIScroll::HandleSnapped(UIScrollLayout&, int cellIndex, int dataIndex, UIScrollItemLayout* cell) {
    OnScrollSnapped(cellIndex, dataIndex, cell);
}

void UIScroll::CreateScrollSequence() {
    _scrollSequence.Kill();
    _scrollSequence = Layout().scrollSequence.Build();
    // The sequence is moved by scrolling and does not play by itself. Without `SetAutoKill(false)`
    // it would be gone once it reached its end, and scrolling back could not move it.
    _scrollSequence.SetAutoKill(false).SetOwner(Layout().Guard()).Pause();
    UpdateScrollSequence();
}

void UIScroll::UpdateScrollSequence() const {
    // Each scroll comes here, even when the layout uses no sequence, hence the test. The
    // normalized position serves as the point in the sequence: at 0.5 it goes to 0.5.
    if (_scrollSequence) _scrollSequence.Goto(Layout().NormalizedScrollPosition());
}

}  // namespace Infrastructure
