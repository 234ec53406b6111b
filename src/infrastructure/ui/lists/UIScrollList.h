#pragma once

#include "infrastructure/ui/lists/UIScrollListBase.h"
#include "infrastructure/ui/lists/UIScrollListItem.h"
#include "runtime/core/SharedArray.h"

namespace Infrastructure {

/// A list as its owner and its pagination see it: an array of records, whatever widget shows them.
/// It shares the array with the caller, and reads an element when that comes into view.
template <IScrollListItemArgs TItemArgs>
class UIScrollListOf : public UIScrollListBase {
public:
    /// After each update, with the normalized position.
    Event<const SharedArray<TItemArgs>&, float> Updated;

    [[nodiscard]] const SharedArray<TItemArgs>& Data() const { return _data; }

    /// `Update`, and then opens it if it is not active.
    void Show(SharedArray<TItemArgs> data, bool preservePosition = false, bool immediate = false) {
        Update(std::move(data), preservePosition);
        SetActive(true, immediate);
    }

    /// The position that it preserves is the normalized one.
    void Update(SharedArray<TItemArgs> data, bool preservePosition = false) {
        UpdateAt(std::move(data), preservePosition ? Layout().NormalizedScrollPosition() : 0);
    }

    void UpdateAt(SharedArray<TItemArgs> data, float normalizedScrollPosition) {
        _data = data;
        Layout().ReloadData(normalizedScrollPosition);
        Updated.Invoke(data, normalizedScrollPosition);
        OnUpdated(normalizedScrollPosition);
    }

    void Clear() { Update(nullptr); }

protected:
    /// Gives it a `UIScrollPagination`; call this from `OnSetupPagination`.
    template <class TPagination>
    void SetPagination() {
        auto* pagination = static_cast<TPagination*>(ReplacePagination(WidgetType::Of<TPagination>()));
        if (!pagination) return;
        pagination->Bind(*this);
        pagination->SetActive(true);
    }

    virtual void OnUpdated([[maybe_unused]] float normalizedScrollPosition) {}

    [[nodiscard]] int GetNumberOfItems() const override { return _data.Length(); }
    [[nodiscard]] float GetCellSize(int dataIndex) const override {
        return GetItemCellSize(_data[dataIndex], DefaultCellSize());
    }

    void OnDisposeInternal() override {
        UIScrollListBase::OnDisposeInternal();
        _data = nullptr;
    }

private:
    SharedArray<TItemArgs> _data;
};

/// Shows an array of records through a scroll layout, with one `TItem` for each cell rather than for each record.
///
///     class LevelItem final : public UIScrollListItem<LevelItemLayout, LevelArgs> { … };
///
///     CreateWidget(_levels, Layout().levels);   // a shared_ptr<UIScrollList<LevelItem>>
///     _levels->Show(records);
template <class TItem>
class UIScrollList : public UIScrollListOf<typename TItem::Args> {
public:
    /// Hides and resets every item's widget. The data and the cells stay.
    virtual void Reset() {
        OnReset();
        for (const auto& widget : this->ItemWidgets()) static_cast<TItem&>(*widget).Reset();
    }

protected:
    /// Null unless the item is placed.
    [[nodiscard]] TItem* FindCellAtDataIndex(int dataIndex) const {
        return static_cast<TItem*>(this->FindWidgetAtDataIndex(dataIndex));
    }

    /// A cell was made, and this is its widget.
    virtual void OnItemInitialized(TItem&) {}
    /// It was shown with a record.
    virtual void OnItemUpdated(TItem&) {}
    /// Its cell was placed, or recycled; it is reset after this.
    virtual void OnCellVisibilityChanged(TItem&) {}
    /// Just before it is disposed.
    virtual void OnItemDisposed(TItem&) {}
    virtual void OnReset() {}

    UIScrollItemLayout& UpdateCell(int dataIndex, int) override {
        UIScrollItemLayout& cell = this->Layout().GetCell(this->ItemTemplate());
        auto& item = static_cast<TItem&>(Require(this->FindWidget(&cell), "widget of a cell"));
        item.Show(this->Data()[dataIndex], /*immediate=*/true, /*equals=*/false);
        OnItemUpdated(item);
        return cell;
    }

    void OnChildDispose(UIWidget& child) override {
        if (auto* item = dynamic_cast<TItem*>(&child)) OnItemDisposed(*item);
    }

private:
    using ItemLayout = typename TItem::LayoutType;

    bool AcceptsItemLayout(const UIScrollItemLayout& itemLayout) const final {
        return dynamic_cast<const ItemLayout*>(&itemLayout);
    }

    void OnCellInitialized(UIScrollItemLayout& cell) final {
        const auto item =
            this->template CreateWidget<TItem>(static_cast<ItemLayout*>(&cell), {.autoActivation = false});
        this->AddItemWidget(cell, item);
        OnItemInitialized(*item);
    }

    void OnCellVisibilityChanged(UIScrollItemLayout& cell) final {
        auto* item = static_cast<TItem*>(this->FindWidget(&cell));
        if (!item) return;
        item->SetActive(cell.Active());
        OnCellVisibilityChanged(*item);
        if (!cell.Active()) item->Reset();
    }
};

}  // namespace Infrastructure
