/*
 * Runs the game inside an `EngineHarness`, steps it until an awaited condition holds, and gathers
 * errors across restarts. A `GameRun` owns what lasts for one run, while `_errors` keeps what
 * earlier runs and the screenshots have found. `Launch` has to come before whatever goes through
 * `Frames` or `UI`, since both require a present run. The waits end in `WaitFor`, which counts
 * game time in frames and not time on the clock.
 */
#include "support/game/GameHarness.h"

#include <algorithm>
#include <optional>

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "corvantis/services/ServiceLocator.h"
#include "engine/platform/Application.h"
#include "engine/platform/Preferences.h"
#include "engine/scene/FrameLoop.h"
#include "game/battle/world/GameCompletionStatePart.h"
#include "game/client/GameService.h"
#include "game/screens/common/EntryIds.h"
#include "infrastructure/localization/Localization.h"
#include "infrastructure/ui/screens/UIScreenDispatcher.h"
#include "infrastructure/ui/widgets/UILayoutWidget.h"
#include "infrastructure/ui/windows/UIWindowDispatcher.h"
#include "runtime/core/Random.h"
#include "support/render/OffscreenDisplay.h"

using namespace Corvantis;
using namespace Infrastructure;

namespace {

// Answers no while there is no dispatcher or no current screen, so it can be polled from the first
// frame of a launch.
bool IsScreenOpen(std::string_view id) {
    const auto* screens = ServiceLocator<UIScreenDispatcher>::Instance();
    IScreen* screen = screens ? screens->Current() : nullptr;
    return screen && screen->EntryId() == id && screen->Widget().Open();
}

// An underscore and no space: "MENU_PLAY" counts as a key, "Play" and "Play now" do not.
bool LooksLikeKey(std::string_view text) {
    return text.find('_') != text.npos && text.find(' ') == text.npos;
}

}  // namespace

// The order matters: the log comes first, to capture errors from the engine's construction on, and
// the driver refers to the engine. The engine is optional so that `Quit` can end it while the log
// still listens.
struct GameHarness::GameRun {
    LogCapture log;
    std::optional<EngineHarness> engine{std::in_place};
    UIDriver ui{*engine};
};

GameHarness::GameHarness() : _ownFolder(std::in_place), _dataFolder(_ownFolder->GetPath()) {}

GameHarness::GameHarness(Path dataFolder) : _dataFolder(std::move(dataFolder)) {}

GameHarness::~GameHarness() {
    Quit();
}

void GameHarness::Launch() {
    Quit();
    // Before the run is made, because the constructor of `EngineHarness` sets a folder of its own
    // where it finds none.
    Engine::Application::SetDataFolder(DataFolder());
    // A fixed seed makes the shared random numbers start alike in each launch.
    Random::Shared().Seed(1);
    _run = std::make_unique<GameRun>();
    Engine::FrameLoop::Begin([this] { Game::Launch(launchOptions); });
}

void GameHarness::Quit() {
    if (!_run) return;
    // The engine goes first, so that errors raised while it shuts down still reach the log.
    _run->engine.reset();
    Engine::Preferences::SaveAndWait();
    // `Errors` joins the earlier errors with the log of this run, so it must be read before the
    // run and its log are destroyed.
    _errors = Errors();
    _run.reset();
    // Last, when no object of the run is left that could still use the statics.
    ResetStatics();
}

void GameHarness::LaunchIntoBattle() {
    Launch();
    WaitForScreen(GameUI::ScreenType::HUD);
}

void GameHarness::LaunchIntoMenu() {
    Launch();
    // Either screen may come first: the battle for a new player, the menu otherwise.
    WaitFor("a screen",
            [] { return IsScreenOpen(GameUI::ScreenType::HUD) || IsScreenOpen(GameUI::ScreenType::MAIN_MENU); });
    if (IsScreenOpen(GameUI::ScreenType::HUD)) {
        ServiceLocator<GameLogic::GameCompletionStatePart>::Require().WinGame();
        ServiceLocator<Game::GameService>::Require().Stop();
        // By way of a restart, which leaves none of the battle's screens up.
        Run(2);
        Launch();
        WaitForScreen(GameUI::ScreenType::MAIN_MENU);
    }
    // Gives a window that opens over the menu a second to appear before it is hidden, and then a
    // second to go.
    Run(1);
    ServiceLocator<UIWindowDispatcher>::Require().TryHideCurrent();
    Run(1);
}

EngineHarness& GameHarness::Frames() const {
    return *Require(_run, "running game").engine;
}

UIDriver& GameHarness::UI() const {
    return Require(_run, "running game").ui;
}

void GameHarness::WaitFor(std::string_view what, const std::function<bool()>& condition, float maxSeconds) const {
    // The default of 20 seconds makes about 900 frames of 1/45 s.
    if (Frames().RunUntil(condition, Saturate(maxSeconds / FRAME), FRAME)) return;
    throw Exception(fmt::format("Waited in vain for {}.\nOn the screen: {}\nErrors: {}", what,
                                fmt::join(UI().Texts(), " | "), fmt::join(Errors(), "\n")));
}

void GameHarness::WaitForScreen(std::string_view id) const {
    WaitFor(id, [id] { return IsScreenOpen(id); });
}

void GameHarness::WaitForText(std::string_view text, float maxSeconds) const {
    WaitFor(text, [&] { return UI().TryFindText(text) != nullptr; }, maxSeconds);
}

void GameHarness::ClickWhenPressable(std::string_view name) const {
    WaitFor(
        fmt::format("{} to take presses", name),
        [&] {
            // Looked up afresh at each test, since the object may not exist yet or may be replaced
            // while waiting.
            Engine::SceneObject* object = UI().TryFind(name);
            return object && UI().PointOn(*object);
        },
        2);
    UI().Click(name);
}

void GameHarness::Screenshot(std::string_view name) {
    // Made before the step, so that it is in place when the frame is drawn. The step of zero
    // seconds keeps the game's time where it was.
    OffscreenDisplay display;
    // A whole frame, for the cameras that draw into textures.
    Frames().Step(0);
    display.SaveScreenshot(name);

    // The findings go into `_errors` and not the log, so they outlast the run and `Errors` reports
    // them with the rest.
    for (const std::string& text : UI().OverflowingTexts()) _errors.push_back(fmt::format("{}: {}", name, text));
    for (const std::string& text : UI().Texts()) {
        if (LooksLikeKey(text)) _errors.push_back(fmt::format("{}: the raw key {}", name, text));
    }
}

void GameHarness::ScreenshotInBothLanguages(const std::string& name) {
    for (const auto& [language, suffix] : {std::pair{"Русский", "_ru"}, {"English", "_en"}}) {
        Localization::SetLanguage(language, /*rememberLanguage=*/false, /*force=*/false);
        // Lets the texts change before the picture: 0.1 s is 4.5 frames, rounded up to 5.
        Run(0.1f);
        Screenshot(name + suffix);
    }
}

std::vector<std::string> GameHarness::Errors() const {
    std::vector<std::string> errors = _errors;
    if (_run) std::ranges::copy(_run->log.Errors(), std::back_inserter(errors));
    std::erase_if(errors,
                  [](const std::string& error) { return error.find("Already has an active game!") != error.npos; });
    return errors;
}

std::vector<std::string> GameHarness::TakeErrors() {
    // Read before both stores are emptied. If only `_errors` were cleared, the errors of the
    // present run would come back from its log.
    std::vector<std::string> errors = Errors();
    _errors.clear();
    if (_run) _run->log.Clear();
    return errors;
}
