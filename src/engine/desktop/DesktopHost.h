#pragma once

#include <chrono>
#include <functional>
#include <string>

#include "engine/desktop/HostOptions.h"
#include "engine/desktop/QuitSignals.h"
#include "engine/desktop/Window.h"
#include "engine/render/scene/FrameRenderer.h"
#include "runtime/core/Event.h"

namespace Engine {

/// Gives the engine a data folder, a window, a clock and the player's input, and runs and draws its frames.
class DesktopHost {
public:
    /// A longer frame counts as this long, so that a stall does not throw the game forward.
    static constexpr float MAX_DELTA_TIME = 1.f / 3;

    /// Throws when the data folder cannot be written or is in use by another copy of the game, or when no window can be
    /// had. Afterwards the GL context is current.
    DesktopHost(const std::string& title, const HostOptions& options);
    DesktopHost(const DesktopHost&) = delete;
    ~DesktopHost();

    void SetIcon(const Bitmap& icon) { _window.SetIcon(icon); }

    /// Runs frames until the window is closed, a signal arrives or the game quits. Then, also when loading the first
    /// scene throws, it raises `Application::Quitting`, destroys the scenes and saves the preferences.
    void Run(const Action& loadFirstScene);

private:
    using Clock = std::chrono::steady_clock;

    [[nodiscard]] double SecondsSinceStart() const;
    void RunFrames();
    void WaitForNextFrame();

    QuitSignals _signals;
    /// Before the window, so that none flashes up for a game that cannot start.
    FileLock _dataFolderLock;
    Window _window;
    FrameRenderer _renderer;
    Clock::time_point _start = Clock::now();
    Clock::time_point _nextFrame = _start;
    Subscriptions _subscriptions;
};

/// The whole of a `main`: reads the command line, makes a host and hands it to `play`, which sets the game up and calls
/// `Run`. Returns the exit code; a failure is one line on the standard error stream. When the game itself has failed,
/// the reason is in its log, and a box of the system's shows it once the window has gone.
[[nodiscard]] int RunOnDesktop(const std::string& title, CommandLine& commandLine, int argc, const char* const* argv,
                               const std::function<void(DesktopHost& host)>& play);

}  // namespace Engine
