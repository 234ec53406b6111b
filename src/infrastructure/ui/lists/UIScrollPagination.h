#pragma once

#include "infrastructure/ui/lists/UIScrollList.h"
#include "infrastructure/ui/lists/UIScrollPage.h"
#include "infrastructure/ui/widgets/Selection.h"

namespace Infrastructure {

/// A strip with a page for each element of another list. The page of the item in the middle of that list is selected,
/// and page 0 after each update of its data. A click moves the list, and so selects its page only if the list's layout
/// aims its moves at the middle. A list makes its own, with `SetPagination<UIScrollPagination<TPage>>()`.
template <class TPage>
class UIScrollPagination : public UIScrollList<TPage> {
    using List = UIScrollList<TPage>;

public:
    using ItemArgs = typename TPage::ItemArgs;

    /// The list must outlive this, or be replaced first.
    void Bind(UIScrollListOf<ItemArgs>& scroll) {
        TryClearScroll();
        _scroll = &scroll;
        RebuildPages(scroll.Data(), 0);
        _scrollEvents += scroll.Updated.Subscribe(this, &UIScrollPagination::RebuildPages);
        _scrollEvents += scroll.Scrolled.Subscribe(this, &UIScrollPagination::OnScrolled);
    }

    void ResetWidget() override { this->Reset(); }
    void RefreshWidget() override { this->Refresh(); }

protected:
    virtual void OnPageInitialized(TPage&) {}
    virtual void OnPageDisposed(TPage&) {}

    void OnItemInitialized(TPage& page) override {
        page.Clicked.Add({this, &UIScrollPagination::OnPageClicked});
        OnPageInitialized(page);
    }

    void OnItemDisposed(TPage& page) override {
        page.Clicked.Remove({this, &UIScrollPagination::OnPageClicked});
        OnPageDisposed(page);
    }

    void OnDisposeInternal() override {
        List::OnDisposeInternal();
        _selection.Dispose();
        TryClearScroll();
    }

private:
    using PageArgs = UIScrollPageArgs<ItemArgs>;

    static constexpr float MOVE_TIME = 0.15f;

    void RebuildPages(const SharedArray<ItemArgs>& data, float normalizedScrollPosition) {
        const SharedArray<PageArgs> pages(data.Length());
        for (int i = 0; i < pages.Length(); ++i) pages[i] = {.Reference = {data, i}, .Index = i};
        this->UpdateAt(pages, normalizedScrollPosition);
        _selection.Bind(pages);
    }

    void OnScrolled(UIScrollLayout& layout, Vec2, float) {
        const int middle = layout.GetMiddleCellDataIndex();
        if (!layout.IsTweening() && middle < this->Data().Length()) _selection.TrySelect(middle);
    }

    void OnSelected(int index, bool selected, bool immediate) {
        this->Data()[index].selected = selected;
        if (TPage* page = this->FindCellAtDataIndex(index)) page->SetSelected(selected, immediate);
    }

    void OnPageClicked(const PageArgs& args) const {
        if (_scroll) _scroll->TweenTo(args.Index, {ScrollTweenType::easeOutQuad, MOVE_TIME});
    }

    void TryClearScroll() {
        _scrollEvents.Clear();
        _scroll = nullptr;
    }

    UIScrollListOf<ItemArgs>* _scroll = nullptr;
    Subscriptions _scrollEvents;
    Selection _selection{{this, &UIScrollPagination::OnSelected}, SelectionParameters::Single()};
};

}  // namespace Infrastructure
