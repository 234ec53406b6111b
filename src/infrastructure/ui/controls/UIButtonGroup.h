#pragma once

#include "infrastructure/ui/controls/UIButtonWidget.h"
#include "infrastructure/ui/widgets/UIGroup.h"

namespace Infrastructure {

/// A group of buttons that takes over their clicks: the record's action runs, then this `Clicked`, never their own.
template <class TButtonWidget>
class UIButtonGroupOf : public UIGroup<TButtonWidget> {
public:
    Event<TButtonWidget&, int /* index */> Clicked;

protected:
    void OnRegisteredElement(TButtonWidget& widget) override {
        widget.SetOverrideActionOnClick({this, &UIButtonGroupOf::OnButtonClicked});
    }

private:
    void OnButtonClicked(IButtonWidget& clicked) {
        auto& widget = static_cast<TButtonWidget&>(clicked);
        const int index = this->IndexOf(widget);
        widget.InvokeAction();
        Clicked.Invoke(widget, index);
    }
};

class UIButtonGroup : public UIButtonGroupOf<UIButtonWidget> {};

}  // namespace Infrastructure
