/*
 * Runs the widget tree. A widget is open only while its own active flag and the one passed down by
 * its parent are both set; `SetActive` changes the first, `SetActiveInHierarchy` the second, and
 * either calls `SetActiveInternal` only if the combined state changes. Disposal goes down the same
 * tree before the widget's own tasks stop.
 */
#include "infrastructure/ui/widgets/UIWidget.h"

#include <algorithm>
#include <ranges>

#include "infrastructure/ui/logging/GUIDebug.h"
#include "infrastructure/ui/widgets/UILayoutWidget.h"

namespace Infrastructure {

UIWidget::~UIWidget() = default;

void UIWidget::SetActive(bool active, bool immediate) {
    if (_isDisposed || _active == active) return;
    _active = active;
    // Under a closed parent only the flag changes; `SetActiveInHierarchy` opens the widget later,
    // when the parent does.
    if (_activeInHierarchy) SetActiveInternal(active, immediate);
}

bool UIWidget::GoBackWithin() {
    // Nothing is looked at after the one that answers, which may dispose children.
    for (const auto& child : std::views::reverse(_children)) {
        if (child->_isDisposed || !child->_active || !child->_activeInHierarchy) continue;
        if (child->GoBackWithin() || child->OnBackKey()) return true;
    }
    return false;
}

void UIWidget::SetActiveInternal(bool active, bool) {
    if (active) {
        SetActiveInHierarchyForChildren(true);
        OnShow();
    } else {
        OnHide();
        SetActiveInHierarchyForChildren(false);
    }
}

void UIWidget::SetActiveInHierarchyForChildren(bool value) {
    // A copy, since hooks add and dispose children.
    for (const auto& child : std::vector(_children)) child->SetActiveInHierarchy(value);
}

void UIWidget::SetActiveInHierarchy(bool value) {
    if (_isDisposed || _activeInHierarchy == value) return;
    // Closing comes before the flag drops and opening after it is set, so the hooks run with it
    // true both times. `_active` stays true when a parent closes, which is how the child reopens
    // with it.
    if (!value && _active) SetActiveInternal(false, /*immediate=*/true);
    _activeInHierarchy = value;
    if (value && _active) SetActiveInternal(true, /*immediate=*/true);
}

void UIWidget::RegisterChildWidget(std::shared_ptr<UIWidget> widget, bool autoActivation, bool immediateActivation) {
    UIWidget& child = Require(widget, "child widget");
    if (std::ranges::count(_children, widget) > 0) {
        GUIDebug::LogError("Attempt to add a child that already exists!");
    } else {
        // Disposed children leave the list only here or with their parent, so the loops over
        // `_children` must expect them.
        std::erase_if(_children, [](const auto& other) { return other->_isDisposed; });
        _children.push_back(widget);
        OnChildWidgetRegistered(child);
    }
    if (autoActivation) child.SetActive(true, immediateActivation);
}

void UIWidget::Adopt(const std::shared_ptr<UILayoutWidget>& widget, UIBaseLayout* layout, ChildOptions options) {
    // The order matters: the layer is known before the layout's hooks run, and the layout is there
    // before `OnShow` can use it.
    RegisterChildWidget(widget);
    widget->SetupLayout(layout);
    if (options.autoActivation) widget->SetActive(true, options.immediateActivation);
}

CancellationToken UIWidget::DisposeCancellationToken() {
    if (!_disposeCts) _disposeCts.emplace();
    return _disposeCts->Token();
}

void UIWidget::Dispose() {
    if (std::exchange(_isDisposed, true)) return;
    // The flag is already set, so a hook that calls `Dispose` again returns at once.
    // `weak_from_this` gives null, not an exception, if no `shared_ptr` owns the widget.
    UIFactory::KeepUntilEndOfFrame(weak_from_this().lock());
    OnDisposeInternal();
    DropCallbacks();
}

void UIWidget::OnDisposeInternal() {
    DisposeAndClearChildren();
    _tasks.Clear();
    if (_disposeCts) _disposeCts->Cancel();
}

void UIWidget::DisposeAndClearChildren() {
    for (const auto& child : std::vector(_children)) {
        if (child->_isDisposed) continue;
        OnChildDispose(*child);
        child->Dispose();
    }
    _children.clear();
}

}  // namespace Infrastructure
