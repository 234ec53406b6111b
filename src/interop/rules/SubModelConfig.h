#pragma once

#include <memory>
#include <utility>

#include "corvantis/services/ServiceLocator.h"
#include "interop/model/GameModel.h"

namespace Ostrevan {

/// The rules of one sub-model. It lives in a `shared_ptr`, which its registration shares.
template <IGameSubModel T>
class SubModelConfig : public std::enable_shared_from_this<SubModelConfig<T>> {
public:
    /// Any change of it makes every existing model refit the sub-model once.
    int version = 0;

    virtual ~SubModelConfig() = default;

    /// Registers it as a service, over any earlier one.
    virtual void Initialize() const {
        Corvantis::ServiceLocator<const SubModelConfig>::Register(this->shared_from_this());
    }
    virtual void UnRegisterAsService() const { Corvantis::ServiceLocator<const SubModelConfig>::UnRegister(this); }

    [[nodiscard]] T Create(GameModel& model) const {
        T subModel;
        Update(model, subModel);
        return subModel;
    }

    /// Refits the sub-model unless this version already has.
    bool TryUpdate(GameModel& model, T& subModel) const {
        if (subModel.ConfigVersion == version) return false;
        Update(model, subModel);
        return true;
    }

    void Update(GameModel& model, T& subModel) const {
        UpdateModel(model, subModel);
        subModel.ConfigVersion = version;
    }

protected:
    virtual void UpdateModel(GameModel& model, T& subModel) const = 0;

    REFLECT(SubModelConfig, (), version)
};

/// A sub-rule that is also registered under its own type, which is how events find it.
template <class Self, IGameSubModel T>
class NamedSubModelConfig : public SubModelConfig<T> {
public:
    /// The one in force: on a thread where an `EventContext` is installed, that context's; elsewhere the one
    /// registered, and throws when no rule set has been initialized.
    [[nodiscard]] static const Self& Current() {
        return installedOnThisThread ? *installedOnThisThread : Corvantis::ServiceLocator<const Self>::Require();
    }

    /// For `EventContext`: `Current` gives `rule` on this thread, none for the registered one. Returns the one before.
    static const Self* InstallOnThisThread(const Self* rule) { return std::exchange(installedOnThisThread, rule); }

    void Initialize() const override {
        SubModelConfig<T>::Initialize();
        Corvantis::ServiceLocator<const Self>::Register(std::static_pointer_cast<const Self>(this->shared_from_this()));
    }

    void UnRegisterAsService() const override {
        Corvantis::ServiceLocator<const Self>::UnRegister(static_cast<const Self*>(this));
        SubModelConfig<T>::UnRegisterAsService();
    }

private:
    static inline thread_local const Self* installedOnThisThread = nullptr;
};

}  // namespace Ostrevan
