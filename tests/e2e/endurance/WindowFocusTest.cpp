#include <chrono>
#include <functional>
#include <optional>
#include <thread>

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <sys/wait.h>

#include "runtime/core/Text.h"
#include "support/core/Patience.h"
#include "support/core/TempDirectory.h"
#include "support/desktop/VirtualDesktop.h"

namespace {

using namespace std::chrono_literals;
using Picture = VirtualDesktop::Picture;

constexpr IVec2 WINDOW{540, 960};
constexpr IVec2 LEVEL_UP_CARD{270, 520};
/// Left of the middle of the pause screen's Continue, clear of the other window in the corner.
constexpr IVec2 CONTINUE{300, 805};

/// The Continue button's gold, which nothing of a battle under way shows there.
bool ShowsContinue(const Picture& picture) {
    const uint32_t pixel = picture.At(CONTINUE);
    const auto channel = [pixel](int shift) { return static_cast<int>((pixel >> shift) & 0xff); };
    return channel(16) >= 200 && channel(8) >= 140 && channel(8) <= 210 && channel(0) <= 110;
}

/// The share of the game's pixels that differ between the two, with the other window's corner left out. A battle under
/// way changes a tenth of them within a second; one that stands still, next to none.
float Change(const Picture& before, const Picture& after) {
    const IVec2 corner = before.size - VirtualDesktop::OTHER_WINDOW;
    int changed = 0;
    int counted = 0;
    for (int y = 0; y < before.size.y; ++y) {
        for (int x = 0; x < before.size.x; ++x) {
            if (x >= corner.x && y >= corner.y) continue;
            ++counted;
            changed += before.At({x, y}) != after.At({x, y});
        }
    }
    return static_cast<float>(changed) / static_cast<float>(counted);
}

constexpr float STILL = 0.01f;

}  // namespace

/// A person who turns to another program in mid-battle, at the real window: the battle waits for them under its pause
/// screen, also once they are back, until they press Continue.
TEST(WindowFocus, ABattleLeftForAnotherWindowWaitsUnderItsPauseScreen) {
    ASSERT_TRUE(File::Exists(OSTREVAN_EXECUTABLE)) << "Build the game first: " << OSTREVAN_EXECUTABLE;
    const VirtualDesktop desktop(VirtualDesktop::Displays{.first = 57, .count = 100}, WINDOW);
    const TempDirectory folder;
    const Path output = folder / "output";
    const auto log = [&output] { return File::Exists(output) ? File::ReadAllText(output) : ""; };
    ChildProcess game({OSTREVAN_EXECUTABLE, "--data-dir", (folder / "data").string(), "--window",
                       fmt::format("{}x{}", WINDOW.x, WINDOW.y)},
                      {desktop.Variable(), "ALSOFT_DRIVERS=null"}, output);
    const auto waitFor = [&](std::string_view line, const std::function<void()>& meanwhile) {
        const auto end = std::chrono::steady_clock::now() + PATIENCE;
        while (game.IsRunning() && log().find(line) == std::string::npos && std::chrono::steady_clock::now() < end) {
            meanwhile();
            std::this_thread::sleep_for(300ms);
        }
        return log().find(line) != std::string::npos;
    };
    // The first picture, from now on, of which `shows` holds, however slowly the game draws.
    const auto captureWhen = [&](const std::function<bool(const Picture&)>& shows) -> std::optional<Picture> {
        for (const auto end = std::chrono::steady_clock::now() + PATIENCE;
             game.IsRunning() && std::chrono::steady_clock::now() < end; std::this_thread::sleep_for(200ms)) {
            Picture picture = desktop.Capture();
            if (shows(picture)) return picture;
        }
        return std::nullopt;
    };
    // A second is enough for a battle under way to change its picture, and not for a pause screen that is still
    // opening to look like one that stands.
    const auto isMoving = [&](const Picture& before) {
        std::this_thread::sleep_for(1s);
        return Change(before, desktop.Capture()) > STILL;
    };
    const auto standsPaused = [&](const Picture& picture) { return ShowsContinue(picture) && !isMoving(picture); };

    // A new player's first battle, which opens on a choice of upgrade, and takes presses a moment after.
    ASSERT_TRUE(waitFor("GameCompletionStatePart.OnGameStart", [] {})) << log();
    desktop.Focus("Ostrevan");
    ASSERT_TRUE(waitFor("PlayerUpgradeStatePart.SetupUpgrade", [&] { desktop.Click(LEVEL_UP_CARD); })) << log();
    const std::optional<Picture> fighting = captureWhen(isMoving);
    ASSERT_TRUE(fighting) << "the battle did not go on after the upgrade";
    ASSERT_FALSE(ShowsContinue(*fighting));

    // A pause screen over a battle that runs on out of sight never stands.
    const auto other = desktop.OpenOtherWindow();
    const std::optional<Picture> away = captureWhen(standsPaused);
    ASSERT_TRUE(away) << "no pause screen that stands";
    std::this_thread::sleep_for(2s);
    const Picture stillAway = desktop.Capture();
    EXPECT_TRUE(ShowsContinue(stillAway)) << "no pause screen";
    EXPECT_LT(Change(*away, stillAway), STILL) << "the battle ran on out of sight";

    desktop.Focus("Ostrevan");
    std::this_thread::sleep_for(2s);
    const Picture back = desktop.Capture();
    EXPECT_TRUE(ShowsContinue(back));
    EXPECT_LT(Change(stillAway, back), STILL) << "the focus alone resumed the battle";

    desktop.Click(CONTINUE);
    ASSERT_TRUE(captureWhen([](const Picture& picture) { return !ShowsContinue(picture); }))
        << "the pause screen did not close";
    EXPECT_TRUE(captureWhen(isMoving)) << "the battle did not go on";

    const int status = game.Terminate();
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    for (const std::string& line : Text::Split(log(), '\n')) {
        EXPECT_FALSE(line.starts_with("error: ") || line.starts_with("exception: ")) << line;
    }
}
