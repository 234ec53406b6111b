#pragma once

#include "engine/console/DebugConsole.h"
#include "game/app/boot/IBootTask.h"

namespace Infrastructure {
struct SwipeInfo;
}

namespace Game {

/// Opens and closes the console, if the scene has one: by the back-quote key (with shift, on the log), or by a long
/// downward swipe. It runs after the input task.
class CheatsBootTask final : public IBootTask {
public:
    Task<> RunAsync(CancellationToken) override;
    void Dispose() override { _subscriptions.Clear(); }

    void ToggleLogView() const { _console->Toggle(); }
    void ToggleCommandsView() const;

private:
    void OnSwiped(const Infrastructure::SwipeInfo& swipe) const;
    void OnUpdate() const;

    int _touchCount = 2;
    /// In screen pixels.
    float _swipeThreshold = 387;
    Engine::Handle<Engine::DebugConsole> _console;
    Subscriptions _subscriptions;

    REFLECT(CheatsBootTask, (IBootTask), _touchCount, _swipeThreshold)
};

}  // namespace Game
