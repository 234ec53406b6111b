#pragma once

#include "corvantis/messaging/Subscriber.h"
#include "infrastructure/content/ContentManager.h"
#include "runtime/core/Disposable.h"
#include "runtime/reflection/Reflect.h"

namespace Game {

/// Decides which screen, window or popup comes up when something happens, and has no layout of its own. The application
/// makes one of every registered kind, once there is a model and the dispatchers are registered.
class IPresenter : public IDisposable {
public:
    virtual void Initialize() = 0;
};

/// The base of presenters. Once it is disposed, the delegates bound to it are silent.
class BasePresenter : public IPresenter, public Corvantis::Subscriber {
public:
    void Initialize() override { OnInitialize(); }

    void Dispose() override {
        OnDispose();
        StopListening();
    }

protected:
    virtual void OnInitialize() = 0;
    virtual void OnDispose() {}

    REFLECT(BasePresenter, (IPresenter))
};

/// A presenter whose settings are the single content entry of a type.
template <class TSettings>
class BasePresenterOf : public BasePresenter {
public:
    void Initialize() override {
        _settings = &Infrastructure::ContentManager::Get<TSettings>();
        BasePresenter::Initialize();
    }

protected:
    [[nodiscard]] const TSettings& Settings() const { return Require(_settings, "settings of a presenter"); }

private:
    const TSettings* _settings = nullptr;
};

}  // namespace Game
