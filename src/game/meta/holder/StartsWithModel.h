#pragma once

#include "game/meta/holder/GameModelHandler.h"
#include "runtime/tasks/Scheduler.h"
#include "runtime/tasks/TaskScope.h"

namespace GameMeta {

/// Holds back the `OnInitialize` of an analytics aggregator or a notification scheduler until a later frame in which
/// there is a model. Disposed before then, it runs neither that hook nor `OnDispose`.
template <class Base>
class StartsWithModel : public Base {
protected:
    void OnInitializeInternal() final { _wait.Run(StartAsync()); }

    void OnDisposeInternal() final {
        _wait.Clear();
        if (_isStarted) this->OnDispose();
    }

private:
    Task<> StartAsync() {
        co_await WaitUntil(GameModelHandler::IsSetUpped);
        _isStarted = true;
        this->OnInitialize();
    }

    bool _isStarted = false;
    TaskScope _wait;
};

}  // namespace GameMeta
