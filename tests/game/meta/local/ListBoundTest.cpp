#include <atomic>
#include <condition_variable>
#include <fstream>
#include <list>
#include <mutex>
#include <thread>

#include <gmock/gmock.h>

#include "engine/scene/FrameLoop.h"
#include "game/meta/auth/AuthManager.h"
#include "game/meta/cache/CacheHandle.h"
#include "game/meta/json/MetaJson.h"
#include "interop/events/InventoryEvents.h"
#include "runtime/core/Text.h"
#include "support/core/FileSteps.h"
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

/// The coins of each plain line of a file of the cache folder, in their order: a run that has not signed in has no key
/// for the lines of the backend, and the lines of an earlier run are encrypted.
std::vector<int> CoinsIn(const Path& name) {
    std::vector<int> coins;
    for (const std::string& line : Text::Split(GameRun::Read(name).value_or(""), '\n')) {
        if (!line.starts_with('{')) continue;
        const auto event = MetaJson::ReadEvent(line);
        const auto* change = dynamic_cast<const ChangeResourceEvent*>(event.get());
        coins.push_back(change ? change->resource.change : 0);
    }
    return coins;
}

/// A synced device plays on while its backend is out of reach, so that the list for the backend grows, until it holds
/// as much as a start reads: lowered here to two lines and a half, 4 and 16, while 64 comes after them.
class ListBoundTest : public Test {
protected:
    static constexpr int SYNCED = 1;
    static constexpr int LISTED = 4 + 16;
    static constexpr int PAST = 64;

    ListBoundTest() {
        {
            GameRun run(folder.GetPath(), &backend);
            run.Start().SignIn();
            EXPECT_TRUE(GameRun::EarnUrgently(SYNCED));
            run.Settle();
            backend.SetTamper([](TestServer::Reply& reply) { reply.status = 500; });
            for (const int coins : {4, 16}) {
                EXPECT_TRUE(GameRun::EarnUrgently(coins));
                run.Settle();
            }
            EXPECT_FALSE(run.handler->IsOnline());
        }
        const size_t listed = std::filesystem::file_size(folder / "cache" / "OnlineCache.list");
        maxListLength = listed + listed / 4;
    }

    /// Runs with the bound lowered, and plays past it.
    GameRun& PlayPastTheBound() {
        run.emplace(folder.GetPath(), &backend);
        CacheHandle::LowerMaxListLength(maxListLength);
        run->Start();
        EXPECT_TRUE(GameRun::EarnUrgently(PAST));
        run->Settle();
        EXPECT_EQ(GameRun::Earned(), SYNCED + LISTED + PAST);
        // Named as it happens, and the list keeps what it held.
        EXPECT_THAT(run->log.Errors(), Contains(HasSubstr("OnlineCache.list ]: It would hold more than the")));
        EXPECT_LE(GameRun::Read("OnlineCache.list").value_or("").size(), maxListLength);
        return *run;
    }

    /// Restarts with the bound lowered, which finds every file of the saves within it, and signs in.
    void ExpectSignInKeeps(int kept) {
        run.reset();
        backend.SetTamper({});
        GameRun restart(folder.GetPath(), &backend);
        CacheHandle::LowerMaxListLength(maxListLength);
        restart.Start();
        EXPECT_THAT(restart.log.Errors(), IsEmpty());
        restart.SignIn();
        ASSERT_TRUE(restart.handler->IsOnline());
        EXPECT_EQ(GameRun::Earned(), kept);
        EXPECT_EQ(GameRun::Earned(*backend.GetAccount().model), kept);
    }

    TestBackend backend;
    const TempDirectory folder;
    size_t maxListLength = 0;
    std::optional<GameRun> run;
};

// What the online list could not take, the offline save holds, and the next sign-in carries it, as it carries any play
// that only the device's own copies hold.
TEST_F(ListBoundTest, PlayUpToTheBoundReachesTheBackendOnceAndWhatComesPastItIsNamed) {
    PlayPastTheBound();
    ExpectSignInKeeps(SYNCED + LISTED + PAST);
}

/// How many batches past the bound are played, each with a flush of its own, and how many sign-ins it takes the
/// backend to get them all: two lines fit the online list beside what it holds, so the carried lines of two batches fit
/// it whole, and those of three not.
struct FarPast {
    int batches;
    int signIns;
};

class ListBoundFarPastTest : public ListBoundTest, public WithParamInterface<FarPast> {
protected:
    /// Plays the batches in one run, and ends it. Tells how much the device has earned.
    int PlayFarPastTheBound() {
        run.emplace(folder.GetPath(), &backend);
        CacheHandle::LowerMaxListLength(maxListLength);
        run->Start();
        for (int batch = 0; batch < GetParam().batches; ++batch) {
            EXPECT_TRUE(GameRun::EarnUrgently(PAST));
            run->Settle();
        }
        const int played = SYNCED + LISTED + GetParam().batches * PAST;
        EXPECT_EQ(GameRun::Earned(), played);
        run.reset();
        backend.SetTamper({});
        return played;
    }

    /// Restarts and signs in, as often as the batches take, and with `isOnceMore` once more: the device shows all that
    /// it played throughout, and the backend gets it by the last sign-in that it takes, and counts none of it twice.
    void ExpectSignInsKeep(int played, const Path& data, bool isOnceMore = true) {
        for (int signIn = 1; signIn <= GetParam().signIns + (isOnceMore ? 1 : 0); ++signIn) {
            SCOPED_TRACE(fmt::format("sign-in {}", signIn));
            GameRun restart(data, &backend);
            CacheHandle::LowerMaxListLength(maxListLength);
            restart.Start();
            EXPECT_EQ(GameRun::Earned(), played);
            restart.SignIn();
            ASSERT_TRUE(restart.handler->IsOnline());
            EXPECT_EQ(GameRun::Earned(), played);
            const int backendHas = GameRun::Earned(*backend.GetAccount().model);
            if (signIn >= GetParam().signIns) EXPECT_EQ(backendHas, played);
            EXPECT_LE(backendHas, played);
        }
    }
};

/// Play past the bound stays in the offline save, whose commits no longer fold lines that the folded ones cannot take:
/// the first sign-in carries what the backend lacks beside both lists, as many of the lines as the online one can
/// hold, and the offline save keeps the rest for the sign-in after that, which finds them missing in its turn.
TEST_P(ListBoundFarPastTest, ReachesTheBackendOnceWithTheSignInsThatItTakes) {
    ExpectSignInsKeep(PlayFarPastTheBound(), folder.GetPath());
}

INSTANTIATE_TEST_SUITE_P(Batches, ListBoundFarPastTest, Values(FarPast{2, 1}, FarPast{3, 2}),
                         [](const auto& info) { return fmt::format("{}Batches", info.param.batches); });

/// Where some of the carried lines wait in the offline save alone.
class ListBoundFarPastCrashTest : public ListBoundFarPastTest {};

/// A kill before any file operation of the first sign-in after that play, on any thread, loses none of it and repeats
/// none, whatever the backend has applied by then.
TEST_P(ListBoundFarPastCrashTest, DyingAtAnyFileOperationOfTheSignInThatCarriesItLosesAndRepeatsNothing) {
    const int played = PlayFarPastTheBound();
    struct Remains {
        TempDirectory folder;
        TestBackend::Account account;
        std::string where;
    };
    std::list<Remains> deaths;
    std::mutex deathsMutex;
    const TestBackend::Account before = backend.GetAccount();
    {
        GameRun signingIn(folder.GetPath(), &backend);
        CacheHandle::LowerMaxListLength(maxListLength);
        FileSteps::Intercept([&](FileOperation, const Path& path) {
            const std::scoped_lock lock(deathsMutex);
            Remains& remains = deaths.emplace_back();
            // As a kill would find them: no other thread is amid a file operation meanwhile.
            FileSteps::WhileStill([&] {
                std::filesystem::copy(folder.GetPath(), remains.folder.GetPath(),
                                      std::filesystem::copy_options::recursive);
            });
            remains.account = backend.GetAccount();
            remains.where = fmt::format("step {}, on {}", deaths.size(), path.filename().string());
        });
        signingIn.Start().SignIn();
        File::SetInterceptor({});
    }
    ASSERT_GT(deaths.size(), 20u);
    for (const Remains& remains : deaths) {
        SCOPED_TRACE(remains.where);
        backend.SetAccount(remains.account);
        ExpectSignInsKeep(played, remains.folder.GetPath(), false);
    }
    backend.SetAccount(before);
}

/// The same where the disk fails any one file operation of that sign-in, after which the game goes on offline and
/// commits its model where it can: an unfinished commit of the backend's model is then finished first, and the
/// carried lines that only the offline list has beside it are folded with its lines.
TEST_P(ListBoundFarPastCrashTest, AFailureOfAnyFileOperationOfTheSignInThatCarriesItLosesAndRepeatsNothing) {
    const int played = PlayFarPastTheBound();
    const TempDirectory earlier;
    std::filesystem::copy(folder.GetPath(), earlier.GetPath(), std::filesystem::copy_options::recursive);
    const TestBackend::Account before = backend.GetAccount();
    for (int failing = 1;; ++failing) {
        SCOPED_TRACE(fmt::format("step {}", failing));
        std::filesystem::remove_all(folder / "cache");
        std::filesystem::copy(earlier / "cache", folder / "cache");
        backend.SetAccount(before);
        std::atomic<int> steps = 0;
        {
            GameRun signingIn(folder.GetPath(), &backend);
            CacheHandle::LowerMaxListLength(maxListLength);
            signingIn.Start();
            File::SetInterceptor([&](FileOperation, const Path&) {
                if (++steps == failing) throw IOException("The disk failed.");
            });
            signingIn.SignIn();
            signingIn.Settle();
            File::SetInterceptor({});
        }
        if (steps < failing) break;
        ExpectSignInsKeep(played, folder.GetPath(), false);
    }
}

INSTANTIATE_TEST_SUITE_P(Batches, ListBoundFarPastCrashTest, Values(FarPast{3, 2}),
                         [](const auto& info) { return fmt::format("{}Batches", info.param.batches); });

/// A long stretch offline fills the folded lines and then the offline list: its commits fold the list once more while
/// the list is near its bound, and what the folded lines cannot take goes without a copy for the backend, so that the
/// device's own progress is committed before the list can refuse a line. A quit and a restart offline keep all of it,
/// and so do the runs after, each with play of its own.
TEST_F(ListBoundTest, PlayOfflinePastTheBoundOfBothListsStaysOnTheDevice) {
    constexpr int BATCHES = 10;
    run.emplace(folder.GetPath(), &backend);
    CacheHandle::LowerMaxListLength(maxListLength);
    run->Start();
    int played = SYNCED + LISTED;
    for (int batch = 0; batch < BATCHES; ++batch) {
        EXPECT_TRUE(GameRun::EarnUrgently(PAST));
        run->Settle();
        played += PAST;
    }
    EXPECT_EQ(GameRun::Earned(), played);
    EXPECT_THAT(run->log.Errors(), Contains(HasSubstr("OfflineCache.list.folded ] can hold no more than the")));
    run.reset();
    for (int restart = 1; restart <= 3; ++restart) {
        SCOPED_TRACE(fmt::format("restart {}", restart));
        GameRun offline(folder.GetPath(), &backend);
        CacheHandle::LowerMaxListLength(maxListLength);
        offline.Start();
        ASSERT_FALSE(offline.handler->IsOnline());
        EXPECT_EQ(GameRun::Earned(), played);
        EXPECT_TRUE(GameRun::EarnUrgently(PAST));
        offline.Settle();
        played += PAST;
        EXPECT_EQ(GameRun::Earned(), played);
        EXPECT_LE(GameRun::Read("OfflineCache.list").value_or("").size(), maxListLength / 4 * 3);
    }
    GameRun last(folder.GetPath(), &backend);
    CacheHandle::LowerMaxListLength(maxListLength);
    last.Start();
    EXPECT_EQ(GameRun::Earned(), played);
    // The first sign-in after that takes the backend's model, which counts none of it twice.
    backend.SetTamper({});
    last.SignIn();
    ASSERT_TRUE(last.handler->IsOnline());
    EXPECT_LE(GameRun::Earned(*backend.GetAccount().model), played);
    EXPECT_EQ(GameRun::Earned(), GameRun::Earned(*backend.GetAccount().model));
}

TEST_F(ListBoundTest, ASignInOfTheRunThatPlayedPastTheBoundCarriesWhatTheListCouldNotTake) {
    GameRun& played = PlayPastTheBound();
    backend.SetTamper({});
    played.SignIn();
    ASSERT_TRUE(played.handler->IsOnline());
    EXPECT_EQ(GameRun::Earned(), SYNCED + LISTED + PAST);
    ExpectSignInKeeps(SYNCED + LISTED + PAST);
}

/// The carried lines go beside both lists, each of which holds no more than the bound: a sign-in of the run that played
/// them keeps the first whole lines that fit and goes online.
class ListBoundCarriedTest : public ListBoundTest {
protected:
    /// Plays the batches past the bound in one run, which signs in first where `isSignedIn`, so that it has the
    /// backend's key and its lines for the backend are the longer, and then signs in again.
    GameRun& SignInAfterPlaying(int batches, bool isSignedIn) {
        run.emplace(folder.GetPath(), &backend);
        CacheHandle::LowerMaxListLength(maxListLength);
        run->Start();
        if (isSignedIn) {
            backend.SetTamper({});
            run->SignIn();
            EXPECT_TRUE(run->handler->IsOnline());
            backend.SetTamper([](TestServer::Reply& reply) { reply.status = 500; });
        }
        for (int batch = 0; batch < batches; ++batch) {
            EXPECT_TRUE(GameRun::EarnUrgently(PAST));
            run->Settle();
        }
        EXPECT_EQ(GameRun::Earned(), SYNCED + LISTED + batches * PAST);
        backend.SetTamper({});
        run->SignIn();
        EXPECT_TRUE(run->handler->IsOnline());
        return *run;
    }
};

/// The journal's lines pass the bound of the offline carried lines themselves: the rest are named as lost, and a
/// restart finds the backend and the device at one with the lines that were kept, each counted once.
TEST_F(ListBoundCarriedTest, ThoseThatTheOfflineSaveCannotTakeAreNamedAsLost) {
    constexpr int BATCHES = 10;
    EXPECT_THAT(SignInAfterPlaying(BATCHES, false).log.Errors(),
                Contains(HasSubstr("OfflineCache.list.carried.new ] can hold no more than the")));
    run.reset();
    GameRun restart(folder.GetPath(), &backend);
    CacheHandle::LowerMaxListLength(maxListLength);
    restart.Start().SignIn();
    ASSERT_TRUE(restart.handler->IsOnline());
    const int kept = GameRun::Earned(*backend.GetAccount().model);
    EXPECT_EQ(GameRun::Earned(), kept);
    // Whole lines, one for each batch, and not all of them.
    EXPECT_GT(kept, SYNCED + LISTED);
    EXPECT_LT(kept, SYNCED + LISTED + BATCHES * PAST);
    EXPECT_EQ((kept - SYNCED - LISTED) % PAST, 0);
}

/// Encrypted for the backend, fewer of them fit beside the online list than beside the offline one: the others wait in
/// the offline save, and reach the backend once with a later sign-in.
TEST_F(ListBoundCarriedTest, ThoseThatOnlyTheOfflineSaveCanTakeReachTheBackendLater) {
    constexpr int BATCHES = 5;
    std::vector<std::string> messages;
    for (const LogEntry& entry : SignInAfterPlaying(BATCHES, true).log.Entries()) messages.push_back(entry.message);
    EXPECT_THAT(messages, Contains(HasSubstr("lines that it lacks with the next request; the rest wait")));
    ExpectSignInKeeps(SYNCED + LISTED + BATCHES * PAST);
}

/// Lines that come during a sign-in wait beside the list, as many as the bound leaves room for, and once the sign-in
/// has failed they go into the list in one step with those that could not wait there: the step keeps the first that
/// fit, takes the waiting ones away and hands the rest back, which a sign-in of the same run carries.
TEST_F(ListBoundTest, TheStepThatTakesInWaitingLinesKeepsTheFirstThatFitAndHandsTheRestBack) {
    constexpr int DURING = 64 + 256;
    const std::string listed = File::ReadAllText(folder / "cache" / "OnlineCache.list");
    // Room for one more line and half of another.
    maxListLength = listed.size() + Line(64).size() + Line(256).size() / 2;
    // The sign-in fails once the frames that put the lines beside the list, which do not wait for the request, are run.
    const auto failure = std::make_shared<TestServer::Gate>();
    backend.SetTamper([failure](TestServer::Reply& reply) {
        reply.status = 500;
        reply.gate = failure;
    });
    run.emplace(folder.GetPath(), &backend);
    CacheHandle::LowerMaxListLength(maxListLength);
    run->Start();
    const size_t requests = backend.Server().Requests().size();
    AuthManager::InitializeAuthenticationAndAnonSignIn();
    GameRun::StepUntilRequested(backend, requests);
    for (const int coins : {64, 256}) {
        ASSERT_TRUE(GameRun::EarnUrgently(coins));
        Engine::FrameLoop::Step(EngineHarness::FRAME);
    }
    EXPECT_THAT(CoinsIn("OnlineCache.list.waiting"), ElementsAre(64));
    failure->Open();
    run->Settle();
    ASSERT_FALSE(run->handler->IsOnline());

    EXPECT_EQ(GameRun::Earned(), SYNCED + LISTED + DURING);
    EXPECT_THAT(GameRun::Read("OnlineCache.list"), Optional(StartsWith(listed)));
    EXPECT_THAT(CoinsIn("OnlineCache.list"), ElementsAre(64));
    EXPECT_FALSE(GameRun::Read("OnlineCache.list.waiting"));
    EXPECT_FALSE(GameRun::Read("OnlineCache.list.new"));
    EXPECT_THAT(run->log.Errors(), Each(HasSubstr("OnlineCache.list")));

    backend.SetTamper({});
    run->SignIn();
    ASSERT_TRUE(run->handler->IsOnline());
    EXPECT_EQ(GameRun::Earned(), SYNCED + LISTED + DURING);
    ExpectSignInKeeps(SYNCED + LISTED + DURING);
}

/// While a worker takes the lines that waited into the list, those that come meanwhile go beside it only as far as the
/// bound leaves room beside what the step takes in, since a start joins the two: held before the step stages the
/// longer list, and between that and its rename over the list. A kill as the step ends leaves no line that a start
/// must leave out, and the backend gets what the device shows.
TEST_F(ListBoundTest, LinesThatComeWhileAStepTakesInTheWaitingOnesLeaveRoomForThose) {
    constexpr int JOINING[] = {64, 256};
    constexpr int MEANWHILE[] = {1024, 4096, 16384, 65536};
    const struct {
        const char* name;
        std::function<bool(FileOperation, const std::string& file)> isHeldAt;
    } holds[] = {
        {"before it stages the longer list",
         [](FileOperation, const std::string& file) { return file.starts_with("OnlineCache.list.new"); }},
        {"between its staged list and the rename",
         [](FileOperation operation, const std::string& file) {
             return operation == FileOperation::Rename && file == "OnlineCache.list.new";
         }},
    };
    const Path cache = folder / "cache";
    // Room for the joining lines and two more, and half of another.
    maxListLength = std::filesystem::file_size(cache / "OnlineCache.list") + Line(64).size() + Line(256).size() +
                    Line(1024).size() + Line(4096).size() + Line(16384).size() / 2;
    const TempDirectory earlier;
    std::filesystem::copy(folder.GetPath(), earlier.GetPath(), std::filesystem::copy_options::recursive);
    const TestBackend::Account account = backend.GetAccount();
    const std::thread::id mainThread = std::this_thread::get_id();

    for (const auto& hold : holds) {
        SCOPED_TRACE(hold.name);
        std::filesystem::remove_all(cache);
        std::filesystem::copy(earlier / "cache", cache);
        backend.SetAccount(account);
        // The sign-in fails once the lines that are to join the list wait beside it.
        const auto failure = std::make_shared<TestServer::Gate>();
        backend.SetTamper([failure](TestServer::Reply& reply) {
            reply.status = 500;
            reply.gate = failure;
        });
        const TempDirectory killed;
        {
            std::mutex mutex;
            std::condition_variable changed;
            bool isHeld = false;
            bool isReleased = false;
            GameRun run(folder.GetPath(), &backend);
            CacheHandle::LowerMaxListLength(maxListLength);
            run.Start();
            FileSteps::Intercept([&](FileOperation operation, const Path& path) {
                if (std::this_thread::get_id() == mainThread || !hold.isHeldAt(operation, path.filename().string())) {
                    return;
                }
                std::unique_lock lock(mutex);
                if (std::exchange(isHeld, true)) return;
                changed.notify_all();
                changed.wait_for(lock, PATIENCE, [&] { return isReleased; });
            });
            const size_t requests = backend.Server().Requests().size();
            AuthManager::InitializeAuthenticationAndAnonSignIn();
            GameRun::StepUntilRequested(backend, requests);
            for (const int coins : JOINING) {
                ASSERT_TRUE(GameRun::Earn(coins));
                Engine::FrameLoop::Step(EngineHarness::FRAME);
            }
            ASSERT_THAT(CoinsIn("OnlineCache.list.waiting"), ElementsAreArray(JOINING));
            failure->Open();
            // Once the sign-in has failed, the step takes them in.
            const auto isHeldNow = [&] {
                const std::scoped_lock lock(mutex);
                return isHeld;
            };
            const auto end = std::chrono::steady_clock::now() + PATIENCE;
            while (std::chrono::steady_clock::now() < end && !isHeldNow())
                Engine::FrameLoop::Step(EngineHarness::FRAME);
            ASSERT_TRUE(isHeldNow());
            for (const int coins : MEANWHILE) {
                ASSERT_TRUE(GameRun::Earn(coins));
                Engine::FrameLoop::Step(EngineHarness::FRAME);
            }
            {
                const std::scoped_lock lock(mutex);
                isReleased = true;
                changed.notify_all();
            }
            const auto isTakenIn = [&] {
                return !std::filesystem::exists(cache / "OnlineCache.list.new") &&
                       !std::filesystem::exists(cache / "OnlineCache.list.joining");
            };
            while (std::chrono::steady_clock::now() < end + PATIENCE && !isTakenIn()) std::this_thread::sleep_for(1ms);
            ASSERT_TRUE(isTakenIn());
            FileSteps::WhileStill([&] {
                std::filesystem::copy(folder.GetPath(), killed.GetPath(), std::filesystem::copy_options::recursive);
            });
            File::SetInterceptor({});
        }
        EXPECT_LE(std::filesystem::file_size(killed / "cache/OnlineCache.list") +
                      std::filesystem::file_size(killed / "cache/OnlineCache.list.waiting"),
                  maxListLength);

        GameRun restart(killed.GetPath(), &backend);
        CacheHandle::LowerMaxListLength(maxListLength);
        restart.Start();
        EXPECT_THAT(restart.log.Errors(), IsEmpty());
        EXPECT_EQ(GameRun::Earned(), SYNCED + LISTED + 64 + 256 + 1024 + 4096);
        backend.SetTamper({});
        restart.SignIn();
        ASSERT_TRUE(restart.handler->IsOnline());
        EXPECT_EQ(GameRun::Earned(*backend.GetAccount().model), GameRun::Earned());
    }
}

/// A start joins lines that were kept apart, each within the bound, and together past it, as a run that died while
/// lines waited beside a list may leave them: it keeps the first whole lines that fit, names the rest, and plays on.
TEST_F(ListBoundTest, AStartThatJoinsLinesPastTheBoundKeepsTheFirstAndNamesTheRest) {
    const struct {
        const char* name;
        std::function<void(const Path& cache, size_t maxListLength)> leave;
    } joins[] = {
        {"lines beside the online list",
         [](const Path& cache, size_t) { std::ofstream(cache / "OnlineCache.list.waiting") << Line(256); }},
        // The start lists the folded and the listed lines of the offline save for the backend again.
        {"an online list that is lost",
         [](const Path& cache, size_t maxListLength) {
             std::filesystem::remove(cache / "OnlineCache.list");
             const size_t folded = std::filesystem::file_size(cache / "OfflineCache.list.folded");
             std::string lines;
             while (folded + lines.size() <= maxListLength) lines += Line(256);
             ASSERT_LE(lines.size(), maxListLength);
             std::ofstream(cache / "OfflineCache.list") << lines;
         }},
    };
    const TempDirectory earlier;
    std::filesystem::copy(folder.GetPath(), earlier.GetPath(), std::filesystem::copy_options::recursive);
    for (const auto& join : joins) {
        SCOPED_TRACE(join.name);
        std::filesystem::remove_all(folder / "cache");
        std::filesystem::copy(earlier / "cache", folder / "cache");
        join.leave(folder / "cache", maxListLength);
        GameRun restart(folder.GetPath(), &backend);
        CacheHandle::LowerMaxListLength(maxListLength);
        ASSERT_TRUE(restart.Start().handler->IsInitialized());
        EXPECT_THAT(restart.log.Errors(), AllOf(Contains(HasSubstr("OnlineCache.list ] can hold no more than the")),
                                                Each(HasSubstr("lines that were to join it, which are lost"))));
        EXPECT_LE(GameRun::Read("OnlineCache.list").value_or("").size(), maxListLength);
        backend.SetTamper({});
        restart.SignIn();
        ASSERT_TRUE(restart.handler->IsOnline());
        EXPECT_EQ(GameRun::Earned(*backend.GetAccount().model), GameRun::Earned());
    }
}

}  // namespace
