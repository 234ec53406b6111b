#pragma once

#include "generic/collections/ArrayReference.h"
#include "infrastructure/ui/controls/UIToggleWidget.h"
#include "infrastructure/ui/lists/UIScrollListItem.h"

namespace Infrastructure {

/// One page of a pagination.
template <class TItemArgs>
struct UIScrollPageArgs {
    bool selected = false;
    /// The element of the paged list that it stands for.
    Generic::ArrayReference<TItemArgs> Reference;
    int Index = 0;

    bool operator==(const UIScrollPageArgs&) const = default;
};

/// The base of a page's layout.
class UIScrollPageLayout : public UIScrollItemLayout {
public:
    /// The first on it or below, unless given.
    Handle<UIToggleButton> toggle;

    void OnContentLoaded() override {
        UIScrollItemLayout::OnContentLoaded();
        FindFirst(toggle);
    }

protected:
    UIScrollPageLayout() = default;

private:
    REFLECT(UIScrollPageLayout, (UIScrollItemLayout), toggle)
};

/// The base of a page: a toggle that only its pagination switches. `TItemArgs` is the record of the paged list.
template <std::derived_from<UIScrollPageLayout> TLayout, IScrollListItemArgs TItemArgs>
class UIScrollPage : public UIScrollListItem<TLayout, UIScrollPageArgs<TItemArgs>> {
public:
    using ItemArgs = TItemArgs;
    using Args = UIScrollPageArgs<TItemArgs>;

    /// With the record as it was last shown, so its `selected` may be out of date.
    Event<const Args&> Clicked;

    void SetSelected(bool selected, bool immediate = false) {
        Require(_toggle, "toggle of a page").Toggle(selected, immediate);
    }

protected:
    virtual void OnShowElement(const Generic::ArrayReference<TItemArgs>& reference) = 0;
    virtual void OnHideElement(const Generic::ArrayReference<TItemArgs>&) {}

    void OnLayoutInstalledInternal() override {
        _toggle = this->template CreateWidget<UIToggleWidget>(this->Layout().toggle);
        _toggle->SetOverrideActionOnClick({this, &UIScrollPage::OnClicked});
        this->OnLayoutInstalled();
    }

private:
    void OnShow(Args& args) final {
        SetSelected(args.selected, /*immediate=*/true);
        OnShowElement(args.Reference);
    }
    void OnHide(Args& args) final { OnHideElement(args.Reference); }

    void OnClicked(IButtonWidget&) { Clicked.Invoke(Args(this->GetArgs())); }

    std::shared_ptr<UIToggleWidget> _toggle;
};

}  // namespace Infrastructure
