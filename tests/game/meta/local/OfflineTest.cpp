#include <atomic>
#include <condition_variable>
#include <fstream>
#include <functional>
#include <iterator>
#include <list>
#include <map>
#include <mutex>
#include <thread>

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "corvantis/json/JsonExt.h"
#include "engine/scene/FrameLoop.h"
#include "engine/scene/Time.h"
#include "game/meta/cache/CacheHandle.h"
#include "game/meta/cache/SyncGuard.h"
#include "game/meta/holder/GameModelHandler.h"
#include "game/meta/json/MetaJson.h"
#include "game/meta/local/EventJournal.h"
#include "interop/events/CharacterEvents.h"
#include "interop/events/InventoryEvents.h"
#include "runtime/core/Text.h"
#include "support/core/Patience.h"
#include "support/saves/GameRun.h"

using namespace GameMeta;
using namespace Ostrevan;
using namespace std::chrono_literals;
using namespace testing;

namespace {

std::string Line(int coins) {
    return MetaJson::Write(ChangeResourceEvent(SampleRules::COINS, coins, EventPriority::Passive)) + '\n';
}

int SavedCoins() {
    return GameRun::Earned(MetaJson::ReadModel(GameRun::Read("OfflineCache.model").value()).value());
}

std::vector<int> ListedIndexes() {
    std::vector<int> indexes;
    for (const std::string& line : Text::Split(GameRun::Read("OfflineCache.list").value(), '\n')) {
        if (!line.empty()) indexes.push_back(MetaJson::ReadEvent(line)->Index());
    }
    return indexes;
}

/// The text of a model that has earned so much.
std::string ModelText(GameRun& run, int coins) {
    run.settings.root.gameModelConfig->Initialize();
    GameModel model = GameModelConfig::Current()->Create();
    model.InventoryGameModel.Resources->Values[0].Count += coins;
    GameModelConfig::Current()->DeInitialize();
    return MetaJson::Write(model);
}

/// Holds up a flush's thread at the writes of the model that it stages, while the main thread plays on: at no file of
/// the lists, whose guard the main thread may wait for. The interceptor that calls `Step` keeps the test's own records
/// under `mutex`.
class FlushHold {
public:
    std::mutex mutex;

    void Set(bool isHeld) {
        const std::scoped_lock lock(mutex);
        _isHeld = isHeld;
        _released.notify_all();
    }

    /// Under `lock` on `mutex`; tells whether the step is the main thread's.
    bool Step(std::unique_lock<std::mutex>& lock, const Path& path) {
        if (std::this_thread::get_id() == _mainThread) return true;
        if (path.filename().string().starts_with("OfflineCache.model.new")) {
            _released.wait_for(lock, PATIENCE, [this] { return !_isHeld; });
        }
        return false;
    }

private:
    const std::thread::id _mainThread = std::this_thread::get_id();
    std::condition_variable _released;
    bool _isHeld = false;
};

TEST(Offline, ProgressSurvivesARestartAndAnUneventfulStartWritesNothing) {
    const TempDirectory folder;
    {
        GameRun run(folder.GetPath());
        run.Start();
        EXPECT_EQ(SavedCoins(), 0);
        GameRun::Earn(3);
        run.engine->Step();
        GameRun::Earn(4);  // and the player quits in this very frame
        EXPECT_EQ(GameRun::Read("OnlineCache.list"), std::nullopt);
        EXPECT_THAT(run.log.Entries(), IsEmpty());
    }
    {
        GameRun run(folder.GetPath());
        run.Start();
        EXPECT_EQ(GameRun::Earned(), 7);
        EXPECT_EQ(SavedCoins(), 7);
        EXPECT_EQ(GameRun::Read("OfflineCache.list"), "");
    }
    GameRun run(folder.GetPath());
    File::SetInterceptor([](FileOperation operation, const Path& path) {
        EXPECT_THAT(operation, AnyOf(FileOperation::Open, FileOperation::Read, FileOperation::CreateDirectory)) << path;
    });
    run.Start();
    EXPECT_EQ(GameRun::Earned(), 7);
}

TEST(Offline, ABatchIsFlushedWhenItIsOldLargeOrUrgent) {
    constexpr float FRAME = 0.25f;
    const struct {
        int passive;
        bool urgent;
        float seconds;
    } cases[] = {{1, false, 30}, {63, false, 30}, {64, false, 1}, {2, true, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.passive);
        const TempDirectory folder;
        GameRun run(folder.GetPath());
        run.Start().engine->Run(40, FRAME);

        for (int i = 0; i < c.passive; ++i) GameRun::Earn(1);
        if (c.urgent) GameRun::EarnUrgently(1);
        run.engine->Step(FRAME);
        const float began = Engine::Time::Now();
        ASSERT_TRUE(run.engine->RunUntil([] { return !SyncGuard::TryTake(); }, 200, FRAME));
        EXPECT_NEAR(Engine::Time::Now() - began, c.seconds, FRAME * 1.01f);

        GameRun::Earn(1000);
        GameRun::Earn(1000);
        run.Settle();
        EXPECT_EQ(SavedCoins(), c.passive + c.urgent);
        EXPECT_THAT(ListedIndexes(), ElementsAre(0, 1)) << "what was sent during the flush starts the next batch";
    }
}

/// Passes in the holder, and fails half-way through on the cached model.
struct Faulty final : ChangeEvent<Faulty> {
    bool Try(const GameModel&) const override { return true; }
    void ApplyExecute(GameModel& model) const override {
        if (&model == GameModelHandler::GetGameModel().get()) return;
        model.InventoryGameModel.Resources->Values[0].Count = 0;
        throw InvalidOperationException("Faulty.");
    }
    REFLECT(Faulty, (IGameModelChangeEvent))
};

TEST(Offline, AThrowingEventIsDroppedAndItsNeighboursApplyOnce) {
    const TempDirectory folder;
    GameRun run(folder.GetPath());
    TypeModule("Tests").Add<Faulty>("Tests");
    run.Start();

    GameRun::Earn(1);
    GameModelHandler::SendEvent(Faulty());
    GameRun::EarnUrgently(4);
    run.Settle();

    EXPECT_EQ(SavedCoins(), 5);
    EXPECT_THAT(run.log.Errors(), ElementsAre(HasSubstr("Faulty.")));
}

TEST(Offline, LinesThatAFullDiskRefusedAreWrittenOnceItHasRoom) {
    const TempDirectory folder;
    GameRun run(folder.GetPath());
    run.Start();
    File::SetInterceptor([writes = std::make_shared<int>()](FileOperation operation, const Path&) {
        if (operation == FileOperation::Write && ++*writes > 1) throw IOException("The disk is full.");
    });

    for (const int coins : {1, 4, 16}) GameRun::Earn(coins);
    run.engine->StepFrames(10);
    EXPECT_THAT(ListedIndexes(), ElementsAre(0));
    EXPECT_THAT(run.log.Errors(), SizeIs(1));

    File::SetInterceptor({});
    run.engine->StepFrames(10);
    EXPECT_THAT(ListedIndexes(), ElementsAre(0, 1, 2));
}

// While the disk refuses every write, the lines of what is played wait in memory, and the disk is tried only now and
// then, whether the lists are free or a flush holds them: a try costs the frame no more than a write that the disk
// takes, and the other frames touch no file. Once it takes writes again, all that was played reaches it before the
// longest delay has passed, without waiting for the game to quit.
TEST(Offline, ADiskThatRefusesEveryWriteIsTriedOnlyNowAndThen) {
    constexpr int SECONDS = 60;
    constexpr int FRAMES_PER_SECOND = 60;
    /// As many as a frame's write of one line to the list takes when the disk takes it.
    constexpr int MAX_STEPS_OF_A_TRY = 5;
    FlushHold flush;
    bool refuses = true;
    /// The main thread's file operations, by frame.
    std::map<int64_t, int> steps;

    const TempDirectory folder;
    const TempDirectory killed;
    int earned = 0;
    {
        GameRun run(folder.GetPath());
        run.Start();
        File::SetInterceptor([&](FileOperation operation, const Path& path) {
            std::unique_lock lock(flush.mutex);
            if (flush.Step(lock, path)) ++steps[Engine::Time::FrameCount()];
            if (refuses && operation != FileOperation::Open && operation != FileOperation::Read) {
                throw IOException("No space left on device.");
            }
        });
        // A coin in every frame, and in every second an urgent one, whose flush the disk holds for half a second.
        for (int frame = 0; frame < SECONDS * FRAMES_PER_SECOND; ++frame) {
            if (frame % FRAMES_PER_SECOND == 0) flush.Set(true);
            if (frame % FRAMES_PER_SECOND == FRAMES_PER_SECOND / 2) flush.Set(false);
            ASSERT_TRUE(frame % FRAMES_PER_SECOND == 0 ? GameRun::EarnUrgently(1) : GameRun::Earn(1));
            ++earned;
            Engine::FrameLoop::Step(EngineHarness::FRAME);
        }
        flush.Set(false);
        EXPECT_EQ(GameRun::Earned(), earned);
        {
            const std::scoped_lock lock(flush.mutex);
            EXPECT_LE(steps.size(), SECONDS / 2) << "frames that tried the disk";
            for (const auto& [frame, count] : steps) EXPECT_LE(count, MAX_STEPS_OF_A_TRY) << "in frame " << frame;
            refuses = false;
        }

        run.engine->Run(EventJournal::MAX_RETRY_DELAY + 1);
        run.Settle();
        File::SetInterceptor({});
        std::filesystem::copy(folder.GetPath(), killed.GetPath(), std::filesystem::copy_options::recursive);
    }
    GameRun run(killed.GetPath());
    run.Start();
    EXPECT_EQ(GameRun::Earned(), earned);
    EXPECT_THAT(run.log.Errors(), IsEmpty());
}

// A refused write to the list leaves the next try a while off. A flush meanwhile puts lines beside it, which the disk
// takes, and once their events are applied, those lines stand beside the list for events that the next commit holds:
// that commit must wait for the list to take their place, or a restart applies them on a model that has them.
TEST(Offline, LinesPutBesideTheListWhileARefusedWriteWaitsAreAppliedOnce) {
    FlushHold flush;
    bool refuses = true;
    int refusals = 0;

    const TempDirectory folder;
    const TempDirectory killed;
    {
        GameRun run(folder.GetPath());
        run.Start();
        File::SetInterceptor([&](FileOperation operation, const Path& path) {
            std::unique_lock lock(flush.mutex);
            flush.Step(lock, path);
            if (refuses && operation == FileOperation::Write && path.filename() == "OfflineCache.list") {
                ++refusals;
                throw IOException("No space left on device.");
            }
        });
        GameRun::Earn(1);
        // Refused often enough for the next try to be seconds off; the disk then takes writes again.
        ASSERT_TRUE(run.engine->RunUntil([&] {
            const std::scoped_lock lock(flush.mutex);
            refuses = refusals < 5;
            return !refuses;
        }));

        flush.Set(true);
        GameRun::EarnUrgently(1);
        // Not the harness's steps, which wait for the worker.
        for (int frame = 0; frame < 2; ++frame) Engine::FrameLoop::Step(EngineHarness::FRAME);
        GameRun::Earn(2);  // during the flush
        for (int frame = 0; frame < 2; ++frame) Engine::FrameLoop::Step(EngineHarness::FRAME);
        flush.Set(false);
        run.Settle();
        GameRun::EarnUrgently(4);
        run.Settle();
        ASSERT_EQ(GameRun::Earned(), 8);

        run.engine->Run(EventJournal::MAX_RETRY_DELAY + 1);
        File::SetInterceptor({});
        std::filesystem::copy(folder.GetPath(), killed.GetPath(), std::filesystem::copy_options::recursive);
    }
    GameRun run(killed.GetPath());
    run.Start();
    EXPECT_EQ(GameRun::Earned(), 8);
}

// The try that follows a refusal takes the lines that waited beside the list in, in one step: a kill between any two of
// its file operations leaves every coin once, as a kill before the refusal would.
TEST(Offline, DyingAtAnyStepOfTheTryAfterARefusalLosesNothingAndRepeatsNothing) {
    FlushHold flush;
    bool refuses = true;
    bool isRecording = false;
    std::list<TempDirectory> deaths;

    const TempDirectory folder;
    {
        GameRun run(folder.GetPath());
        run.Start();
        GameRun::Earn(1);
        run.Settle();
        File::SetInterceptor([&](FileOperation operation, const Path& path) {
            std::unique_lock lock(flush.mutex);
            flush.Step(lock, path);
            if (isRecording) {
                std::filesystem::copy(folder.GetPath(), deaths.emplace_back().GetPath(),
                                      std::filesystem::copy_options::recursive);
            }
            if (refuses && operation == FileOperation::Open &&
                path.filename().string().starts_with("OfflineCache.list.new")) {
                throw IOException("No space left on device.");
            }
        });
        // A coin comes during a flush, and the disk refuses the list that is to take its line in.
        flush.Set(true);
        GameRun::EarnUrgently(2);
        for (int frame = 0; frame < 2; ++frame) Engine::FrameLoop::Step(EngineHarness::FRAME);
        GameRun::Earn(4);
        for (int frame = 0; frame < 2; ++frame) Engine::FrameLoop::Step(EngineHarness::FRAME);
        flush.Set(false);
        run.Settle();
        ASSERT_THAT(GameRun::ReadBeside("OfflineCache.list"), Optional(Not(IsEmpty())));

        {
            const std::scoped_lock lock(flush.mutex);
            refuses = false;
            isRecording = true;
        }
        run.engine->Run(EventJournal::MAX_RETRY_DELAY + 1);
        File::SetInterceptor({});
        ASSERT_EQ(GameRun::Read("OfflineCache.list.waiting"), std::nullopt);
    }
    ASSERT_GT(deaths.size(), 4u);
    int step = 0;
    for (const TempDirectory& death : deaths) {
        GameRun run(death.GetPath());
        run.Start();
        EXPECT_EQ(GameRun::Earned(), 7) << "a kill before step " << ++step;
    }
}

// A write that the disk refused a few times is tried again only seconds later. Quitting does not wait for that: it
// tries at once, so that what the refusals held back in memory reaches a disk that takes writes again.
TEST(Offline, QuittingWritesAtOnceWhatARefusedWriteHeldBack) {
    std::atomic<bool> refuses = true;
    std::atomic<int> refusals = 0;
    const TempDirectory folder;
    {
        GameRun run(folder.GetPath());
        run.Start();
        File::SetInterceptor([&](FileOperation operation, const Path& path) {
            if (refuses && operation == FileOperation::Write && path.filename() == "OfflineCache.list") {
                ++refusals;
                throw IOException("No space left on device.");
            }
        });
        ASSERT_TRUE(GameRun::Earn(1));
        ASSERT_TRUE(run.engine->RunUntil([&] { return refusals == 5; }));
        refuses = false;
        ASSERT_TRUE(GameRun::Earn(4));
        run.engine->StepFrames(2);
        ASSERT_EQ(GameRun::Read("OfflineCache.list"), "") << "the next try came before the quit";
    }
    File::SetInterceptor({});
    GameRun run(folder.GetPath());
    run.Start();
    EXPECT_EQ(GameRun::Earned(), 1 + 4);
    EXPECT_THAT(run.log.Errors(), IsEmpty());
}

// Something that no file can be may take a save's place while the game runs, not only before it starts. The next
// operation on that file sets it aside as the start would, and the play goes on being saved.
TEST(Offline, WhatTakesTheListsPlaceDuringPlayIsSetAsideAndCostsNoPlay) {
    const TempDirectory folder;
    {
        GameRun run(folder.GetPath());
        run.Start();
        ASSERT_TRUE(GameRun::EarnUrgently(1));
        run.Settle();
        std::filesystem::remove(folder / "cache/OfflineCache.list");
        File::CreateDirectory(folder / "cache/OfflineCache.list/in it");
        ASSERT_TRUE(GameRun::Earn(4));
        run.Settle();
        EXPECT_THAT(run.log.Errors(), ElementsAre(HasSubstr("OfflineCache.list ] is no file that the game can use")));
        EXPECT_TRUE(File::DirectoryExists(folder / "cache/OfflineCache.list.bad"));
    }
    GameRun run(folder.GetPath());
    run.Start();
    EXPECT_EQ(GameRun::Earned(), 1 + 4);
    EXPECT_THAT(run.log.Errors(), IsEmpty());
}

TEST(Offline, DamagedModelsAreKeptAsideAndNeverStopTheStart) {
    const struct {
        const char* file;
        int earned;
    } places[] = {{"OfflineCache.model", 201}, {"OfflineCache.model.new", 11}, {"OnlineCache.model.new", 11}};
    const std::string damages[] = {"{\"LocationLevelsGameModel\":{\"Conf", std::string("\0\xff\x01", 3), "[1]", "{}",
                                   "{\"InventoryGameModel\":null}"};
    for (const auto& place : places) {
        for (const std::string& damage : damages) {
            SCOPED_TRACE(place.file + (" " + damage));
            const TempDirectory folder;
            GameRun run(folder.GetPath());
            folder.Write("cache/OfflineCache.model", ModelText(run, 10));
            folder.Write("cache/OnlineCache.model", ModelText(run, 200));
            folder.Write("cache/OfflineCache.list", Line(1));
            folder.Write(Path("cache") / place.file, damage);
            run.Start();

            EXPECT_EQ(GameRun::Earned(), place.earned);
            EXPECT_EQ(GameRun::Read(place.file + std::string(".bad")), damage);
            EXPECT_THAT(run.log.Errors(), ElementsAre(HasSubstr(place.file)));
        }
    }
}

/// A move replaces neither a folder nor, with one, a file, and a copy that was set aside may be either.
TEST(Offline, TheOldestDamagedCopyGoesWhateverItAndTheOneBeforeItAre) {
    for (const int folderAge : {4, 3}) {
        SCOPED_TRACE(fmt::format("a folder at .bad.{}", folderAge));
        const TempDirectory folder;
        GameRun run(folder.GetPath());
        folder.Write("cache/OfflineCache.model", "{damaged");
        folder.Write("cache/OnlineCache.model", ModelText(run, 7));
        for (int age = 0; age <= 4; ++age) {
            const std::string name =
                age == 0 ? "cache/OfflineCache.model.bad" : fmt::format("cache/OfflineCache.model.bad.{}", age);
            if (age == folderAge) {
                File::CreateDirectory(folder / name / "in it");
            } else {
                folder.Write(name, fmt::format("copy {}", age));
            }
        }
        run.Start();

        EXPECT_EQ(GameRun::Earned(), 7);
        EXPECT_EQ(GameRun::Read("OfflineCache.model.bad"), "{damaged");
        EXPECT_EQ(GameRun::Read("OfflineCache.model.bad.1"), "copy 0");
        EXPECT_EQ(File::DirectoryExists(folder / "cache/OfflineCache.model.bad.4"), folderAge == 3);
        EXPECT_THAT(run.log.Errors(), ElementsAre(HasSubstr("OfflineCache.model ] is damaged")));
    }
}

// The copy of a model that lacks a part is written whole, as every file of the saves is, and what stands where its
// replacement is written is set aside first: it no longer stops every start.
// A link at the copy's replacement is in its way too: the replace would not write through it.
TEST(Offline, WhatStandsInTheWayOfACopyOfAModelIsSetAside) {
    const struct {
        const char* what;
        std::function<void(const TempDirectory& folder, const Path& at)> put;
    } obstacles[] = {
        {"a folder", [](const TempDirectory&, const Path& at) { File::CreateDirectory(at / "in it"); }},
        {"a link to a file",
         [](const TempDirectory& folder, const Path& at) {
             std::filesystem::create_symlink(folder.Write("elsewhere", "theirs"), at);
         }},
    };
    for (const auto& obstacle : obstacles) {
        SCOPED_TRACE(obstacle.what);
        const TempDirectory folder;
        GameRun run(folder.GetPath());
        const std::string withoutHeroes = Text::Replace(ModelText(run, 10), "\"CharactersGameModel\"", "\"Gone\"");
        folder.Write("cache/OfflineCache.model", withoutHeroes);
        obstacle.put(folder, folder / "cache/OfflineCache.model.bad.tmp");
        run.Start();

        ASSERT_TRUE(run.handler->IsInitialized());
        EXPECT_EQ(GameRun::Earned(), 10);
        EXPECT_EQ(GameRun::Read("OfflineCache.model.bad"), withoutHeroes);
        EXPECT_TRUE(File::IsTaken(folder / "cache/OfflineCache.model.bad.tmp.bad"));
        if (File::Exists(folder / "elsewhere")) EXPECT_EQ(File::ReadAllText(folder / "elsewhere"), "theirs");
        EXPECT_THAT(run.log.Errors(), ElementsAre(HasSubstr("OfflineCache.model.bad.tmp ] is no file")));
    }
}

TEST(Offline, AStagedListThatLacksLinesIsSetAsideAndAKillMeanwhileLosesNone) {
    const TempDirectory folder;
    std::list<TempDirectory> deaths;
    {
        GameRun run(folder.GetPath());
        folder.Write("cache/OfflineCache.model", ModelText(run, 0));
        folder.Write("cache/OfflineCache.list", Line(1) + Line(4));
        folder.Write("cache/OfflineCache.list.waiting", Line(16));
        folder.Write("cache/OfflineCache.list.new", Line(1));
        // What a death just before each file operation would leave.
        File::SetInterceptor([&](FileOperation, const Path&) {
            std::filesystem::copy(folder.GetPath(), deaths.emplace_back().GetPath(),
                                  std::filesystem::copy_options::recursive);
        });
        run.Start();
        File::SetInterceptor({});

        EXPECT_EQ(GameRun::Earned(), 21);
        EXPECT_EQ(GameRun::Read("OfflineCache.list.new.bad"), Line(1));
        EXPECT_THAT(run.log.Errors(), ElementsAre(HasSubstr("OfflineCache.list.new ] is damaged")));
    }
    ASSERT_GT(deaths.size(), 5u);
    for (const TempDirectory& remains : deaths) {
        GameRun run(remains.GetPath());
        run.Start();
        EXPECT_EQ(GameRun::Earned(), 21);
        EXPECT_EQ(GameRun::Read("OfflineCache.list.new.bad"), Line(1));
    }
}

// Once a device has synced, each offline commit folds the lines of the list into those that the offline save keeps for
// the backend, so that its cost must not grow with all the play since the last sync: it stages the length of the
// folded lines, and its finish appends the lines of the list after that length, reading neither the folded lines nor
// the model of the last sync. A finish cut short, at any point of that write, and done again leaves what one finish
// would, and the backend gets each line once.
TEST(Offline, ACommitOfASyncedDeviceAppendsWhatItFoldsAfterTheLengthThatItStages) {
    constexpr int ALL = 1 + 2 + 4 + 8 + 16;
    TestBackend backend;
    const TempDirectory folder;
    std::mutex mutex;
    std::vector<std::string> reads;
    std::vector<std::string> stagedLengths;
    std::string listed;
    std::string folded;
    std::string foldedBefore;
    const TempDirectory cutShort;
    TestBackend::Account account;
    {
        GameRun run(folder.GetPath(), &backend);
        run.Start().SignIn();
        ASSERT_TRUE(GameRun::EarnUrgently(1));
        run.Settle();
        backend.SetTamper([](TestServer::Reply& reply) { reply.status = 500; });
        for (const int coins : {2, 4, 8}) {
            ASSERT_TRUE(GameRun::EarnUrgently(coins));
            run.Settle();
        }
        ASSERT_FALSE(run.handler->IsOnline());
        foldedBefore = GameRun::Read("OfflineCache.list.folded").value_or("");
        ASSERT_THAT(Text::Split(foldedBefore, '\n'), SizeIs(Ge(3u)));

        File::SetInterceptor([&](FileOperation operation, const Path& path) {
            const std::scoped_lock lock(mutex);
            const std::string name = path.filename().string();
            if (operation == FileOperation::Read && (name == "OfflineCache.list.folded" || name == "OnlineCache.model"))
                reads.push_back(name);
            const bool isDropped = operation == FileOperation::Delete || operation == FileOperation::Rename;
            if (name != "OfflineCache.list.folded.new" || !isDropped) return;
            // The finish has written the folded lines and is about to drop their staged length. Read past the
            // interceptor, which this is.
            const auto contents = [&](const char* file) {
                std::ifstream stream(path.parent_path() / file, std::ios::binary);
                return std::string(std::istreambuf_iterator<char>(stream), {});
            };
            stagedLengths.push_back(contents("OfflineCache.list.folded.new"));
            listed = contents("OfflineCache.list");
            folded = contents("OfflineCache.list.folded");
            std::filesystem::copy(
                folder.GetPath(), cutShort.GetPath(),
                std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing);
            account = backend.GetAccount();
        });
        ASSERT_TRUE(GameRun::EarnUrgently(16));
        run.Settle();
        File::SetInterceptor({});

        EXPECT_THAT(reads, IsEmpty());
        EXPECT_THAT(listed, HasSubstr(R"("change":16)"));
        EXPECT_EQ(folded, foldedBefore + listed);
        EXPECT_EQ(GameRun::Read("OfflineCache.list.folded"), folded);
        EXPECT_EQ(GameRun::Earned(), ALL);
    }
    ASSERT_THAT(stagedLengths, ElementsAre(std::to_string(foldedBefore.size())));

    const size_t staged = foldedBefore.size();
    const struct {
        const char* name;
        size_t length;
    } cuts[] = {
        {"before the write", staged},
        {"in the middle of a line", staged + listed.size() / 2},
        {"once all is written", folded.size()},
    };
    backend.SetTamper({});
    for (const auto& cut : cuts) {
        SCOPED_TRACE(cut.name);
        const TempDirectory remains;
        std::filesystem::copy(cutShort.GetPath(), remains.GetPath(), std::filesystem::copy_options::recursive);
        std::filesystem::resize_file(remains / "cache/OfflineCache.list.folded", cut.length);
        backend.SetAccount(account);
        GameRun run(remains.GetPath(), &backend);
        run.Start();
        EXPECT_EQ(GameRun::Read("OfflineCache.list.folded"), folded);
        EXPECT_EQ(GameRun::Earned(), ALL);
        run.SignIn();
        ASSERT_TRUE(run.handler->IsOnline());
        EXPECT_EQ(GameRun::Earned(), ALL);
        EXPECT_EQ(GameRun::Earned(*backend.GetAccount().model), ALL);
        EXPECT_THAT(run.log.Errors(), IsEmpty());
    }
}

// A device that has never synced has no backend to keep the lines of its play for: however long it plays, its commits
// keep no copy of them, and nothing is named as lost.
TEST(Offline, ACommitOfADeviceThatNeverSyncedKeepsNoLinesForTheBackend) {
    constexpr int BATCHES = 10;
    const TempDirectory folder;
    size_t maxListLength = 0;
    {
        GameRun run(folder.GetPath());
        // A few lines.
        maxListLength = 4 * Line(64).size();
        CacheHandle::LowerMaxListLength(maxListLength);
        run.Start();
        for (int batch = 0; batch < BATCHES; ++batch) {
            ASSERT_TRUE(GameRun::EarnUrgently(64));
            run.Settle();
        }
        EXPECT_THAT(run.log.Errors(), IsEmpty());
        EXPECT_FALSE(GameRun::Read("OfflineCache.list.folded"));
    }
    GameRun restart(folder.GetPath());
    CacheHandle::LowerMaxListLength(maxListLength);
    restart.Start();
    EXPECT_EQ(GameRun::Earned(), BATCHES * 64);
    EXPECT_THAT(restart.log.Errors(), IsEmpty());
}

TEST(Offline, EmptyFilesAndUnreadableLinesCostOnlyThemselves) {
    const TempDirectory folder;
    GameRun run(folder.GetPath());
    for (const char* name :
         {"OfflineCache.model", "OfflineCache.model.new", "OnlineCache.model", "ConfigCache.model"}) {
        folder.Write(Path("cache") / name, "");
    }
    folder.Write("cache/OfflineCache.list",
                 Line(1) + "\n\xff\xfe\n{\"$type\":\"Gone, Gone\"}\n" + Line(-5000) + Line(4) + Line(16).substr(0, 30));
    run.Start();

    EXPECT_EQ(SavedCoins(), 5);
    EXPECT_EQ(GameRun::Read("OfflineCache.list"), "");
    EXPECT_THAT(run.log.Errors(), Contains(HasSubstr("is skipped")).Times(4));
    EXPECT_THAT(run.log.Errors(), Contains(HasSubstr("OfflineCache.model.bad")));
}

TEST(Offline, CachedRulesWinUnlessTheGameCannotUseThem) {
    const auto rulesText = [](const std::function<void(SampleRules&)>& edit) {
        SampleRules rules;
        edit(rules);
        return Corvantis::JsonExt::ToJson(*rules.Build(2), Corvantis::SerializationType::Auto);
    };
    const auto asIs = [](SampleRules&) {};
    const std::string firstCharacter = "$.charactersConfig.progressLine.progressValueConfigs[0]";
    const struct {
        std::string text;
        std::string fault;  // what the log says of the value; none for rules that apply
    } cases[] = {
        {rulesText(asIs), ""},
        {rulesText([](auto& r) { r.spells.progressLine.progressValueConfigs[0].gameConfigId = 999; }),
         "$.spellsConfig.progressLine.progressValueConfigs[0]: The rules name an unknown spell, with id 999."},
        {rulesText([](auto& r) { r.levels.locationLevels[1].levelId = 999; }),
         "$.locationLevelsConfig.locationLevels[1]: "},
        {rulesText(asIs).substr(0, 200), "Line 1, column 201"},
        {"{}", "sub-rules"},
        {rulesText([](auto& r) { r.levels.locationLevels.clear(); }), "$.locationLevelsConfig.locationLevels: "},
        {rulesText([](auto& r) { r.characters.progressLine.progressValueConfigs[0].levelByDefault = 1000; }),
         firstCharacter + ".levelByDefault: "},
        // Its upgrade line has three steps, which the battle applies up to the character's level.
        {rulesText([](auto& r) { r.characters.progressLine.progressValueConfigs[0].levelUpConfigs.emplace_back(); }),
         firstCharacter + ".levelUpConfigs: The character has 4 levels, but its upgrade line in the settings only 3."},
        {rulesText([](auto& r) {
             r.levels.locationLevels[0].winRewards[0].rewardEvent =
                 std::make_shared<UpgradeCharacterEvent>(0, INT32_MAX);
         }),
         "$.locationLevelsConfig.locationLevels[0].winRewards[0].rewardEvent.Count: "},
    };
    for (const auto& c : cases) {
        const TempDirectory folder;
        GameRun run(folder.GetPath());
        folder.Write("cache/OfflineCache.model", ModelText(run, 10));
        folder.Write("cache/ConfigCache.model", c.text);
        run.Start();

        const int version = c.fault.empty() ? 2 : 1;  // the cached rules, or else the built-in ones
        EXPECT_TRUE(run.handler->IsInitialized()) << c.fault;
        EXPECT_EQ(GameModelConfig::Current()->version, version) << c.fault;
        EXPECT_EQ(GameModelHandler::RequireGameModel().SpellsGameModel.ConfigVersion, version);
        EXPECT_EQ(run.settings.spellLines[5].spellIndex, 5);
        if (c.fault.empty()) {
            EXPECT_THAT(run.log.Errors(), IsEmpty());
        } else {
            EXPECT_THAT(run.log.Errors(), ElementsAre(AllOf(HasSubstr("cache/ConfigCache.model"), HasSubstr(c.fault))));
        }
        EXPECT_EQ(GameRun::Read("ConfigCache.model"), c.text);
    }
}

TEST(Offline, WithoutAnyRulesItSaysSoAndWritesNothing) {
    const TempDirectory folder;
    GameRun run(folder.GetPath());
    run.settings.root.gameModelConfig = nullptr;
    run.Start();

    EXPECT_FALSE(run.handler->IsInitialized());
    EXPECT_THAT(run.log.Errors(), ElementsAre(HasSubstr("game_config")));
    EXPECT_TRUE(std::filesystem::is_empty(folder / "cache"));
}

}  // namespace
