/*
 * Pairs cells with widgets in one map and works from it. The typed list adds an entry for each
 * cell it makes; a data index is looked up through the layout's cell to its widget. Recycled cells
 * keep their entries, so a full refresh reaches more widgets than a visible one.
 */
#include "infrastructure/ui/lists/UIScrollListBase.h"

#include "engine/ui/core/RectTransform.h"
#include "infrastructure/ui/logging/GUIDebug.h"

namespace Infrastructure {

void UIScrollListBase::MoveTo(int itemIndex, ScrollMove move) {
    if (HasLayout()) return TweenTo(itemIndex, std::move(move));
    GUIDebug::LogWarning("Trying scroll move to for scroller with empty layout!");
}

void UIScrollListBase::SmoothMoveTo(int itemIndex, ScrollMove move) {
    if (move.tweenType == ScrollTweenType::immediate) {
        GUIDebug::LogWarning(
            "Trying smooth scroll move by immediate type, for immediate case need use default MoveTo method!");
        move.tweenType = ScrollTweenType::easeOutQuad;
    }
    // Goes through the virtual `MoveTo`, so a grid still turns its item index into a row.
    MoveTo(itemIndex, std::move(move));
}

void UIScrollListBase::Refresh() {
    for (const auto& widget : ItemWidgets()) widget->RefreshWidget();
}

void UIScrollListBase::RefreshVisible() {
    if (_cells.IsEmpty()) return;
    const auto placed = Layout().ActiveCells();
    // Walks a copy, since a widget's refresh could place or recycle cells and so change the
    // layout's own collection.
    for (const auto& cell : std::vector(placed.begin(), placed.end())) {
        if (UILayoutWidget* widget = FindWidget(cell)) widget->RefreshWidget();
    }
}

UILayoutWidget* UIScrollListBase::FindWidgetAtDataIndex(int dataIndex) const {
    return FindWidget(Layout().GetCellAtDataIndex(dataIndex));
}

UILayoutWidget* UIScrollListBase::FindWidget(UIScrollItemLayout* cell) const {
    const auto* widget = _cells.Find(cell);
    return widget ? widget->get() : nullptr;
}

std::vector<std::shared_ptr<UILayoutWidget>> UIScrollListBase::ItemWidgets() const {
    std::vector<std::shared_ptr<UILayoutWidget>> widgets;
    for (const auto& [cell, widget] : _cells) widgets.push_back(widget);
    return widgets;
}

void UIScrollListBase::AddItemWidget(UIScrollItemLayout& cell, std::shared_ptr<UILayoutWidget> widget) {
    _cells.Add(cell, std::move(widget));
}

float UIScrollListBase::DefaultCellSize() const {
    return Along(ItemTemplate().rectTransform->Size(), Layout().ScrollAxis());
}

UILayoutWidget* UIScrollListBase::ReplacePagination(const WidgetType& type) {
    // The old pagination goes first, so without a pagination layout the list ends up with none.
    if (const auto previous = std::exchange(_pagination, nullptr)) previous->Dispose();
    if (!Layout().pagination) {
        GUIDebug::LogError("Trying create pagination, but pagination layout is not set!");
        return nullptr;
    }

    // Automatic initialization is off so that the widget is a registered child with its layout
    // before `Initialize` runs.
    _pagination = std::static_pointer_cast<UILayoutWidget>(UIFactory::CreateWidget(type, /*autoInitialization=*/false));
    RegisterChildWidget(_pagination);
    _pagination->SetupLayout(Layout().pagination);
    _pagination->Initialize();
    return _pagination.get();
}

// The base clears first, while cells can still be looked up.
void UIScrollListBase::LayoutClearingInternal() {
    UIScroll::LayoutClearingInternal();
    _cells.Clear();
    _pagination.reset();
}

}  // namespace Infrastructure
