#pragma once

#include <memory>
#include <vector>

#include "generic/collections/ArraySection.h"
#include "infrastructure/ui/lists/UIScrollGridItemLayout.h"
#include "infrastructure/ui/lists/UIScrollListItem.h"

namespace Infrastructure {

/// One row of a grid: its place among the rows, and its part of the grid's array.
template <class TItemArgs>
struct UIScrollGridItemArgs {
    int Index = 0;
    Generic::ArraySection<TItemArgs> Items;

    bool operator==(const UIScrollGridItemArgs&) const = default;
};

/// The widget of a grid's row, with a `TItem` for each slot. Those are first shown with the default record, and the
/// ones that a short row does not need are hidden.
template <class TItem, class TArgs = UIScrollGridItemArgs<typename TItem::Args>>
class UIScrollGridItem : public UIScrollListItem<UIScrollGridItemLayout, TArgs> {
public:
    using Item = TItem;

    /// In slot order; empty without a layout.
    [[nodiscard]] const std::vector<std::shared_ptr<TItem>>& Items() const { return _items; }

protected:
    void OnLayoutInstalled() override {
        for (UIScrollItemLayout* slot : this->Layout().items) {
            auto* layout = dynamic_cast<typename TItem::LayoutType*>(slot);
            if (slot && !layout)
                throw InvalidCastException("[ " + slot->Name() + " ] is not this grid's kind of item.");
            _items.push_back(this->template CreateWidget<TItem>(layout));
        }
    }

    void OnLayoutCleared() override { _items.clear(); }

    void OnShow(TArgs& args) override {
        HideItems();
        size_t slot = 0;
        for (const int index : args.Items) {
            if (slot >= _items.size()) break;
            _items[slot++]->Show(args.Items[index], /*immediate=*/true, /*equals=*/false);
        }
    }

    void OnHide(TArgs&) override { HideItems(); }

private:
    void HideItems() const {
        for (const auto& item : _items) item->Hide(/*reset=*/true, /*immediate=*/true);
    }

    std::vector<std::shared_ptr<TItem>> _items;
};

}  // namespace Infrastructure
