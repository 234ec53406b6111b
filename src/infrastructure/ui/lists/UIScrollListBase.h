#pragma once

#include <memory>

#include "infrastructure/ui/lists/UIScroll.h"
#include "runtime/core/OrderedMap.h"

namespace Infrastructure {

/// All of `UIScrollList` that needs no types: it pairs each cell with a widget, and moves.
class UIScrollListBase : public UIScroll {
public:
    // These two are 0 without a layout.
    [[nodiscard]] float ScrollPosition() const { return HasLayout() ? Layout().ScrollPosition() : 0; }
    [[nodiscard]] float NormalizedScrollPosition() const {
        return HasLayout() ? Layout().NormalizedScrollPosition() : 0;
    }
    [[nodiscard]] int ItemsCount() const { return GetNumberOfItems(); }

    /// Brings an item into view; the move waits while the list is hidden. Without a layout it only warns.
    virtual void MoveTo(int itemIndex, ScrollMove move = {});
    /// The same, but `immediate` gets a warning and `easeOutQuad`.
    void SmoothMoveTo(int itemIndex, ScrollMove move);
    /// Like `MoveTo`, but on a grid the index is a row's.
    void TweenTo(int itemIndex, ScrollMove move) const { Layout().TweenTo(itemIndex, std::move(move)); }

    /// Calls `RefreshWidget` on all the items' widgets, or on the placed ones. It does not show them again.
    void Refresh();
    void RefreshVisible();

protected:
    /// The widget of the first placed cell that shows the item, or null.
    [[nodiscard]] UILayoutWidget* FindWidgetAtDataIndex(int dataIndex) const;
    [[nodiscard]] UILayoutWidget* FindWidget(UIScrollItemLayout* cell) const;
    /// Placed or recycled, in the order of their making.
    [[nodiscard]] std::vector<std::shared_ptr<UILayoutWidget>> ItemWidgets() const;
    void AddItemWidget(UIScrollItemLayout& cell, std::shared_ptr<UILayoutWidget> widget);

    /// The template's length along the scroll axis.
    [[nodiscard]] float DefaultCellSize() const;

    /// Replaces the pagination by a new one on the layout's `pagination`; without that it logs an error and gives null.
    UILayoutWidget* ReplacePagination(const WidgetType& type);

    void LayoutClearingInternal() override;

private:
    OrderedMap<Handle<UIScrollItemLayout>, std::shared_ptr<UILayoutWidget>> _cells;
    std::shared_ptr<UILayoutWidget> _pagination;
};

}  // namespace Infrastructure
