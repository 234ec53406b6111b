#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <fstream>
#include <iterator>
#include <list>
#include <mutex>
#include <ranges>
#include <thread>

#include <gmock/gmock.h>

#include "engine/scene/FrameLoop.h"
#include "game/meta/auth/AuthManager.h"
#include "game/meta/json/MetaJson.h"
#include "runtime/core/Text.h"
#include "runtime/tasks/Scheduler.h"
#include "support/core/Patience.h"
#include "support/saves/GameRun.h"

using namespace std::chrono_literals;
using namespace testing;

namespace {

void Copy(const TempDirectory& from, const TempDirectory& to) {
    std::filesystem::copy(from.GetPath(), to.GetPath(), std::filesystem::copy_options::recursive);
}

/// Frames that do not wait for a request, nor for a thread that may be held.
template <class Condition>
bool StepUntil(const Condition& condition) {
    for (const auto end = std::chrono::steady_clock::now() + PATIENCE; std::chrono::steady_clock::now() < end;) {
        if (condition()) return true;
        Engine::FrameLoop::Step(EngineHarness::FRAME);
        std::this_thread::sleep_for(1ms);
    }
    return false;
}

/// Leaves a device that has synced once.
void SyncOneCoin(const TempDirectory& folder, const TestBackend& backend) {
    GameRun run(folder.GetPath(), &backend);
    run.Start().SignIn();
    ASSERT_TRUE(GameRun::EarnUrgently(1));
    run.Settle();
}

std::vector<int> IndexesIn(const Path& name) {
    std::vector<int> indexes;
    for (const std::string& line : Text::Split(GameRun::Read(name).value_or(""), '\n')) {
        if (!line.empty()) indexes.push_back(GameMeta::MetaJson::ReadEvent(line)->Index());
    }
    return indexes;
}

// A failed rename leaves the step that takes in the waiting lines unfinished, and the flush that follows finishes it.
// The lines put beside the lists while that flush runs must survive a kill at any later file operation, so no other
// thread than the one that puts them there may delete or rename them.
TEST(WaitingLines, ALinePutBesideTheListsDuringAFlushOutlivesAStepThatAFailureLeftUnfinished) {
    constexpr int EARNED = 1 + 4 + 16;
    std::mutex mutex;
    std::condition_variable released;
    bool isFirstFlushHeld = true;
    bool failsRename = false;
    /// The workers that start after the failure are those of the flush that follows it, which the last line must come
    /// during, or it goes to the lists and not beside them: held, that flush cannot end first.
    bool hasFailed = false;
    int followingWorkers = 0;
    bool isFollowingFlushHeld = true;
    /// The last line is beside the lists, so that from here on a kill must keep it.
    bool isLastListed = false;
    std::vector<std::string> workersSteps;
    std::list<TempDirectory> kills;

    const TempDirectory folder;
    {
        GameRun run(folder.GetPath());
        run.Start();
        const std::thread::id mainThread = std::this_thread::get_id();
        File::SetInterceptor([&](FileOperation operation, const Path& path) {
            std::unique_lock lock(mutex);
            const std::string name = path.filename().string();
            if (std::this_thread::get_id() != mainThread) {
                // Each worker has a thread of its own, so this is set at a worker's first step.
                static thread_local const bool isOfFollowingFlush = hasFailed;
                released.wait_for(lock, PATIENCE,
                                  [&] { return !isFirstFlushHeld && !(isOfFollowingFlush && isFollowingFlushHeld); });
                if (name.find(".waiting") != std::string::npos) workersSteps.push_back(name);
            }
            if (failsRename && operation == FileOperation::Rename && name == "OfflineCache.list.new") {
                failsRename = false;
                hasFailed = true;
                throw IOException("The disk failed.");
            }
            if (isLastListed) {
                Copy(folder, kills.emplace_back());
            }
        });
        const auto update = [&](const std::function<void()>& change) {
            const std::scoped_lock lock(mutex);
            change();
            released.notify_all();
        };

        ASSERT_TRUE(GameRun::EarnUrgently(1));
        run.engine->Step();
        // While that flush is held, without waiting for it.
        ASSERT_TRUE(GameRun::EarnUrgently(4));
        Engine::FrameLoop::Step(EngineHarness::FRAME);
        ASSERT_TRUE(GameRun::Read("OfflineCache.list.waiting"));

        update([&] {
            isFirstFlushHeld = false;
            failsRename = true;
        });
        Scheduler::SetWorkerInterceptor([&] {
            const std::scoped_lock lock(mutex);
            if (hasFailed) ++followingWorkers;
        });
        ASSERT_TRUE(run.engine->RunUntil([&] {
            const std::scoped_lock lock(mutex);
            return followingWorkers > 0;
        }));
        Scheduler::SetWorkerInterceptor({});
        ASSERT_FALSE(GameRun::Read("OfflineCache.list.waiting"));
        ASSERT_TRUE(GameRun::Earn(16));
        Engine::FrameLoop::Step(EngineHarness::FRAME);
        ASSERT_TRUE(GameRun::Read("OfflineCache.list.waiting"));
        update([&] {
            isLastListed = true;
            isFollowingFlushHeld = false;
        });
        run.Settle();
        File::SetInterceptor({});

        EXPECT_EQ(GameRun::Earned(), EARNED);
        EXPECT_THAT(workersSteps, IsEmpty());
    }
    ASSERT_THAT(kills, Not(IsEmpty()));

    int step = 0;
    for (const TempDirectory& remains : kills) {
        SCOPED_TRACE("killed at step " + std::to_string(++step));
        GameRun run(remains.GetPath());
        run.Start();
        EXPECT_EQ(GameRun::Earned(), EARNED);
        EXPECT_THAT(run.log.Errors(), IsEmpty());
    }
}

// A line that waited through a flush stays beside the list for as long as the disk refuses to write it there. A flush
// that then commits the model, which holds its event, would leave the line for the next start to apply once more.
TEST(WaitingLines, AModelIsNotCommittedWhileALineOfItsEventsStillWaits) {
    std::mutex mutex;
    std::condition_variable released;
    bool isFlushHeld = true;
    bool failsList = false;
    const std::thread::id mainThread = std::this_thread::get_id();

    const TempDirectory folder;
    {
        GameRun run(folder.GetPath());
        run.Start();
        File::SetInterceptor([&](FileOperation, const Path& path) {
            std::unique_lock lock(mutex);
            if (std::this_thread::get_id() != mainThread) {
                released.wait_for(lock, PATIENCE, [&] { return !isFlushHeld; });
            }
            if (failsList && path.filename().string().starts_with("OfflineCache.list.new")) {
                throw IOException("The disk failed.");
            }
        });

        ASSERT_TRUE(GameRun::EarnUrgently(1));
        run.engine->Step();
        // Urgent, so that its batch is flushed in the frame whose write of the waiting line fails.
        ASSERT_TRUE(GameRun::EarnUrgently(4));
        Engine::FrameLoop::Step(EngineHarness::FRAME);
        ASSERT_TRUE(GameRun::Read("OfflineCache.list.waiting"));
        {
            const std::scoped_lock lock(mutex);
            isFlushHeld = false;
            failsList = true;
            released.notify_all();
        }
        run.Settle();
        EXPECT_EQ(GameRun::Earned(), 1 + 4);
        EXPECT_TRUE(GameRun::ReadBeside("OfflineCache.list"));
    }
    File::SetInterceptor({});

    GameRun run(folder.GetPath());
    run.Start();
    EXPECT_EQ(GameRun::Earned(), 1 + 4);
    EXPECT_THAT(run.log.Errors(), IsEmpty());
}

// A failed write leaves the line of an event that came during a sign-in beside the online list, though the event is
// applied; a sign-in's model must not meet it there. The next frame takes it away once the disk lets it, even with
// nothing more played, so that the next sign-in goes through.
TEST(WaitingLines, ASignInGoesThroughOnceTheDiskTakesAwayALineThatAFailedWriteLeft) {
    TestBackend backend;
    const TempDirectory folder;
    GameRun run(folder.GetPath(), &backend);
    run.Start();
    // The sign-in fails once the line is beside the online list and the disk refuses to take it away.
    const auto failure = std::make_shared<TestServer::Gate>();
    backend.SetTamper([failure](TestServer::Reply& reply) {
        reply.status = 500;
        reply.gate = failure;
    });
    GameMeta::AuthManager::InitializeAuthenticationAndAnonSignIn();
    ASSERT_TRUE(StepUntil([&] { return !backend.Server().Requests().empty(); }));
    ASSERT_TRUE(GameRun::Earn(1));
    Engine::FrameLoop::Step(EngineHarness::FRAME);
    ASSERT_TRUE(GameRun::Read("OnlineCache.list.waiting"));

    std::atomic<bool> refuses = true;
    File::SetInterceptor([&](FileOperation operation, const Path& path) {
        if (operation == FileOperation::Delete && path.filename() == "OnlineCache.list.waiting" &&
            refuses.exchange(false)) {
            throw IOException("The disk refused.");
        }
    });
    failure->Open();
    run.Settle();
    File::SetInterceptor({});
    backend.SetTamper({});
    ASSERT_FALSE(refuses);
    ASSERT_FALSE(run.handler->IsOnline());

    // Nothing is played meanwhile, so only the failure calls for a write.
    run.engine->Step();
    run.SignIn();
    EXPECT_TRUE(run.handler->IsOnline());
    EXPECT_FALSE(GameRun::Read("OnlineCache.list.waiting"));
    ASSERT_TRUE(GameRun::EarnUrgently(4));
    run.Settle();
    EXPECT_EQ(GameRun::Earned(), 1 + 4);
    EXPECT_EQ(GameRun::Earned(*backend.GetAccount().model), 1 + 4);
}

// A sign-in that begins while a batch is collecting numbers an event that comes while the backend holds its answer as
// the next of that batch, and so does the line that waits beside the lists; the sign-in then begins a batch, and the
// event is applied as its first. A kill in between replays the old number, which must not make the backend skip or
// repeat a line: it knows a resent list by its version tag and its first lines, never by their numbers.
TEST(WaitingLines, ALineThatASignInNumbersAnewReachesTheBackendOnceWhereverAKillFalls) {
    TestBackend backend;
    const TempDirectory synced;
    ASSERT_NO_FATAL_FAILURE(SyncOneCoin(synced, backend));
    const TestBackend::Account account = backend.GetAccount();

    /// What would be left if the process died just before one file operation, and how much of what was earned that
    /// must hold: all that was listed before the copy began, and nothing that was not sent once it was done.
    struct Remains {
        TempDirectory folder;
        TestBackend::Account account;
        int listed = 0;
        int sent = 0;
    };
    std::list<Remains> deaths;
    std::mutex mutex;
    std::atomic<int> listed = 1;
    std::atomic<int> sent = 1;
    const TempDirectory folder;
    Copy(synced, folder);
    {
        GameRun run(folder.GetPath(), &backend);
        run.Start();
        sent += 4;
        ASSERT_TRUE(GameRun::Earn(4));
        run.engine->Step();
        listed += 4;

        File::SetInterceptor([&](FileOperation, const Path&) {
            const std::scoped_lock lock(mutex);
            Remains& remains = deaths.emplace_back();
            remains.listed = listed;
            Copy(folder, remains.folder);
            remains.account = backend.GetAccount();
            remains.sent = sent;
        });
        // The sign-in's answer comes once the event has come during it.
        const auto answer = std::make_shared<TestServer::Gate>();
        backend.SetTamper([answer](TestServer::Reply& reply) { reply.gate = answer; });
        // The sign-in that synced the coin made a request of the same kind.
        const size_t requests = backend.Server().Requests().size();
        GameMeta::AuthManager::InitializeAuthenticationAndAnonSignIn();
        ASSERT_TRUE(StepUntil([&] {
            return std::ranges::any_of(backend.Server().Requests() | std::views::drop(requests),
                                       [](const auto& request) { return request.target.starts_with("/api/SignIn"); });
        }));
        sent += 16;
        ASSERT_TRUE(GameRun::Earn(16));
        Engine::FrameLoop::Step(EngineHarness::FRAME);
        listed += 16;
        EXPECT_THAT(IndexesIn("OfflineCache.list.waiting"), ElementsAre(1));
        answer->Open();
        run.Settle();
        File::SetInterceptor({});
        backend.SetTamper({});

        ASSERT_TRUE(run.handler->IsOnline());
        EXPECT_THAT(IndexesIn("OfflineCache.list"), ElementsAre(0));
        EXPECT_EQ(GameRun::Earned(), 21);
    }

    for (int step = 1; const Remains& remains : deaths) {
        SCOPED_TRACE("killed at step " + std::to_string(step++));
        backend.SetAccount(remains.account);
        GameRun run(remains.folder.GetPath(), &backend);
        run.Start();
        EXPECT_THAT(GameRun::Earned(), AnyOf(remains.listed, remains.sent));
        run.SignIn();
        EXPECT_THAT(GameRun::Earned(), AnyOf(remains.listed, remains.sent));
        EXPECT_EQ(GameRun::Earned(*backend.GetAccount().model), GameRun::Earned());
        EXPECT_THAT(run.log.Errors(), IsEmpty());
    }
}

// While a sync holds its answer, the disk refuses the line of a new event beside the online list but would take it
// beside the offline one. Wherever a kill falls from there on, a restart must agree with the backend, whether it signs
// in at once or plays offline first; once the line is beside a list, neither may drop it.
TEST(WaitingLines, ALineThatTheDiskRefusesBesideTheOnlineListReachesTheBackendWhereverAKillFalls) {
    constexpr int SYNCED = 1 + 4;
    constexpr int EARNED = SYNCED + 16;
    constexpr int LATER = 64;
    TestBackend backend;
    const TempDirectory folder;
    ASSERT_NO_FATAL_FAILURE(SyncOneCoin(folder, backend));

    struct Remains {
        TempDirectory folder;
        TestBackend::Account account;
        /// The line had reached a file, and so must reach the backend.
        bool isListed = false;
    };
    std::list<Remains> deaths;
    std::mutex mutex;
    bool refuses = false;
    bool isKilling = false;
    /// The main thread has begun to write the line beside the online list, and is done with it at its next operation.
    bool isWritingBesideOnline = false;
    bool isBesideOnline = false;
    const std::thread::id mainThread = std::this_thread::get_id();
    const auto kill = [&] {
        Remains& remains = deaths.emplace_back();
        Copy(folder, remains.folder);
        remains.account = backend.GetAccount();
        // Another thread may copy while the main thread writes. Not through `File`, whose steps are being counted.
        const auto holdsLine = [&](const char* name) {
            std::ifstream stream(remains.folder.GetPath() / "cache" / name);
            const std::string text((std::istreambuf_iterator<char>(stream)), std::istreambuf_iterator<char>());
            return text.ends_with('\n');
        };
        remains.isListed =
            isBesideOnline || holdsLine("OnlineCache.list.waiting") || holdsLine("OfflineCache.list.waiting");
    };
    {
        GameRun run(folder.GetPath(), &backend);
        run.Start().SignIn();
        // The sync's answer comes once the disk has refused the line and a kill has been staged right after.
        const auto answer = std::make_shared<TestServer::Gate>();
        backend.SetTamper([answer](TestServer::Reply& reply) { reply.gate = answer; });
        const size_t requests = backend.Server().Requests().size();
        ASSERT_TRUE(GameRun::EarnUrgently(4));
        ASSERT_TRUE(StepUntil([&] { return backend.Server().Requests().size() > requests; }));

        File::SetInterceptor([&](FileOperation operation, const Path& path) {
            const std::scoped_lock lock(mutex);
            const bool isOnlineWaiting = path.filename() == "OnlineCache.list.waiting";
            if (refuses && isOnlineWaiting) {
                refuses = false;
                isKilling = true;
                throw IOException("The disk refused.");
            }
            if (!isKilling) return;
            if (isWritingBesideOnline && std::this_thread::get_id() == mainThread) isBesideOnline = true;
            kill();
            if (isOnlineWaiting && operation == FileOperation::Write) isWritingBesideOnline = true;
        });
        {
            const std::scoped_lock lock(mutex);
            refuses = true;
        }
        ASSERT_TRUE(GameRun::Earn(16));
        Engine::FrameLoop::Step(EngineHarness::FRAME);
        {
            const std::scoped_lock lock(mutex);
            ASSERT_TRUE(isKilling);
            // Right after the frame whose write failed.
            kill();
        }
        answer->Open();
        run.Settle();
        File::SetInterceptor({});
        backend.SetTamper({});
        EXPECT_EQ(GameRun::Earned(), EARNED);
    }
    ASSERT_TRUE(isBesideOnline);

    for (const bool playsOfflineFirst : {false, true}) {
        for (int step = 1; const Remains& remains : deaths) {
            SCOPED_TRACE((playsOfflineFirst ? "played offline first, killed at step " : "killed at step ") +
                         std::to_string(step++));
            const TempDirectory restart;
            Copy(remains.folder, restart);
            backend.SetAccount(remains.account);
            const int later = playsOfflineFirst ? LATER : 0;
            const auto expected = remains.isListed ? std::vector{EARNED} : std::vector{SYNCED, EARNED};
            int total = 0;
            {
                GameRun run(restart.GetPath(), &backend);
                run.Start();
                // A line beside the online list alone comes in with the backend's model.
                EXPECT_THAT(GameRun::Earned(), AnyOf(SYNCED, EARNED));
                if (playsOfflineFirst) {
                    ASSERT_TRUE(GameRun::EarnUrgently(LATER));
                    run.Settle();
                }
                run.SignIn();
                run.Settle();
                EXPECT_TRUE(run.handler->IsOnline());
                total = GameRun::Earned();
                EXPECT_THAT(total - later, AnyOfArray(expected));
                EXPECT_EQ(GameRun::Earned(*backend.GetAccount().model), total);
                EXPECT_THAT(run.log.Errors(), IsEmpty());
            }
            GameRun run(restart.GetPath(), &backend);
            run.Start().SignIn();
            EXPECT_EQ(GameRun::Earned(), total);
            EXPECT_EQ(GameRun::Earned(*backend.GetAccount().model), total);
        }
    }
}

}  // namespace
