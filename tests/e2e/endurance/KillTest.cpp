#include <csignal>
#include <cstdlib>
#include <thread>

#include <fcntl.h>
#include <fmt/format.h>
#include <fmt/ranges.h>
#include <gmock/gmock.h>
#include <spawn.h>
#include <sys/wait.h>

#include "corvantis/services/ServiceLocator.h"
#include "game/battle/world/GameCompletionStatePart.h"
#include "game/client/GameService.h"
#include "game/meta/holder/GameModelHandler.h"
#include "game/screens/common/EntryIds.h"
#include "infrastructure/ui/screens/UIScreenDispatcher.h"
#include "infrastructure/ui/widgets/UILayoutWidget.h"
#include "infrastructure/ui/windows/UIWindowDispatcher.h"
#include "interop/model/GameModel.h"
#include "runtime/core/Random.h"
#include "runtime/core/Text.h"
#include "support/campaign/Spending.h"
#include "support/core/TempDirectory.h"
#include "support/game/GameHarness.h"

extern char** environ;

using namespace Corvantis;

namespace {

/// Set for the program that is killed: the data folder that it plays on.
constexpr const char* FOLDER_VARIABLE = "OSTREVAN_KILLED_DATA_FOLDER";
constexpr const char* VICTIM_TEST = "KilledGame.DISABLED_EarnsAndSpendsUntilKilled";

int FromEnvironment(const char* name, int fallback) {
    const char* text = std::getenv(name);
    return text ? Text::TryParse<int>(text).value() : fallback;
}

/// What a player never loses: won battles, and the levels bought for characters and spells.
struct Progress {
    int victories = 0;
    int levels = 0;

    static Progress Of(const Ostrevan::GameModel& model) {
        Progress progress{.victories = model.StatisticGameModel.VictoryCount};
        for (const auto& value : model.CharactersGameModel.Progress()) progress.levels += value.Level;
        if (model.SpellsGameModel.ProgressLine) {
            for (const auto& value : model.SpellsGameModel.ProgressLine->Values) progress.levels += value.Level;
        }
        return progress;
    }
};

std::string ScreenId() {
    const auto* screens = ServiceLocator<Infrastructure::UIScreenDispatcher>::Instance();
    Infrastructure::IScreen* screen = screens ? screens->Current() : nullptr;
    return screen && screen->Widget().Open() ? std::string(screen->EntryId()) : "";
}

void WaitForBattleOrMenu(const GameHarness& game) {
    game.WaitFor("the battle or the menu", [] {
        const std::string id = ScreenId();
        return id == GameUI::ScreenType::HUD || id == GameUI::ScreenType::MAIN_MENU;
    });
}

/// Starts this program again as the victim, on that folder, with nothing to say.
pid_t SpawnVictim(const Path& folder) {
    setenv(FOLDER_VARIABLE, folder.c_str(), 1);
    const std::string filter = fmt::format("--gtest_filter={}", VICTIM_TEST);
    std::array<char*, 4> arguments{const_cast<char*>("victim"), const_cast<char*>(filter.c_str()),
                                   const_cast<char*>("--gtest_also_run_disabled_tests"), nullptr};
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_addopen(&files, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&files, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t victim = 0;
    const int failure = posix_spawn(&victim, "/proc/self/exe", &files, nullptr, arguments.data(), environ);
    posix_spawn_file_actions_destroy(&files);
    unsetenv(FOLDER_VARIABLE);
    if (failure) throw Exception(fmt::format("The game could not be started again: error {}.", failure));
    return victim;
}

/// Kills the game at random moments while it earns and spends, and starts it again each time on what it left: it
/// must find its progress whole, and no less than the last start found. KILL_ROUNDS and KILL_SEED make a longer run.
TEST(Killed, StartsAgainWithItsRecordedProgress) {
    const TempDirectory folder;
    const int rounds = FromEnvironment("KILL_ROUNDS", 4);
    Random chance(static_cast<uint64_t>(FromEnvironment("KILL_SEED", 1)));
    Progress last;

    for (int round = 0; round < rounds; ++round) {
        const float seconds = chance.Range(0.2f, 14.f);
        const pid_t victim = SpawnVictim(folder.GetPath());
        std::this_thread::sleep_for(std::chrono::duration<float>(seconds));
        kill(victim, SIGKILL);
        int status = 0;
        waitpid(victim, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status)) << "The game ended by itself before " << seconds << " s, with " << status;

        GameHarness game{folder.GetPath()};
        game.Launch();
        WaitForBattleOrMenu(game);
        const Progress found = Progress::Of(GameMeta::GameModelHandler::RequireGameModel());
        game.Quit();
        ASSERT_THAT(game.Errors(), testing::IsEmpty()) << "after a kill at " << seconds << " s, in round " << round;
        ASSERT_GE(found.victories, last.victories) << "after a kill at " << seconds << " s, in round " << round;
        ASSERT_GE(found.levels, last.levels) << "after a kill at " << seconds << " s, in round " << round;
        last = found;
    }
    // A long run that recorded nothing would have shown nothing.
    if (rounds >= 10) EXPECT_GT(last.victories, 1);
}

/// The program that `Killed` kills: it plays on until then, winning every battle and spending all that it can.
TEST(KilledGame, DISABLED_EarnsAndSpendsUntilKilled) {
    const char* folder = std::getenv(FOLDER_VARIABLE);
    ASSERT_NE(folder, nullptr) << "Only a kill test starts this one.";
    GameHarness game{Path(folder)};
    game.Launch();
    while (true) {
        WaitForBattleOrMenu(game);
        if (ScreenId() == GameUI::ScreenType::MAIN_MENU) {
            ServiceLocator<Infrastructure::UIWindowDispatcher>::Require().TryHideCurrent();
            game.Run(0.5f);
            Game::Spending::FillSquad();
            Game::Spending::FillDecks();
            Game::Spending::BuyUpgrades();
            game.Run(0.5f);
            auto& service = ServiceLocator<Game::GameService>::Require();
            ASSERT_TRUE(service.Play(Require(service.Last(), "level")));
            game.WaitForScreen(GameUI::ScreenType::HUD);
        }
        game.Run(1.5f);
        ServiceLocator<GameLogic::GameCompletionStatePart>::Require().WinGame();
        game.Run(1);
        ServiceLocator<Game::GameService>::Require().Stop();
        game.WaitForScreen(GameUI::ScreenType::MAIN_MENU);
    }
}

}  // namespace
