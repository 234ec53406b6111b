#pragma once

#include "infrastructure/ui/controls/UIToggleGroupLayout.h"
#include "infrastructure/ui/controls/UIToggleWidget.h"
#include "infrastructure/ui/widgets/Selection.h"
#include "infrastructure/ui/widgets/UIGroup.h"

namespace Infrastructure {

template <IToggleArgs TToggleArgs = UIToggleArgs>
struct UIToggleGroupArgs {
    /// Shared with the caller: the group writes each `isOn` in place. Another array starts another selection, and the
    /// `isOn` that it brings only decides how a toggle first looks.
    SharedArray<TToggleArgs> toggles;
    SelectionParameters selectionParameters = SelectionParameters::Single();
    /// Switched on first when a new selection is filled up to its minimum.
    std::vector<int> prioritySelectionItemIndexes;
    /// Leaves selecting to the owner.
    bool notAutoSelectOnClick = false;

    bool operator==(const UIToggleGroupArgs&) const = default;
};

/// Shows an array of toggles, and keeps as many of them on as its limits ask for. It takes over their clicks.
template <class TToggleWidget>
class UIToggleGroupOf : public UIWidgetOf<UIToggleGroupLayout, UIToggleGroupArgs<typename TToggleWidget::Args>> {
public:
    using Args = UIToggleGroupArgs<typename TToggleWidget::Args>;

    Event<TToggleWidget&, int /* index */, bool /* selected */, bool /* immediate */> Toggled;
    /// After the selection and the record's action, whether or not the selection changed.
    Event<TToggleWidget&, int /* index */> Clicked;

    /// Oldest first.
    [[nodiscard]] const std::vector<int>& SelectedIndexes() const { return _selection.SelectedElements(); }
    /// False when the limits refuse it, as they do before the first show.
    bool Select(int index, bool immediate = false) { return _selection.TrySelect(index, immediate); }
    bool Deselect(int index, bool immediate = false) { return _selection.TryDeselect(index, immediate); }

protected:
    void OnShow(Args& shown) override {
        // A copy, since a handler of `Toggled` may replace the record.
        const Args args = shown;
        _group->Update(args.toggles);
        // New limits must not be filled from an array that is about to be replaced.
        _selection.SetParameters(args.selectionParameters, /*updated=*/_selection.IsBoundTo(args.toggles));
        _selection.Bind(args.toggles, args.prioritySelectionItemIndexes);
    }

    virtual void OnSelected(int index, bool selected, bool immediate) {
        TToggleWidget* widget = _group ? _group->TryGet(index) : nullptr;
        if (!widget || index >= _group->GetArgs().Length()) return;
        _group->GetArgs()[index].isOn = selected;
        widget->Toggle(selected, immediate);
        Toggled.Invoke(*widget, index, selected, immediate);
    }

    void OnLayoutInstalledInternal() override {
        _group = this->template CreateWidget<UIGroup<TToggleWidget>>(this->Layout().group);
        this->KeepWithLayout(_group->Registered.Subscribe(this, &UIToggleGroupOf::OnRegistered));
        UILayoutWidget::OnLayoutInstalledInternal();
    }

    void OnLayoutClearedInternal() override {
        UILayoutWidget::OnLayoutClearedInternal();
        // The toggles go with the layout, so the next show has to switch its own on.
        _selection.Dispose();
    }

private:
    void OnRegistered(TToggleWidget& widget) { widget.SetOverrideActionOnClick({this, &UIToggleGroupOf::OnToggled}); }

    void OnToggled(IButtonWidget& clicked) {
        auto& widget = static_cast<TToggleWidget&>(clicked);
        const int index = _group->IndexOf(widget);
        if (!this->GetArgs().notAutoSelectOnClick) _selection.IsSelected(index) ? Deselect(index) : Select(index);
        widget.InvokeAction();
        Clicked.Invoke(widget, index);
    }

    Selection _selection{Selection::ChangeCallback(this, &UIToggleGroupOf::OnSelected)};
    std::shared_ptr<UIGroup<TToggleWidget>> _group;
};

class UIToggleGroup : public UIToggleGroupOf<UIToggleWidget> {};

}  // namespace Infrastructure
