#pragma once

#include <memory>
#include <vector>

#include "game/app/boot/IBootTask.h"
#include "runtime/core/Disposable.h"
#include "runtime/reflection/Reflect.h"

namespace Infrastructure {
class UIScreenDispatcher;
class UIWindowDispatcher;
class UIPopupsDispatcher;
}  // namespace Infrastructure

namespace Game {

/// Sets up the layers, and the dispatchers of screens, windows and popups, which stay registered when it is disposed.
/// The default screen comes up at once. Its other operations are for trying the dispatchers out by hand; nothing in
/// the game calls them, and each throws before the task has run.
class UIBootTask final : public IBootTask {
public:
    UIBootTask() = default;
    /// Takes its own blocker away, so that a freed task cannot keep the screens hidden.
    ~UIBootTask() override;

    Task<> RunAsync(CancellationToken) override;
    void Dispose() override;

    void TryShowDefaultEditor();
    /// The task itself is the blocker, so the next call takes it away again.
    void AddShowBlockerEditor();
    void RemoveShowBlockerEditor();
    void HideEditor();
    void ShowShopBetweenStepsWindowDefaultEditor();

private:
    template <class Manager, class Dispatcher>
    Manager& AddDispatcher(std::shared_ptr<Dispatcher>& dispatcher);

    std::shared_ptr<Infrastructure::UIScreenDispatcher> _screens;
    std::shared_ptr<Infrastructure::UIWindowDispatcher> _windows;
    std::shared_ptr<Infrastructure::UIPopupsDispatcher> _popups;
    bool _blocking = false;

    std::vector<std::shared_ptr<IDisposable>> _disposables;

    REFLECT(UIBootTask, (IBootTask))
};

}  // namespace Game
