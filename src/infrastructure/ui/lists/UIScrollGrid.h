#pragma once

#include <algorithm>

#include "infrastructure/ui/lists/UIScrollGridItem.h"
#include "infrastructure/ui/lists/UIScrollList.h"

namespace Infrastructure {

/// Shows a flat array as rows, each as wide as the row template has slots. It is a list of rows: `Data`, `ItemsCount`,
/// `Updated` and a pagination all count rows, while what is declared here takes indexes into the flat array.
/// Each record's `Index` must be its place in that array.
template <class TItem, class TGridItem = UIScrollGridItem<TItem>>
class UIScrollGrid : public UIScrollList<TGridItem> {
    using List = UIScrollList<TGridItem>;

public:
    using ItemArgs = typename TItem::Args;
    using RowArgs = typename TGridItem::Args;

    [[nodiscard]] int ItemAmountInGridItem() const {
        return CountOf(static_cast<const UIScrollGridItemLayout&>(this->ItemTemplate()).items);
    }

    [[nodiscard]] const ItemArgs& operator[](int index) const { return _rawData[index]; }

    void Show(SharedArray<ItemArgs> data, bool preservePosition = false, bool immediate = false) {
        Update(std::move(data), preservePosition);
        this->SetActive(true, immediate);
    }

    void Update(SharedArray<ItemArgs> data, bool preservePosition = false) {
        _rawData = std::move(data);
        List::Update(Create(ItemAmountInGridItem(), _rawData), preservePosition);
    }

    /// Packs an array into rows of that length, which refer to it.
    [[nodiscard]] static SharedArray<RowArgs> Create(int length, const SharedArray<ItemArgs>& source) {
        if (length < 1) throw Exception("Length can't be zero!");
        const int count = source.Length();
        SharedArray<RowArgs> rows(count / length + (count % length > 0 ? 1 : 0));
        for (int row = 0; row < rows.Length(); ++row) {
            const int start = row * length;
            rows[row].Index = row;
            rows[row].Items = {source, start, start + std::min(length, count - start)};
        }
        return rows;
    }

    /// To the row that holds the item.
    void MoveTo(int itemIndex, ScrollMove move = {}) override {
        List::MoveTo(this->HasLayout() ? RowOf(itemIndex) : 0, std::move(move));
    }

    /// Null unless its row is placed.
    [[nodiscard]] TItem* FindItemByIndex(int index) const {
        const TGridItem* row = index < 0 ? nullptr : this->FindCellAtDataIndex(RowOf(index));
        if (!row) return nullptr;
        const auto found =
            std::ranges::find(row->Items(), index, [](const auto& item) { return item->GetArgs().Index; });
        return found == row->Items().end() ? nullptr : found->get();
    }

protected:
    /// A change to an element shows when its row is next shown.
    [[nodiscard]] const SharedArray<ItemArgs>& RawData() const { return _rawData; }

    // The list's hooks, for each slot of the row, hidden ones too.
    virtual void OnItemInitialized(TItem&) {}
    virtual void OnItemUpdated(TItem&) {}
    virtual void OnItemVisibilityChanged(TItem&) {}
    virtual void OnItemDisposed(TItem&) {}

private:
    [[nodiscard]] int RowOf(int index) const {
        const int length = ItemAmountInGridItem();
        return length > 0 ? index / length : 0;
    }

    void ForEachItem(const TGridItem& row, void (UIScrollGrid::*hook)(TItem&)) {
        for (const auto& item : row.Items()) (this->*hook)(*item);
    }

    void OnItemInitialized(TGridItem& row) final { ForEachItem(row, &UIScrollGrid::OnItemInitialized); }
    void OnItemUpdated(TGridItem& row) final { ForEachItem(row, &UIScrollGrid::OnItemUpdated); }
    void OnCellVisibilityChanged(TGridItem& row) final { ForEachItem(row, &UIScrollGrid::OnItemVisibilityChanged); }
    void OnItemDisposed(TGridItem& row) final { ForEachItem(row, &UIScrollGrid::OnItemDisposed); }

    SharedArray<ItemArgs> _rawData;
};

}  // namespace Infrastructure
