/*
 * Keeps one window current and parks those it displaces. A window is made at its first use and
 * stays in `_windows`, which owns it; `_current` and the queue only point to it. Hiding the
 * current one takes the next from the queue and shows it again with its saved record.
 */
#include "infrastructure/ui/windows/UIWindowManager.h"

#include <algorithm>

#include "infrastructure/ui/widgets/UILayoutWidget.h"
#include "infrastructure/ui/windows/UIWindowFactory.h"

namespace Infrastructure {

UIWindowManager::UIWindowManager() {
    RootEntries::PreloadLayouts<UIWindowEntry>(_preloader);
}

IWindow* UIWindowManager::TryGet(std::type_index type) const {
    const auto* window = _windows.Find(type);
    return window ? window->get() : nullptr;
}

IWindow& UIWindowManager::GetOrCreate(const RootType& type) {
    if (IWindow* present = TryGet(type.id)) return *present;
    IWindow& window = *_windows.Add(type.id, UIWindowFactory::Create(type.widget));
    window.RequestedClose.Add({this, &UIWindowManager::TryHideIfShown});
    return window;
}

bool UIWindowManager::IsShow(const std::type_info& type) const {
    IWindow* window = TryGet(type);
    // A parked window counts as shown although it is closed, since it waits to come back.
    return window && ((window == _current && window->Widget().Active()) || _queue.Contains(window));
}

bool UIWindowManager::IsShow(std::string_view id) const {
    const auto hasId = [id](const IWindow* window) { return window && window->EntryId() == id; };
    return hasId(_current) || std::ranges::any_of(_queue.Panels(), hasId);
}

void UIWindowManager::Show(IWindow& window, std::any args, bool fromQueue) {
    window.Show(std::move(args));
    if (_current && _current != &window) TryHideAndAddToQueue(*_current);
    // A hook may have cleared it.
    if (window.Widget().IsDisposed()) return;

    _current = &window;
    // With A current, showing B parks A and raises `Showed` for B. Hiding B raises `Hided` for B,
    // and A returns without a `Showed`.
    if (!fromQueue) Showed.Invoke(window);
}

void UIWindowManager::TryHideAndAddToQueue(IWindow& window) {
    if (!window.Widget().Active()) return;
    // The record is read before `Hide`, which can reset it.
    _queue.Enqueue(&window, window.GetArgs());
    window.Hide();
}

bool UIWindowManager::TryHideIfSet(IWindow* window) {
    if (window) TryHideIfShown(*window);
    return window != nullptr;
}

void UIWindowManager::TryHideIfShown(IWindow& window) {
    // Hiding a parked window just cancels its return; the current one stays.
    _queue.TryRemove(&window);
    if (&window != _current) return;

    RootEntries::TryReleasePreloadedLayout<UIWindowEntry>(_preloader, window.EntryId());
    // First, since its closing hooks may show another window.
    _current = nullptr;
    window.Hide();
    Hided.Invoke(window);
    TryShowNext();
}

void UIWindowManager::TryShowNext() {
    if (_queue.IsEmpty()) return;
    auto [window, args] = _queue.Dequeue();
    Show(*window, std::move(args), /*fromQueue=*/true);
}

bool UIWindowManager::GoBack() {
    if (!_current) return false;
    // The result says that there was a current window, not that it closed.
    _current->GoBack();
    return true;
}

void UIWindowManager::HideAll() {
    // If B covers A and comes first, A returns and is hidden at its own turn; if A comes first, it
    // has left the queue before B closes.
    for (const auto& [type, window] : _windows) TryHideIfShown(*window);
}

void UIWindowManager::Clear(IWindow& window) {
    // `owner` keeps the window alive to the end of this function, while disposal hooks no longer
    // find it in the map. No `Hided` is raised, and no parked window is brought back.
    const auto owner = _windows.Take(typeid(window));
    _queue.TryRemove(&window);
    if (_current == &window) _current = nullptr;
    window.RequestedClose.Remove({this, &UIWindowManager::TryHideIfShown});
    window.Widget().Dispose();
}

void UIWindowManager::ClearAll() {
    // Emptied first, so that no disposal hook can bring a parked window back.
    _queue.Dispose();
    while (!_windows.IsEmpty()) Clear(*_windows.begin()->second);
}

void UIWindowManager::Dispose() {
    ClearAll();
    _preloader.Dispose();
}

}  // namespace Infrastructure
