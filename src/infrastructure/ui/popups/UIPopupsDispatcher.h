#pragma once

#include "infrastructure/ui/popups/UIPopupManager.h"

namespace Infrastructure {

/// The service through which the game shows popups. `UIPopupManager` has the rules.
class UIPopupsDispatcher final : public IDisposable {
public:
    Event<IPopup&> Showed;

    explicit UIPopupsDispatcher(std::shared_ptr<UIPopupManager> manager)
        : _manager(std::move(manager)),
          _subscription(Require(_manager, "manager").Showed.Subscribe(&Showed, &Event<IPopup&>::Invoke)) {}
    UIPopupsDispatcher(const UIPopupsDispatcher&) = delete;

    template <class T>
    std::shared_ptr<T> Show(std::any args = {}) {
        return Show<T>(/*force=*/false, std::move(args));
    }
    template <class T>
    std::shared_ptr<T> Show(bool force, std::any args = {}) {
        return _manager->Show<T>(std::move(args), force);
    }

    [[nodiscard]] bool IsShow(const IPopup& popup) const { return _manager->IsShow(popup); }
    bool TryHideCurrent() { return _manager->TryHideCurrent(); }

    /// Stops its event, and leaves the manager be.
    void Dispose() override { _subscription.Dispose(); }

private:
    std::shared_ptr<UIPopupManager> _manager;
    Subscription _subscription;
};

}  // namespace Infrastructure
