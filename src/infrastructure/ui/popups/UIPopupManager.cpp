/*
 * Runs the life of each popup: taken from the pool, shown or queued, closed, and given back once
 * it is no longer visible. `_current` is the one in front, `_queue` holds those that wait with
 * their records, and `_taken` owns all that are out of the pool. Hooks of a popup may call back
 * into the manager in the middle of a step, so the order of statements matters throughout.
 */
#include "infrastructure/ui/popups/UIPopupManager.h"

#include "infrastructure/ui/panels/RootEntries.h"
#include "infrastructure/ui/popups/UIPopupEntry.h"
#include "infrastructure/ui/widgets/UILayoutWidget.h"

namespace Infrastructure {
namespace {

/// Null when it is not among them.
std::shared_ptr<IPopup> FindAmong(const auto& popups, const IPopup& wanted) {
    for (const auto& popup : popups) {
        if (popup.get() == &wanted) return popup;
    }
    return nullptr;
}

}  // namespace

UIPopupManager::UIPopupManager() {
    RootEntries::PreloadLayouts<UIPopupEntry>(_preloader);
}

bool UIPopupManager::IsShow(const IPopup& popup) const {
    // A current popup that has begun to close no longer counts, unless it was pushed aside and so
    // waits in the queue.
    return (_current.get() == &popup && _current->Widget().Active()) || FindAmong(_queue.Panels(), popup);
}

std::shared_ptr<IPopup> UIPopupManager::Get(const RootType& type) {
    std::shared_ptr<IPopup> popup = _pool.Get(type);
    _taken.push_back(popup);
    popup->RequestedClose.Add({this, &UIPopupManager::TryHide});
    return popup;
}

void UIPopupManager::Show(const std::shared_ptr<IPopup>& popup, std::any args, bool force) {
    if (_current && !force) return _queue.Enqueue(popup, std::move(args));
    // A loop, since the closing hooks of one may force another in.
    while (_current && _current->Widget().Active() && !_queue.Contains(_current)) PushCurrentAside();
    Open(popup, std::move(args));
}

void UIPopupManager::PushCurrentAside() {
    const std::shared_ptr<IPopup> popup = _current;
    // Queued before it is hidden, for two reasons: the end of closing resets its record, and a
    // hook that forces another popup in must find this one in the queue, or `Show` would push it
    // aside twice.
    _queue.Enqueue(popup, popup->GetArgs(), /*addToLast=*/true);
    popup->Hide();
}

void UIPopupManager::Open(const std::shared_ptr<IPopup>& popup, std::any args) {
    // Current before its hooks run, so that what they request is treated alike whether or not it had to load first.
    ScopeExit restore([this, previous = std::exchange(_current, popup)] { _current = previous; });
    popup->Show(std::move(args));
    // Reached when `Show` did not throw. Otherwise the former current popup is put back.
    restore.Dismiss();
    Showed.Invoke(*popup);
}

bool UIPopupManager::TryHideCurrent() {
    if (!_current) return false;
    CloseCurrent();
    return true;
}

bool UIPopupManager::GoBack() {
    if (!_current) return false;
    // The popup's own answer is dropped: the key counts as used even when the popup cannot be
    // closed by it.
    _current->GoBack();
    return true;
}

void UIPopupManager::TryHide(IPopup& popup) {
    if (&popup == _current.get()) {
        CloseCurrent();
    } else if (const auto waiting = FindAmong(_queue.Panels(), popup)) {
        _queue.TryRemove(waiting);
        Release(waiting);
    }
}

void UIPopupManager::CloseCurrent() {
    const std::shared_ptr<IPopup> popup = _current;
    // The current popup can be in the queue too, when a hook asks to close it while
    // `PushCurrentAside` is hiding it. Left there, it would come back later.
    _queue.TryRemove(popup);
    RootEntries::TryReleasePreloadedLayout<UIPopupEntry>(_preloader, popup->EntryId());
    popup->Hide();
    _pendingReleases.Run(WaitHideAndReleaseAsync(popup));

    // Its closing hooks may have forced another in.
    if (_current != popup) return;
    // Cleared before the next one opens, so that an empty queue leaves no current popup, and an
    // opening that throws does not restore the closed one.
    _current = nullptr;
    TryShowNext();
}

void UIPopupManager::TryShowNext() {
    if (_queue.IsEmpty()) return;
    auto [popup, args] = _queue.Dequeue();
    Open(popup, std::move(args));
}

Task<> UIPopupManager::WaitHideAndReleaseAsync(std::shared_ptr<IPopup> popup) {
    // The popup is a parameter by value, so the coroutine itself keeps it alive through the wait.
    co_await popup->Widget().WaitUntilIsNotVisible();
    Release(popup);
}

void UIPopupManager::Release(const std::shared_ptr<IPopup>& popup) {
    // Twice in the pool, it would serve two requests at once.
    if (std::erase(_taken, popup) == 0) return;
    // Pairs with the `Add` in `Get`, which runs each time the popup is taken out.
    popup->RequestedClose.Remove({this, &UIPopupManager::TryHide});
    _pool.Release(popup);
}

void UIPopupManager::Dispose() {
    _pendingReleases.Clear();
    _queue.Dispose();
    _current = nullptr;
    // The list is emptied before the first disposal, so a hook that gets as far as `Release` finds
    // nothing there and cannot alter the list being walked.
    for (const auto& popup : std::exchange(_taken, {})) popup->Widget().Dispose();
    _pool.Dispose();
    _preloader.Dispose();
}

}  // namespace Infrastructure
