#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/app/launch/Launch.h"
#include "support/core/LogCapture.h"
#include "support/ui/UIDriver.h"

/// Runs the whole application as the executable does, but without a window and frame by frame. Its data folder starts
/// empty and outlasts restarts. Whatever does not happen in time throws, and the message says what is on the screen.
class GameHarness {
public:
    static constexpr float FRAME = 1.f / 45;

    Game::LaunchOptions launchOptions;

    GameHarness();
    /// On a data folder that the caller keeps.
    explicit GameHarness(Path dataFolder);
    ~GameHarness();

    /// Starts a new run, after quitting the present one. No frame has passed yet, so fakes can still be installed.
    void Launch();
    void Quit();

    /// A first launch, up to where the battle's screen is open.
    void LaunchIntoBattle();
    /// Launches into the main menu with no window open. A new player's first battle is won for them on the way.
    void LaunchIntoMenu();

    /// These two change with each run.
    [[nodiscard]] EngineHarness& Frames() const;
    [[nodiscard]] UIDriver& UI() const;
    [[nodiscard]] const Path& DataFolder() const { return _dataFolder; }

    void Run(float seconds) const { Frames().Run(seconds, FRAME); }
    void WaitFor(std::string_view what, const std::function<bool()>& condition, float maxSeconds = 20) const;
    /// Until the widget screen with that entry id has opened.
    void WaitForScreen(std::string_view id) const;
    void WaitForText(std::string_view text, float maxSeconds = 20) const;
    /// Clicks the object once a press would reach it: a chooser that has just opened takes none in its first moment.
    void ClickWhenPressable(std::string_view name) const;

    /// Draws the present frame into build/screenshots/NAME.png. A text that overflows or is a raw key counts as an
    /// error.
    void Screenshot(std::string_view name);
    /// NAME_ru and NAME_en. It leaves the game in English.
    void ScreenshotInBothLanguages(const std::string& name);

    /// The errors of all its runs so far, but for the one that follows from having quit in mid-battle.
    [[nodiscard]] std::vector<std::string> Errors() const;
    /// The same, for errors that the test expects: they are forgotten.
    std::vector<std::string> TakeErrors();

private:
    struct GameRun;

    std::optional<TempDirectory> _ownFolder;
    Path _dataFolder;
    std::unique_ptr<GameRun> _run;
    std::vector<std::string> _errors;
};
