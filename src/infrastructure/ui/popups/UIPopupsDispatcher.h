#pragma once

#include "infrastructure/ui/popups/UIPopupManager.h"

namespace Infrastructure {

/// A forced popup opens at once and pushes the current one aside, which then comes back first.
/// A type of its own, so that a record that is a number, a flag or an enum is never taken for it.
enum class PopupShow { Queued, Forced };

/// The service through which the game shows popups. `UIPopupManager` has the rules.
class UIPopupsDispatcher final : public IDisposable {
public:
    Event<IPopup&> Showed;

    explicit UIPopupsDispatcher(std::shared_ptr<UIPopupManager> manager)
        : _manager(std::move(manager)),
          _subscription(Require(_manager, "manager").Showed.Subscribe(&Showed, &Event<IPopup&>::Invoke)) {}
    UIPopupsDispatcher(const UIPopupsDispatcher&) = delete;

    /// Waits behind the popups already asked for.
    template <class T>
    std::shared_ptr<T> Show(std::any args = {}) {
        return Show<T>(PopupShow::Queued, std::move(args));
    }
    template <class T>
    std::shared_ptr<T> Show(PopupShow show, std::any args = {}) {
        return _manager->Show<T>(std::move(args), show == PopupShow::Forced);
    }

    [[nodiscard]] bool IsShow(const IPopup& popup) const { return _manager->IsShow(popup); }
    bool TryHideCurrent() { return _manager->TryHideCurrent(); }
    bool GoBack() { return _manager->GoBack(); }

    /// Stops its event, and leaves the manager be.
    void Dispose() override { _subscription.Dispose(); }

private:
    std::shared_ptr<UIPopupManager> _manager;
    Subscription _subscription;
};

}  // namespace Infrastructure
