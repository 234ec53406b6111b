#include <algorithm>
#include <filesystem>

#include <gmock/gmock.h>

#include "engine/platform/Application.h"
#include "support/core/FullDisk.h"
#include "support/saves/GameRun.h"

using namespace GameMeta;

// One who watches the log, as the test that kills the real game does, learns from it what no kill can take: the word
// that all that was played is on the disk never comes while the disk refuses a line, and once it has come a restart on
// what the disk held at that moment finds all of it.
TEST(OnDiskReport, ComesOnlyOnceARestartWouldFindAllThatWasPlayed) {
    const TempDirectory folder;
    const TempDirectory killed;
    {
        GameRun run(folder.GetPath());
        LocalGameHandler::SetReportingOnDisk(true);
        run.Start();
        const auto reports = [&run] {
            return std::ranges::count_if(run.log.Messages(LogLevel::Info), [](const std::string& message) {
                return message.find("is on the disk") != std::string::npos;
            });
        };
        run.log.Clear();
        FullDisk disk(Engine::Application::DataFolder() / "cache");
        ASSERT_TRUE(GameRun::EarnUrgently(2));
        run.Settle();
        EXPECT_EQ(reports(), 0) << "while the disk refuses the line";

        disk.Free();
        ASSERT_TRUE(run.engine->RunUntil([&] { return reports() > 0; }, 10'000)) << "once the disk takes the line";
        std::filesystem::copy(folder.GetPath(), killed.GetPath(), std::filesystem::copy_options::recursive);
    }
    GameRun run(killed.GetPath());
    run.Start();
    EXPECT_EQ(GameRun::Earned(), 2);
}
