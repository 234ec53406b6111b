#pragma once

#include <memory>
#include <vector>

#include "game/app/boot/IBootTask.h"
#include "runtime/core/Disposable.h"
#include "runtime/reflection/Reflect.h"

namespace Game {

/// Sets up the layers, and the dispatchers of screens, windows and popups, which stay registered when it is disposed.
/// The default screen comes up at once.
class UIBootTask final : public IBootTask {
public:
    Task<> RunAsync(CancellationToken) override;
    void Dispose() override;

private:
    template <class Manager, class Dispatcher>
    Manager& AddDispatcher();

    std::vector<std::shared_ptr<IDisposable>> _disposables;

    REFLECT(UIBootTask, (IBootTask))
};

}  // namespace Game
