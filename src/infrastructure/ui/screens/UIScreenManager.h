#pragma once

#include "infrastructure/assets/AssetsPreloader.h"
#include "infrastructure/ui/panels/RootType.h"
#include "infrastructure/ui/screens/IScreen.h"
#include "runtime/core/Event.h"
#include "runtime/core/OrderedMap.h"

namespace Infrastructure {

/// Owns the one screen of each class, made on first use, and keeps one of them current, or none. Hiding that brings
/// the default screen back. The game uses it through `UIScreenDispatcher`.
class UIScreenManager final : public IDisposable {
public:
    /// A screen was shown, and may still be loading its layout. When screens change, `Current` is none meanwhile.
    Event<IScreen&> Showed;

    UIScreenManager() = default;
    UIScreenManager(const UIScreenManager&) = delete;

    /// Sets up the screen that has the `DefaultScreenAttribute`, and starts preloading the layouts that ask for it.
    void Initialize();

    /// May be null. It stays current while blockers keep it hidden.
    [[nodiscard]] IScreen* Current() const { return _current; }

    /// Throws when it cannot be made.
    template <std::derived_from<IScreen> T>
    T& Get() {
        if (IScreen* screen = TryGetOrCreate(RootType::Of<T>())) return static_cast<T&>(*screen);
        ThrowNotGot(TypeName<T>());
    }
    /// Null unless it has been made.
    template <std::derived_from<IScreen> T>
    [[nodiscard]] T* TryGet() const {
        return static_cast<T*>(TryGet(typeid(T)));
    }

    /// Does nothing if it is current already.
    template <std::derived_from<IScreen> T>
    T& Show() {
        T& screen = Get<T>();
        SetCurrent(screen);
        return screen;
    }
    /// Goes back to the default screen, which itself cannot be hidden.
    void Hide();

    /// The new default is shown if the old one was, or no screen at all.
    template <std::derived_from<IScreen> T>
    void SetDefault() {
        SetDefault(Get<T>(), /*autoShow=*/true);
    }
    /// Only if no screen is current.
    void TryShowDefault();

    /// See `IScreen::Prepare`.
    template <std::derived_from<IScreen> T>
    [[nodiscard]] AssetLease Prepare(Action callback = {}) {
        return Get<T>().Prepare(std::move(callback));
    }

    /// While there is any blocker, no screen is shown. One is known by its address, and is not counted.
    template <class T>
    void AddShowBlocker(const T* blocker) {
        AddShowBlocker(blocker, TypeName<T>());
    }
    void RemoveShowBlocker(const void* blocker);

    void Dispose() override;

private:
    [[nodiscard]] IScreen* TryGet(std::type_index type) const;
    IScreen& GetOrCreate(const RootType& type);
    /// Null for a class that cannot be made.
    IScreen* TryGetOrCreate(const RootType& type);
    [[noreturn]] static void ThrowNotGot(std::string_view className);

    void SetDefault(IScreen& screen, bool autoShow);
    void SetCurrent(IScreen& screen);
    void HideAndForgetCurrent();
    void TryShow(IScreen& screen);
    void Hide(IScreen& screen);
    void AddShowBlocker(const void* blocker, std::string_view className);

    AssetsPreloader _preloader;
    OrderedMap<std::type_index, std::shared_ptr<IScreen>> _screens;
    IScreen* _default = nullptr;
    IScreen* _current = nullptr;
    /// Each with the name of its class.
    OrderedMap<const void*, std::string_view> _blockers;
};

}  // namespace Infrastructure
