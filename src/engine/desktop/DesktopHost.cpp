#include "engine/desktop/DesktopHost.h"

#include <algorithm>
#include <cstdlib>
#include <thread>

#include <SDL.h>
#include <fmt/format.h>

#include "engine/desktop/CommandLine.h"
#include "engine/desktop/EventPump.h"
#include "engine/desktop/MachineIdentifier.h"
#include "engine/platform/Application.h"
#include "engine/platform/Preferences.h"
#include "engine/platform/Screen.h"
#include "engine/scene/FrameLoop.h"
#include "engine/ui/text/RichText.h"
#include "runtime/core/Disposable.h"
#include "runtime/core/Guid.h"
#include "runtime/core/Log.h"
#include "runtime/core/Random.h"

namespace Engine {
namespace {

using namespace std::chrono_literals;

constexpr auto PREFERENCES_INTERVAL = 10s;
constexpr int EXIT_USAGE = 2;

class DesktopShell final : public ISystemShell {
public:
    std::string ClipboardText() override {
        const std::unique_ptr<char, void (*)(void*)> text(SDL_GetClipboardText(), SDL_free);
        return text ? text.get() : "";
    }
    void SetClipboardText(const std::string& text) override { SDL_SetClipboardText(text.c_str()); }
    bool OpenUrl(const std::string& url) override { return SDL_OpenURL(url.c_str()) == 0; }
};

/// Two copies of the game would overwrite each other's saves.
FileLock ClaimDataFolder(const HostOptions& options) {
    try {
        Application::SetDataFolder(options.dataFolder ? *options.dataFolder : Application::DefaultDataFolder());
    } catch (const IOException& error) {
        throw IOException("The data folder cannot be written. " + error.Message());
    }
    if (auto lock = FileLock::TryAcquire(Application::DataFolder() / "lock")) return std::move(*lock);
    throw IOException(
        fmt::format("Another copy of the game is using [ {} ]. Close it, or choose another folder with --data-dir.",
                    Application::DataFolder().string()));
}

void ShutDown() {
    FrameLoop::End();
    // A quit is no frame: the last values are written here.
    Preferences::SaveAndWait();
}

}  // namespace

DesktopHost::DesktopHost(const std::string& title, const HostOptions& options)
    : _dataFolderLock(ClaimDataFolder(options)), _window(title, options.windowSize) {
    Random::Shared().Seed(options.seed ? *options.seed : Guid::NewGuid().low);
    Screen::ReportSize(_window.PixelSize());
    // The system tells of each change of the focus, but not of the focus that the window opens with: one that opens
    // behind another window, or where nothing hands the focus out, has none until it is given.
    Application::ReportFocus(_window.HasFocus());
    Application::SetShell(std::make_shared<DesktopShell>());
    Application::SetMachineIdentifier([] { return MachineIdentifier::Read(MachineIdentifier::LinuxFiles()); });
    FrameLoop::SetRealtimeClock({this, &DesktopHost::SecondsSinceStart});
    _subscriptions += Application::FocusChanged().Subscribe([](bool) { Preferences::Save(); });
}

DesktopHost::~DesktopHost() {
    FrameLoop::SetRealtimeClock({});
    Application::SetShell(nullptr);
}

void DesktopHost::Run(const Action& loadFirstScene) {
    try {
        FrameLoop::Begin(loadFirstScene);
        RunFrames();
    } catch (...) {
        ShutDown();
        throw;
    }
    ShutDown();
}

double DesktopHost::SecondsSinceStart() const {
    return std::chrono::duration<double>(Clock::now() - _start).count();
}

void DesktopHost::RunFrames() {
    Clock::time_point lastTurn = Clock::now();
    Clock::time_point lastSave = lastTurn;
    while (true) {
        PumpEvents(_window);
        if (_signals.HasArrived()) Application::Quit();
        if (Application::IsQuitRequested()) return;

        const Clock::time_point now = Clock::now();
        const float elapsed = std::chrono::duration<float>(now - std::exchange(lastTurn, now)).count();
        if (!Application::IsPaused()) {
            FrameLoop::Step(std::min(elapsed, MAX_DELTA_TIME));
            _window.Present();
        }
        if (now - lastSave > PREFERENCES_INTERVAL) {
            Preferences::Save();
            lastSave = now;
        }
        WaitForNextFrame();
    }
}

void DesktopHost::WaitForNextFrame() {
    const int rate = Application::TargetFrameRate() > 0 ? Application::TargetFrameRate() : _window.RefreshRate();
    // A late frame moves the schedule: hurrying to catch up would show as a stutter.
    _nextFrame = std::max(_nextFrame + Clock::duration(1s) / rate, Clock::now());
    std::this_thread::sleep_until(_nextFrame);
}

int RunOnDesktop(const std::string& title, CommandLine& commandLine, int argc, const char* const* argv,
                 const std::function<void(DesktopHost& host)>& play) {
    HostOptions options;
    options.AddTo(commandLine);
    // A terminal or a file would show the tags of coloured lines as they stand; the developer console, a listener,
    // still draws them.
    Log::SetPrintFilter(&RichText::Strip);
    const ScopeExit plainAgain([] { Log::SetPrintFilter(nullptr); });
    int failure = EXIT_USAGE;
    try {
        if (!commandLine.Parse(argc, argv)) return EXIT_SUCCESS;
        failure = EXIT_FAILURE;
        {
            DesktopHost host(title, options);
            play(host);
        }
        const std::optional<std::string>& reason = Application::FailureReason();
        // A box over a window that no longer answers would look like a hang; and signals end the game again.
        if (reason) Window::ShowError(title, *reason);
        return reason ? EXIT_FAILURE : EXIT_SUCCESS;
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}: {}\n", title, error.what());
        return failure;
    }
}

}  // namespace Engine
