#include <filesystem>
#include <vector>

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "engine/platform/Application.h"
#include "engine/platform/Preferences.h"
#include "game/meta/holder/SavingState.h"
#include "game/meta/local/EventJournal.h"
#include "support/core/FullDisk.h"
#include "support/saves/GameRun.h"

using namespace GameMeta;
using namespace testing;

// A disk that fills up, whether at an append to a list or at a commit's write, has the saves say so once, naming the
// file, for as long as it refuses their writes; the next write that it takes has them say that they save again.
TEST(SavingState, IsRefusedFromARefusedWriteOfTheSavesUntilOneGoesThrough) {
    const struct {
        const char* file;
        bool isSynced;
        const char* what;
    } cases[] = {
        {"OfflineCache.list", false, "an append"},
        {"OfflineCache.model.new", false, "a commit's model"},
        {"OfflineCache.list.folded", true, "a commit's folded lines"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TestBackend backend;
        const TempDirectory folder;
        GameRun run(folder.GetPath(), &backend);
        run.Start();
        if (c.isSynced) {
            run.SignIn();
            ASSERT_TRUE(GameRun::EarnUrgently(1));
            run.Settle();
            backend.SetTamper([](TestServer::Reply& reply) { reply.status = 500; });
            ASSERT_TRUE(GameRun::EarnUrgently(1));
            run.Settle();
            ASSERT_FALSE(run.handler->IsOnline());
        }
        run.log.Clear();
        std::vector<bool> told;
        const Subscription subscription =
            SavingState::Changed().Subscribe([&told] { told.push_back(SavingState::IsRefused()); });

        // As the game names it.
        const Path cache = Engine::Application::DataFolder() / "cache";
        FullDisk disk(cache, c.file);
        ASSERT_TRUE(GameRun::EarnUrgently(2));
        run.Settle();
        ASSERT_TRUE(GameRun::EarnUrgently(4));
        run.Settle();
        EXPECT_TRUE(SavingState::IsRefused());
        EXPECT_THAT(told, ElementsAre(true));
        EXPECT_THAT(run.log.Errors(), ElementsAre(AllOf(StartsWith("Progress cannot be saved for now."),
                                                        HasSubstr(fmt::format("{}/{}", cache.string(), c.file)),
                                                        EndsWith("No space left on device"))));

        disk.Free();
        ASSERT_TRUE(GameRun::EarnUrgently(8));
        run.engine->Run(EventJournal::MAX_RETRY_DELAY + 1);
        run.Settle();
        EXPECT_FALSE(SavingState::IsRefused());
        EXPECT_THAT(told, ElementsAre(true, false));
        EXPECT_THAT(run.log.Errors(), SizeIs(1));
    }
}

// A full disk may still take the short appends of the lists while it refuses the model that a commit writes whole: the
// saves stay refused until a commit goes through, however many appends go through meanwhile, and the refused commit is
// tried again by itself, so that once the disk has room the notice goes and the model holds all within a retry's delay,
// even when nothing more is played.
TEST(SavingState, ARefusedCommitStandsUntilOneGoesThroughAndIsTriedAgainByItself) {
    const TempDirectory folder;
    const TempDirectory killed;
    {
        GameRun run(folder.GetPath());
        run.Start();
        std::vector<bool> told;
        const Subscription subscription =
            SavingState::Changed().Subscribe([&told] { told.push_back(SavingState::IsRefused()); });
        NearlyFullDisk disk(Engine::Application::DataFolder() / "cache", "OfflineCache.model.new");
        for (const int coins : {1, 2, 4}) {
            ASSERT_TRUE(GameRun::EarnUrgently(coins));
            run.Settle();
            ASSERT_THAT(GameRun::Read("OfflineCache.list"), Optional(HasSubstr(fmt::format(R"("change":{})", coins))));
        }
        EXPECT_THAT(told, ElementsAre(true));
        EXPECT_THAT(run.log.Errors(), ElementsAre(HasSubstr("OfflineCache.model.new")));

        disk.Free();
        run.engine->Run(EventJournal::MAX_RETRY_DELAY + 1);
        run.Settle();
        EXPECT_THAT(told, ElementsAre(true, false));
        EXPECT_THAT(GameRun::Read("OfflineCache.list"), Optional(IsEmpty()));
        std::filesystem::copy(folder.GetPath(), killed.GetPath(), std::filesystem::copy_options::recursive);
    }
    GameRun run(killed.GetPath());
    run.Start();
    EXPECT_EQ(GameRun::Earned(), 1 + 2 + 4);
}

// A refusal of the settings is told, also one that came before anything asked how the saving stands; where the disk
// refuses the progress as well, the progress is what the player is told of, as a kill would lose the most of it.
TEST(SavingState, TellsARefusalOfTheSettingsAndPutsOneOfTheProgressFirst) {
    const TempDirectory folder;
    GameRun run(folder.GetPath());
    auto settingsDisk = std::make_unique<FullDisk>(Engine::Application::DataFolder(), "preferences.json");
    Engine::Preferences::SetInt("volume", 3);
    Engine::Preferences::Save();
    ASSERT_TRUE(run.engine->RunUntil([] { return Engine::Preferences::WriteFailure() != nullptr; }));
    run.log.Clear();

    run.Start();
    ASSERT_TRUE(SavingState::IsRefused());
    EXPECT_FALSE(SavingState::Current()->isProgress);
    EXPECT_EQ(SavingState::Current()->why.cause, WriteRefusal::Cause::NoSpace);

    settingsDisk.reset();
    FullDisk disk(Engine::Application::DataFolder() / "cache");
    ASSERT_TRUE(GameRun::EarnUrgently(1));
    run.Settle();
    ASSERT_NE(Engine::Preferences::WriteFailure(), nullptr);
    ASSERT_TRUE(SavingState::IsRefused());
    EXPECT_TRUE(SavingState::Current()->isProgress);
    run.log.Clear();
}

// The folder of the saves may go while the game runs, as when the player or an app that frees space removes it. The
// next write makes it again, and the model that the game holds, with all that the folder held, goes to it at once:
// a kill then loses nothing.
TEST(SavingState, AFolderOfTheSavesRemovedDuringPlayIsMadeAgainWithAllThatWasPlayed) {
    const TempDirectory folder;
    const TempDirectory killed;
    {
        GameRun run(folder.GetPath());
        run.Start();
        ASSERT_TRUE(GameRun::EarnUrgently(1));
        run.Settle();
        ASSERT_TRUE(GameRun::Earn(4));
        run.engine->StepFrames(2);
        ASSERT_THAT(GameRun::Read("OfflineCache.list"), Optional(HasSubstr(R"("change":4)")));

        std::filesystem::remove_all(folder / "cache");
        ASSERT_TRUE(GameRun::Earn(16));
        run.Settle();
        const Path cache = Engine::Application::DataFolder() / "cache";
        EXPECT_THAT(run.log.Errors(),
                    ElementsAre(HasSubstr(fmt::format("[ {} ] was gone, and is made again", cache.string()))));
        EXPECT_FALSE(SavingState::IsRefused());
        std::filesystem::copy(folder.GetPath(), killed.GetPath(), std::filesystem::copy_options::recursive);
    }
    GameRun run(killed.GetPath());
    run.Start();
    EXPECT_EQ(GameRun::Earned(), 1 + 4 + 16);
    EXPECT_THAT(run.log.Errors(), IsEmpty());
}

// So is one that is removed before the first sign-in of a device that has played offline, whose first write is the
// version tag that goes with the sign-in's request: the sign-in goes through and stores the backend's model with the
// play, where the run would stay offline, and a kill after more play keeps it all, on the device and at the backend.
TEST(SavingState, ASignInAfterTheFolderOfTheSavesIsRemovedMakesItAgain) {
    TestBackend backend;
    const TempDirectory folder;
    const TempDirectory killed;
    {
        GameRun run(folder.GetPath(), &backend);
        run.Start();
        ASSERT_TRUE(GameRun::EarnUrgently(1));
        run.Settle();

        std::filesystem::remove_all(folder / "cache");
        run.SignIn();
        ASSERT_TRUE(run.handler->IsOnline());
        EXPECT_TRUE(GameRun::StoredTag());
        ASSERT_TRUE(GameRun::EarnUrgently(4));
        run.Settle();
        EXPECT_EQ(GameRun::Earned(*backend.GetAccount().model), 1 + 4);
        EXPECT_THAT(run.log.Errors(), ElementsAre(HasSubstr("was gone, and is made again")));
        std::filesystem::copy(folder.GetPath(), killed.GetPath(), std::filesystem::copy_options::recursive);
    }
    GameRun run(killed.GetPath(), &backend);
    run.Start();
    EXPECT_EQ(GameRun::Earned(), 1 + 4);
    run.SignIn();
    EXPECT_EQ(GameRun::Earned(), 1 + 4);
    EXPECT_THAT(run.log.Errors(), IsEmpty());
}
