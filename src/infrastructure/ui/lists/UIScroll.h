#pragma once

#include "infrastructure/ui/scroll/UIScrollLayout.h"
#include "infrastructure/ui/widgets/UIWidgetOf.h"

namespace Infrastructure {

/// The widget that drives a scroll layout: it is the layout's data source, and turns its callbacks into hooks.
/// Clearing the layout unwires it and destroys its cells.
class UIScroll : public UIWidgetOf<UIScrollLayout>, private IScrollListDelegate {
public:
    /// With the scroll view's normalized position, and the scroll position.
    Event<UIScrollLayout&, Vec2, float> Scrolled;

    ~UIScroll() override;

    [[nodiscard]] bool IsScrolling() const { return _isScrolling; }

    /// Takes the layout's own cell template too, if it has `preserveTemplate`.
    void SetupLayout(UIBaseLayout* layout) override;
    /// Takes a cell template and wires the layout. Throws unless it is this widget's kind of cell.
    void SetupItemLayout(UIScrollItemLayout* itemTemplate);

protected:
    UIScroll() = default;

    /// Throws until it has one.
    [[nodiscard]] const UIScrollItemLayout& ItemTemplate() const { return *_template; }

    [[nodiscard]] virtual int GetNumberOfItems() const = 0;
    [[nodiscard]] virtual float GetCellSize(int dataIndex) const = 0;
    virtual UIScrollItemLayout& UpdateCell(int dataIndex, int cellIndex) = 0;

    /// Runs when the layout is installed, but not initialized yet.
    virtual void OnSetupPagination() {}
    /// Runs once for each cell that the layout makes.
    virtual void OnCellInitialized(UIScrollItemLayout&) {}
    virtual void OnCellVisibilityChanged(UIScrollItemLayout&) {}
    virtual void CellWillRecycled(UIScrollItemLayout&) {}
    virtual void OnScroll([[maybe_unused]] Vec2 normalizedPosition, [[maybe_unused]] float scrollPosition) {}
    virtual void OnScrollChanged([[maybe_unused]] bool isScrolling) {}
    virtual void OnScrollBeganSnapping(UIScrollLayout&, [[maybe_unused]] int destinationItemIndex) {}
    virtual void OnScrollSnapped([[maybe_unused]] int cellIndex, [[maybe_unused]] int dataIndex, UIScrollItemLayout*) {}
    virtual void OnBeginDrag(const Engine::PointerEventData&) {}
    virtual void OnEndDrag(const Engine::PointerEventData&) {}

    void LayoutClearingInternal() override;

private:
    [[nodiscard]] virtual bool AcceptsItemLayout(const UIScrollItemLayout& itemLayout) const = 0;

    int GetNumberOfItems(const UIScrollLayout&) const final { return GetNumberOfItems(); }
    float GetCellSize(const UIScrollLayout&, int dataIndex) const final { return GetCellSize(dataIndex); }
    UIScrollItemLayout& GetCell(UIScrollLayout&, int dataIndex, int cellIndex) final {
        return UpdateCell(dataIndex, cellIndex);
    }

    void OnLayoutInstalledInternal() final;
    void OnLayoutClearedInternal() final;

    /// The layout, unless it is gone or another widget has taken it over.
    [[nodiscard]] UIScrollLayout* WiredLayout() const;
    void HandleScrolled(UIScrollLayout& layout, Vec2 normalizedPosition, float scrollPosition);
    void HandleScrollingChanged(UIScrollLayout&, bool isScrolling);
    void HandleSnapped(UIScrollLayout&, int cellIndex, int dataIndex, UIScrollItemLayout* cell);
    void HandleCellInstantiated(UIScrollLayout&, UIScrollItemLayout& cell) { OnCellInitialized(cell); }

    void CreateScrollSequence();
    void UpdateScrollSequence() const;

    Handle<UIScrollItemLayout> _template;
    Engine::Sequence _scrollSequence;
    bool _isScrolling = false;
};

}  // namespace Infrastructure
