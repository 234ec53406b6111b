#pragma once

#include "infrastructure/assets/AssetsPreloader.h"
#include "infrastructure/ui/panels/PanelQueue.h"
#include "infrastructure/ui/panels/RootType.h"
#include "infrastructure/ui/windows/IWindow.h"
#include "runtime/core/OrderedMap.h"

namespace Infrastructure {

/// Owns the one window of each class, and keeps at most one on the screen. A window that a newer one covers is parked
/// with its record, and the one parked last comes back when the current one closes; neither raises an event.
/// The game uses it through `UIWindowDispatcher`.
class UIWindowManager final : public IDisposable, public Guarded {
public:
    /// A window was shown on request, even one that was there already. It may still be loading its layout.
    Event<IWindow&> Showed;
    /// The current window was hidden on request, and the next one has not come back yet.
    Event<IWindow&> Hided;

    /// Starts preloading the layouts that ask for it, so content must be loaded.
    UIWindowManager();
    UIWindowManager(const UIWindowManager&) = delete;

    /// Makes the window on first use. `args` is its `Args`, or none for the record that it holds; anything else throws.
    template <std::derived_from<IWindow> T>
    T& Show(std::any args = {}) {
        IWindow& window = GetOrCreate(RootType::Of<T>());
        Show(window, std::move(args), /*fromQueue=*/false);
        return static_cast<T&>(window);
    }

    /// Whether it is on the screen or parked.
    template <std::derived_from<IWindow> T>
    [[nodiscard]] bool IsShow() const {
        return IsShow(typeid(T));
    }
    [[nodiscard]] bool IsShow(std::string_view id) const;

    /// Closes it, or takes it out of the parked ones. True if there is such a window, whatever it was doing.
    template <std::derived_from<IWindow> T>
    bool TryHide() {
        return TryHideIfSet(TryGet(typeid(T)));
    }
    bool TryHideCurrent() { return TryHideIfSet(_current); }
    /// The back key, for the window on top, which goes back as its close button would, if it has one. True when there
    /// is such a window, since nothing below it may then answer. One that has begun to close is no longer on top.
    bool GoBack();
    void HideAll();

    /// Disposes a window and forgets it. That raises no event, and brings no parked window back.
    void Clear(IWindow& window);
    void ClearAll();

    void Dispose() override;

private:
    [[nodiscard]] IWindow* TryGet(std::type_index type) const;
    [[nodiscard]] IWindow& GetOrCreate(const RootType& type);
    [[nodiscard]] bool IsShow(const std::type_info& type) const;

    void Show(IWindow& window, std::any args, bool fromQueue);
    void TryHideAndAddToQueue(IWindow& window);
    bool TryHideIfSet(IWindow* window);
    void TryHideIfShown(IWindow& window);
    void TryShowNext();

    AssetsPreloader _preloader;
    OrderedMap<std::type_index, std::shared_ptr<IWindow>> _windows;
    IWindow* _current = nullptr;
    PanelQueue<IWindow*, std::any> _queue{/*addToLast=*/true};
};

}  // namespace Infrastructure
