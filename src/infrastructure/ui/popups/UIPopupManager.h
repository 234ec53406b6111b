#pragma once

#include <vector>

#include "infrastructure/assets/AssetsPreloader.h"
#include "infrastructure/ui/panels/PanelQueue.h"
#include "infrastructure/ui/popups/PopupsPool.h"
#include "runtime/tasks/TaskScope.h"

namespace Infrastructure {

/// Shows popups one at a time, in the order of their requests; the next opens while the last is still closing.
/// Each request takes an object from a pool, which gets it back once it has closed.
/// The game uses it through `UIPopupsDispatcher`.
class UIPopupManager final : public IDisposable, public Guarded {
public:
    /// A popup has become the current one, also when it comes back. It may still be loading its layout.
    Event<IPopup&> Showed;

    /// Starts preloading the layouts that ask for it, so content must be loaded.
    UIPopupManager();
    UIPopupManager(const UIPopupManager&) = delete;

    /// Shows a popup now, or when its turn comes. A forced one pushes the current popup aside, which is then the next
    /// to come back. `args` is its `Args`, or none; anything else throws, when it is shown.
    /// Once the popup has closed, the same object may be serving another request.
    template <std::derived_from<IPopup> T>
    std::shared_ptr<T> Show(std::any args = {}, bool force = false) {
        const std::shared_ptr<IPopup> popup = Get(RootType::Of<T>());
        Show(popup, std::move(args), force);
        return std::static_pointer_cast<T>(popup);
    }

    /// Whether it is on the screen or waiting.
    [[nodiscard]] bool IsShow(const IPopup& popup) const;
    /// False when there is none.
    bool TryHideCurrent();
    /// The back key, for the current popup, as `UIWindowManager::GoBack` has it.
    bool GoBack();

    /// Disposes every popup that it has made.
    void Dispose() override;

private:
    static constexpr int MAX_IDLE_POPUPS = 2;

    [[nodiscard]] std::shared_ptr<IPopup> Get(const RootType& type);
    void Show(const std::shared_ptr<IPopup>& popup, std::any args, bool force);
    void PushCurrentAside();
    void Open(const std::shared_ptr<IPopup>& popup, std::any args);
    void TryHide(IPopup& popup);
    void CloseCurrent();
    void TryShowNext();
    Task<> WaitHideAndReleaseAsync(std::shared_ptr<IPopup> popup);
    void Release(const std::shared_ptr<IPopup>& popup);

    AssetsPreloader _preloader;
    PopupsPool _pool{MAX_IDLE_POPUPS};
    /// All that are out of the pool: current, waiting or closing.
    std::vector<std::shared_ptr<IPopup>> _taken;
    std::shared_ptr<IPopup> _current;
    PanelQueue<std::shared_ptr<IPopup>, std::any> _queue{/*addToLast=*/false};
    TaskScope _pendingReleases;
};

}  // namespace Infrastructure
