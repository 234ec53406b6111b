/*
 * Keeps one pooled child widget for each index of an array and matches their number to it whenever
 * the group is shown. The pool lives as long as the installed layout, whose template it copies.
 * Registering, updating and unregistering all run hooks that may change the group again, so each
 * step checks that the group is still in the state it began with, or works on a snapshot.
 */
#include "infrastructure/ui/widgets/UIGroup.h"

#include <algorithm>

#include "infrastructure/ui/logging/GUIDebug.h"
#include "infrastructure/ui/widgets/UIPool.h"

namespace Infrastructure {

UIBaseGroup::UIBaseGroup(const WidgetType& elementType) : _elementType(elementType) {}
UIBaseGroup::~UIBaseGroup() = default;

std::optional<int> UIBaseGroup::TryGetIndex(const UILayoutWidget& widget) const {
    const auto found = std::ranges::find_if(_elements, [&](const auto& element) { return element.get() == &widget; });
    if (found == _elements.end()) return std::nullopt;
    return static_cast<int>(found - _elements.begin());
}

int UIBaseGroup::IndexOf(const UILayoutWidget& widget) const {
    if (const std::optional<int> index = TryGetIndex(widget)) return *index;
    throw KeyNotFoundException("The widget is not an element of the group.");
}

UILayoutWidget* UIBaseGroup::FindElement(int index) const {
    return 0 <= index && index < Count() ? _elements[index].get() : nullptr;
}

void UIBaseGroup::Hide(bool reset, bool immediate) {
    if (!Active()) return;
    SetActive(false, immediate);
    if (reset) Reset();
}

void UIBaseGroup::Reset() {
    // Deactivation comes first, so that a hide hook still receives the array which the next call
    // drops.
    SetActive(false, /*immediate=*/true);
    ForgetArray();
    OnReset();
}

void UIBaseGroup::OnLayoutInstalledInternal() {
    const UIGroupLayout& layout = Layout();
    // Without an acceptable template there is no pool, and ShowElements then registers nothing.
    if (layout.GetTemplate() && AcceptsTemplate(*layout.GetTemplate())) {
        _pool = std::make_shared<UIBasePool>(
            _elementType, UIPoolArgs{.root = *this, .template_ = layout.GetTemplate(), .parent = layout.parent});
    } else {
        GUIDebug::LogError("Invalid template!", &layout);
    }
    UIWidgetOf::OnLayoutInstalledInternal();
}

void UIBaseGroup::OnLayoutClearedInternal() {
    UIWidgetOf::OnLayoutClearedInternal();
    // The pool must still be there to take the elements back; it is detached only afterwards,
    // before its disposal.
    UnregisterAll();
    if (const auto pool = std::exchange(_pool, nullptr)) pool->Dispose();
}

void UIBaseGroup::ShowElements(int count) {
    if (count == 0) return UnregisterAll();

    // An element's hook may give the group another array, or take its layout; then the rest is not ours to do.
    const auto isCurrent = [this, transition = Transition()] { return _pool && !IsOvertaken(transition); };
    // From 2 elements to 4, indexes 0 and 1 are updated, then 2 and 3 are each registered and
    // updated. From 3 to 1, index 0 is updated and the last element is removed twice.
    for (int index = 0; index < count && isCurrent(); ++index) {
        if (index == Count()) RegisterNext();
        if (isCurrent()) UpdateElement(*_elements[index], index);
    }
    while (Count() > count && isCurrent()) Unregister(std::shared_ptr(_elements.back()));
}

void UIBaseGroup::RegisterNext() {
    const auto widget = std::shared_ptr(_pool)->Get();
    // The template stands first among the siblings.
    widget->SetSiblingIndex(Count() + 1);
    // Stored before it is announced, so that a hook can already ask for its index.
    _elements.push_back(widget);
    AnnounceRegistered(*widget);
}

void UIBaseGroup::Unregister(const std::shared_ptr<UILayoutWidget>& widget) {
    AnnounceUnregistered(*widget);
    // A hook may have removed the widget already; only the call that really erases it releases it,
    // so it does not enter the pool twice. The caller passes its own handle, since erasing would
    // destroy one inside the list.
    if (std::erase(_elements, widget) > 0 && _pool) std::shared_ptr(_pool)->Release(widget);
}

void UIBaseGroup::UnregisterAll() {
    // One by one, in index order; the indexes are forgotten only after the last, so that each still has its own.
    const auto elements = _elements;
    for (const auto& widget : elements) {
        AnnounceUnregistered(*widget);
        if (_pool) std::shared_ptr(_pool)->Release(widget);
    }
    // Only the widgets of the snapshot go; those that a hook has registered meanwhile stay.
    std::erase_if(_elements, [&](const auto& widget) { return std::ranges::find(elements, widget) != elements.end(); });
}

}  // namespace Infrastructure
