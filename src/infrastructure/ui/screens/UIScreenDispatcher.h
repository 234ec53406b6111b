/*
 * Passes calls on to a shared UIScreenManager and raises its own Showed whenever the manager
 * raises that event. It keeps no screen state, so dispatchers on one manager see the same current
 * screen. After Dispose the calls still reach the manager, but Showed is no longer passed on.
 */
#pragma once

#include "infrastructure/ui/screens/UIScreenManager.h"

namespace Infrastructure {

/// The service through which the game switches screens. `UIScreenManager` has the rules.
class UIScreenDispatcher final : public IDisposable {
public:
    Event<IScreen&> Showed;

    // The parameter is moved from first, so the check and the subscription use the member. This
    // relies on _manager being declared before _subscription.
    explicit UIScreenDispatcher(std::shared_ptr<UIScreenManager> manager)
        : _manager(std::move(manager)),
          _subscription(Require(_manager, "manager").Showed.Subscribe(&Showed, &Event<IScreen&>::Invoke)) {}
    // The subscription points at this object's own Showed, which a copy would not have.
    UIScreenDispatcher(const UIScreenDispatcher&) = delete;

    [[nodiscard]] IScreen* Current() const { return _manager->Current(); }

    template <class T>
    T& Get() {
        return _manager->Get<T>();
    }
    template <class T>
    [[nodiscard]] T* TryGet() const {
        return _manager->TryGet<T>();
    }

    template <class T>
    T& Show() {
        return _manager->Show<T>();
    }
    void Hide() { _manager->Hide(); }

    template <class T>
    void SetDefault() {
        _manager->SetDefault<T>();
    }
    void TryShowDefault() { _manager->TryShowDefault(); }

    template <class T>
    [[nodiscard]] AssetLease Prepare(Action callback = {}) {
        return _manager->Prepare<T>(std::move(callback));
    }

    template <class T>
    void AddShowBlocker(const T* blocker) {
        _manager->AddShowBlocker(blocker);
    }
    void RemoveShowBlocker(const void* blocker) { _manager->RemoveShowBlocker(blocker); }

    /// Stops its event, and leaves the manager be.
    void Dispose() override { _subscription.Dispose(); }

private:
    std::shared_ptr<UIScreenManager> _manager;
    Subscription _subscription;
};

}  // namespace Infrastructure
