#pragma once

#include <string_view>

#include "corvantis/services/ServiceLocator.h"
#include "engine/scene/Component.h"

namespace Generic {

/// A screen that is a scene object: it is shown exactly while that object's own flag is on. A `ScreenRoot` above it
/// initializes it, active or not, so subscribe in `OnInitialize` rather than on waking.
class BaseScreen : public Engine::Component {
public:
    /// The plain name of the concrete class, as a literal: music and analytics are keyed on it.
    [[nodiscard]] virtual std::string_view ScreenId() const = 0;

    virtual void Initialize();
    void LateInitialize() { OnLateInitialize(); }

    /// Each switches the object, sends its message and runs its hook, in that order. A repeat does nothing.
    void Show();
    void Hide();

protected:
    /// Runs `OnShow` even if it is shown already, and sends no message.
    void ForceShow();

    virtual void OnInitialize() {}
    /// By now every screen of the root is initialized and registered.
    virtual void OnLateInitialize() {}
    /// When a screen that was initialized is destroyed, even one that was never shown.
    virtual void OnDeInitialize() {}
    virtual void OnShow() {}
    virtual void OnHide() {}

private:
    Subscription _destruction;

    REFLECT(BaseScreen, (Engine::Component))
};

/// A screen that `ServiceLocator<T>` finds from its initialization until it is freed. `T` is the concrete class:
///
///     class ShopScreen final : public BaseScreenOf<ShopScreen> {
///         std::string_view ScreenId() const override { return "ShopScreen"; }
///         REFLECT(ShopScreen, (BaseScreen), buyButton)
///     };
template <class T>
class BaseScreenOf : public BaseScreen {
public:
    ~BaseScreenOf() override {
        if (_registered) Corvantis::ServiceLocator<T>::UnRegister(_registered);
    }

    void Initialize() final {
        _registered = dynamic_cast<T*>(this);
        if (!_registered) throw InvalidCastException("A screen must name its own class as its type.");
        Corvantis::ServiceLocator<T>::Register(_registered);
        BaseScreen::Initialize();
    }

private:
    T* _registered = nullptr;
};

}  // namespace Generic
