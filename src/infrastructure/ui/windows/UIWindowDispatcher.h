/*
 * Fronts the window manager: calls go straight through to it, and its two events are raised again
 * as this object's own until `Dispose`. It keeps no window state itself.
 */
#pragma once

#include "infrastructure/ui/windows/UIWindowManager.h"

namespace Infrastructure {

/// The service through which the game shows and hides windows. `UIWindowManager` has the rules.
class UIWindowDispatcher final : public IDisposable {
public:
    // Not raised when a parked window returns from the queue. Likewise `Hidden` is not raised when
    // a window is merely parked.
    Event<IWindow&> Shown;
    Event<IWindow&> Hidden;

    explicit UIWindowDispatcher(std::shared_ptr<UIWindowManager> manager) : _manager(std::move(manager)) {
        // The handlers point at this object's own events, so it must stay at one address.
        _subscriptions += Require(_manager, "manager").Showed.Subscribe(&Shown, &Event<IWindow&>::Invoke);
        _subscriptions += _manager->Hided.Subscribe(&Hidden, &Event<IWindow&>::Invoke);
    }
    UIWindowDispatcher(const UIWindowDispatcher&) = delete;

    /// `Show<SpellWindow>(SpellWindow::Args{.index = 2})`
    template <class T>
    T& Show(std::any args = {}) {
        return _manager->Show<T>(std::move(args));
    }

    template <class T>
    [[nodiscard]] bool IsShow() const {
        return _manager->IsShow<T>();
    }
    [[nodiscard]] bool IsShow(std::string_view id) const { return _manager->IsShow(id); }

    template <class T>
    bool TryHide() {
        return _manager->TryHide<T>();
    }
    bool TryHideCurrent() { return _manager->TryHideCurrent(); }
    bool GoBack() { return _manager->GoBack(); }

    /// Stops its events, and leaves the manager be.
    void Dispose() override { _subscriptions.Clear(); }

private:
    std::shared_ptr<UIWindowManager> _manager;
    // Declared last, so it is destroyed before the events that its handlers point to.
    Subscriptions _subscriptions;
};

}  // namespace Infrastructure
