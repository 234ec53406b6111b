#include <atomic>
#include <list>
#include <mutex>
#include <numeric>

#include <gmock/gmock.h>

#include "corvantis/json/JsonExt.h"
#include "engine/scene/FrameLoop.h"
#include "game/meta/auth/AuthManager.h"
#include "game/meta/holder/GameModelHandler.h"
#include "game/meta/json/MetaJson.h"
#include "interop/protocol/ResponseContent.h"
#include "support/core/FileSteps.h"
#include "support/saves/GameRun.h"

using namespace Corvantis;
using namespace GameMeta;
using namespace Ostrevan;
using namespace testing;

namespace {

// Every event earns a power of four, so the total tells of each one whether it was lost or applied twice. Only two
// share theirs: they repeat the events of a batch.
constexpr int BEFORE = 1 + 4;
constexpr int SYNCED = BEFORE + 16 + 64 + 256;
/// Then one that goes with an urgent batch, and, while that batch is under way, the batch's two events once more and
/// one of its own. The repeats begin the next batch, whose lines then begin as the lines of the batch under way, and
/// which is urgent too: it is flushed in the frame that writes the lines that waited, even when that write fails.
constexpr int ALL = SYNCED + 1024 + 4096 + 1024 + 4096 + 16384;

/// After `BEFORE`, in the order in which the play earns them.
constexpr int EARNED_IN_TURN[] = {16, 64, 256, 1024, 4096, 1024, 4096, 16384};
static_assert(std::accumulate(std::begin(EARNED_IN_TURN), std::end(EARNED_IN_TURN), BEFORE) == ALL);

/// What a restart may find: the total up to any event that came between these, since the main thread may list several
/// while a flush's thread copies the saves.
std::vector<int> TotalsBetween(int listed, int sent) {
    std::vector<int> totals;
    int total = BEFORE;
    const auto keep = [&] {
        if (total >= listed && total <= sent) totals.push_back(total);
    };
    keep();
    for (const int coins : EARNED_IN_TURN) {
        total += coins;
        keep();
    }
    return totals;
}

/// A copy of a data folder, with each link in it copied as a link, which may lead nowhere. Copied from its path with a
/// separator at the end, the folder may itself be the link that a run leaves where it was.
constexpr auto AS_IT_IS = std::filesystem::copy_options::recursive | std::filesystem::copy_options::copy_symlinks;

using BeforeStep = std::function<void(const Path&)>;

/// Plays anew until each file operation that a play reaches has failed once, in turn, and checks what each play left
/// with the failure. Tells how many operations a play reaches.
int FailEachOperationInTurn(const std::function<void(const TempDirectory&, const BeforeStep&)>& play,
                            const std::function<void(const TempDirectory&)>& check) {
    for (int failing = 1;; ++failing) {
        const TempDirectory folder;
        std::atomic<int> steps = 0;
        std::string where;
        play(folder, [&](const Path& path) {
            if (++steps != failing) return;
            where = "step " + std::to_string(failing) + ", on " + path.filename().string();
            throw IOException("The disk failed.");
        });
        if (steps < failing) return steps;
        SCOPED_TRACE(where);
        check(folder);
    }
}

/// How much of what was earned a restart must find: all that reached the list, and nothing that was not sent.
struct Bounds {
    std::atomic<int> listed = BEFORE;
    std::atomic<int> sent = BEFORE;
};

/// Tests a start-up that replays a list, three flushes and the appends between, and events that come during the last
/// flush; online also a sign-in and three syncs, the last two answered with a model and the last held up by the
/// backend, whose answer also brings rules that refit the model and are stored before it.
class CrashTest : public TestWithParam<bool> {
protected:
    void SetUp() override {
        {
            GameRun run(_earlier.GetPath(), &backend);
            run.Start();
            if (IsOnline()) run.SignIn();
            GameRun::EarnUrgently(1);
            run.Settle();
            GameRun::Earn(4);
            run.Settle();
        }
        _earlierAccount = backend.GetAccount();
        // As an older game left it: the version tag alone, without the number of the list, which the sign-in stores.
        const Path etag = _earlier / "cache/OnlineCache.etag";
        if (std::filesystem::exists(etag)) {
            const std::string text = File::ReadAllText(etag);
            File::WriteAllText(etag, text.substr(0, text.find('\n')));
        }
    }

    static bool IsOnline() { return GetParam(); }

    void Play(const TempDirectory& folder, Bounds& bounds, const BeforeStep& beforeStep) {
        Copy(_earlier, folder);
        backend.SetAccount(_earlierAccount);
        GameRun run(folder.GetPath(), &backend);
        FileSteps::Intercept([&](FileOperation, const Path& path) { beforeStep(path); });
        if (!run.Start().handler->IsInitialized()) return;
        if (IsOnline()) run.SignIn();

        for (const int coins : {16, 64, 256, 1024}) {
            // Makes the second sync bring a model, which the first did not.
            if (coins == 256 && IsOnline()) backend.ChangeModel([](auto&) {});
            bounds.sent += coins;
            ASSERT_TRUE(coins == 64 || coins == 256 ? GameRun::EarnUrgently(coins) : GameRun::Earn(coins));
            run.engine->Step();
            bounds.listed += coins;
            run.Settle();
        }

        // The sync that the next batch starts is held until the events that come during its flush are there.
        const auto answer = std::make_shared<TestServer::Gate>();
        if (IsOnline()) {
            // The held sync brings a model too, under a new version tag, and rules with a fourth slot.
            backend.ChangeModel([](auto&) {});
            SampleRules rules;
            rules.characters.selectionConfig.selectionIndexes.push_back(NO_INDEX);
            const std::string rulesText = JsonExt::ToJson(*rules.Build(2), SerializationType::Auto);
            backend.SetTamper([rulesText, answer](TestServer::Reply& reply) {
                reply.gate = answer;
                auto content = JsonExt::FromJson<ResponseContent>(reply.body);
                content.configJson = rulesText;
                reply.body = JsonExt::ToJson(content);
            });
        }
        bounds.sent += 4096;
        ASSERT_TRUE(GameRun::EarnUrgently(4096));
        run.engine->Step();
        bounds.listed += 4096;
        for (const int coins : {1024, 4096, 16384}) {
            bounds.sent += coins;
            ASSERT_TRUE(coins == 4096 ? GameRun::EarnUrgently(coins) : GameRun::Earn(coins));
            // Without waiting for the flush.
            Engine::FrameLoop::Step(EngineHarness::FRAME);
            bounds.listed += coins;
        }
        answer->Open();
        run.Settle();
        backend.SetTamper({});
        EXPECT_EQ(GameRun::Earned(), ALL);
        // Unless a failure has taken the game offline before the held sync could bring them.
        if (run.handler->IsOnline())
            EXPECT_EQ(GameModelHandler::RequireGameModel().CharactersGameModel.Slots().size(), 4u);
    }

    static void Copy(const TempDirectory& from, const TempDirectory& to) {
        std::filesystem::copy(from.GetPath() / "", to.GetPath(), AS_IT_IS);
    }

    /// Copies the saves as a kill would leave them: once no thread is amid a file operation, and before any begins.
    static void CopyStill(const TempDirectory& from, const TempDirectory& to) {
        FileSteps::WhileStill([&] { Copy(from, to); });
    }

    TestBackend backend;

private:
    TempDirectory _earlier;
    TestBackend::Account _earlierAccount;
};

TEST_P(CrashTest, DyingAtAnyFileOperationLosesNothingAndRepeatsNothing) {
    /// What would be left if the process died just before one operation.
    struct Remains {
        TempDirectory folder;
        TestBackend::Account account;
        int listed = 0;
        int sent = 0;
        std::string where;
    };
    std::list<Remains> deaths;
    std::mutex deathsMutex;
    const TempDirectory folder;
    Bounds bounds;
    const auto die = [&](const std::function<TestBackend::Account()>& account, const std::string& where) {
        // A flush's thread gets here while the main thread may go on playing, so the copy is bounded by what was
        // listed before it began and what was sent once it is done.
        const std::scoped_lock lock(deathsMutex);
        Remains& remains = deaths.emplace_back();
        remains.listed = bounds.listed;
        try {
            CopyStill(folder, remains.folder);
        } catch (...) {
            deaths.pop_back();
            throw;
        }
        // Never behind the copy, which a backend that is ahead of it only sees resend what it has.
        remains.account = account();
        remains.sent = bounds.sent;
        remains.where = "step " + std::to_string(deaths.size()) + ", " + where;
    };
    // Also between the last file operation before a request and its sending: the server's thread holds the request,
    // and the backend has nothing of it, while it copies the saves.
    backend.SetArrival([&](const TestBackend::Account& account) {
        try {
            die([&] { return account; }, "as a request goes out");
        } catch (const std::exception& error) {
            ADD_FAILURE() << "No copy of the saves could be made as a request went out. " << error.what();
        }
    });
    Play(folder, bounds,
         [&](const Path& path) { die([&] { return backend.GetAccount(); }, "on " + path.filename().string()); });
    backend.SetArrival({});
    ASSERT_GT(deaths.size(), 40u);

    for (const Remains& remains : deaths) {
        SCOPED_TRACE(remains.where);
        backend.SetAccount(remains.account);
        GameRun run(remains.folder.GetPath(), &backend);
        run.Start();
        const std::vector<int> totals = TotalsBetween(remains.listed, remains.sent);
        EXPECT_THAT(GameRun::Earned(), AnyOfArray(totals));
        if (IsOnline()) {
            run.SignIn();
            EXPECT_THAT(GameRun::Earned(), AnyOfArray(totals));
            EXPECT_EQ(GameRun::Earned(*backend.GetAccount().model), GameRun::Earned());
        }
        EXPECT_THAT(run.log.Errors(), IsEmpty());
    }
}

TEST_P(CrashTest, AFailureOfAnyFileOperationLosesNothingAndRepeatsNothing) {
    std::optional<Bounds> bounds;
    const int steps = FailEachOperationInTurn(
        [&](const TempDirectory& folder, const auto& beforeStep) { Play(folder, bounds.emplace(), beforeStep); },
        [&](const TempDirectory& folder) {
            GameRun run(folder.GetPath(), &backend);
            run.Start();
            EXPECT_EQ(GameRun::Earned(), bounds->sent);
            EXPECT_THAT(run.log.Errors(), IsEmpty());
            if (!IsOnline()) return;

            // What was played after the failure took the game offline goes with the next sign-in.
            run.SignIn();
            EXPECT_EQ(GameRun::Earned(), bounds->sent);
            EXPECT_EQ(GameRun::Earned(*backend.GetAccount().model), GameRun::Earned());
        });
    EXPECT_GT(steps, 40);
}

INSTANTIATE_TEST_SUITE_P(, CrashTest, Bool(), [](const auto& test) { return test.param ? "Online" : "Offline"; });

/// Starts a new device, which earns 1 in a batch that is flushed and 4 in one that is only listed, while the backend
/// holds what another device earned.
void PlayOnANewDevice(GameRun& run, TestBackend& backend, int earnedElsewhere) {
    run.Start();
    backend.ChangeModel(
        [=](GameModel& model) { model.InventoryGameModel.Resources->Values[0].Count += earnedElsewhere; });
    ASSERT_TRUE(GameRun::EarnUrgently(1));
    run.Settle();
    ASSERT_TRUE(GameRun::Earn(4));
    run.Settle();
}

/// What the disk refuses while the line of an event that came during an earlier sign-in, which failed, is to go beside
/// or in place of the lines that waited for it; it refuses until the next sign-in holds the saves.
struct Refusal {
    const char* name;
    /// None refuses nothing, and then no sign-in fails first.
    std::optional<FileOperation> operation;
    const char* file = "";
    /// The line then still waits beside the online list, so that a restart sends it with its own sign-in.
    bool isLeftBesideOnlineList = false;
};

void PrintTo(const Refusal& refusal, std::ostream* stream) {
    *stream << refusal.name;
}

class FirstSignInCrashTest : public TestWithParam<Refusal> {};

/// What a kill just before one file operation would leave.
struct Remains {
    TempDirectory folder;
    TestBackend::Account account;
    std::string where;
};

/// The remains of a kill before each file operation, on any thread, from `Record` on: by default for as long as lines
/// wait beside a list or a staged list stands beside it, until the lines of the play are in the lists.
class Deaths {
public:
    Deaths(const TempDirectory& folder, const TestBackend& backend) : _folder(folder), _backend(backend) {}

    void Record(bool isEveryOperation = false) {
        FileSteps::Intercept([this, isEveryOperation](FileOperation, const Path& path) {
            const std::scoped_lock lock(_mutex);
            if (!isEveryOperation && !IsWriting()) return;
            Remains& remains = _all.emplace_back();
            FileSteps::WhileStill(
                [&] { std::filesystem::copy(_folder.GetPath() / "", remains.folder.GetPath(), AS_IT_IS); });
            remains.account = _backend.GetAccount();
            remains.where = "step " + std::to_string(_all.size()) + ", on " + path.filename().string();
        });
    }

    [[nodiscard]] const std::list<Remains>& All() const { return _all; }

private:
    [[nodiscard]] bool IsWriting() const {
        for (const char* name : {"OnlineCache.list.waiting", "OnlineCache.list.joining", "OnlineCache.list.new",
                                 "OfflineCache.list.waiting", "OfflineCache.list.joining", "OfflineCache.list.new"}) {
            if (std::filesystem::exists(_folder / "cache" / name)) return true;
        }
        return false;
    }

    const TempDirectory& _folder;
    const TestBackend& _backend;
    std::list<Remains> _all;
    std::mutex _mutex;
};

/// Starts, signs in, and syncs what it earns.
void SignInAndSync(GameRun& run, int coins) {
    run.Start().SignIn();
    ASSERT_TRUE(GameRun::EarnUrgently(coins));
    run.Settle();
}

/// What a synced device plays around a sync that fails after the backend has taken its list: synced before, sent with
/// that sync, and put beside the lists while it is under way.
namespace FailedSync {
constexpr int SYNCED = 1;
constexpr int SENT = 4;
constexpr int ASIDE = 16;
constexpr int ALL = SYNCED + SENT + ASIDE;
}  // namespace FailedSync

/// Plays all of `FailedSync` up to the frame that puts the last line beside the lists, and lets the sync's failure
/// come, which the next frame takes.
void FailASyncWithALineBeside(GameRun& run, TestBackend& backend) {
    using FailedSync::ASIDE, FailedSync::SENT, FailedSync::SYNCED;
    ASSERT_NO_FATAL_FAILURE(SignInAndSync(run, SYNCED));
    const auto failure = std::make_shared<TestServer::Gate>();
    backend.SetTamper([failure](TestServer::Reply& reply) {
        reply.status = 500;
        reply.gate = failure;
    });
    const size_t requests = backend.Server().Requests().size();
    ASSERT_TRUE(GameRun::EarnUrgently(SENT));
    GameRun::StepUntilRequested(backend, requests);
    ASSERT_TRUE(GameRun::Earn(ASIDE));
    Engine::FrameLoop::Step(EngineHarness::FRAME);
    failure->Open();
}

/// Steps frames until the sign-in's request has reached the backend, and no further.
void StartSigningIn(const TestBackend& backend) {
    const size_t requests = backend.Server().Requests().size();
    AuthManager::InitializeAuthenticationAndAnonSignIn();
    GameRun::StepUntilRequested(backend, requests);
}

/// Restarts from the remains, with the backend as the kill left it.
GameRun Restart(const Remains& remains, const TempDirectory& restart, TestBackend& backend) {
    std::filesystem::copy(remains.folder.GetPath() / "", restart.GetPath(), AS_IT_IS);
    backend.SetAccount(remains.account);
    return GameRun(restart.GetPath(), &backend);
}

/// Signs a restart in, which is then to keep `kept`, and plays `last` more, which both the device and the backend must
/// hold; by default with no error.
void ExpectSignInKeeps(GameRun& run, const TestBackend& backend, int kept, int last,
                       const Matcher<std::vector<std::string>>& errors = IsEmpty()) {
    run.SignIn();
    ASSERT_TRUE(run.handler->IsOnline());
    EXPECT_EQ(GameRun::Earned(), kept);
    ASSERT_TRUE(GameRun::EarnUrgently(last));
    run.Settle();
    EXPECT_EQ(GameRun::Earned(), kept + last);
    EXPECT_EQ(GameRun::Earned(*backend.GetAccount().model), kept + last);
    EXPECT_THAT(run.log.Errors(), errors);
}

/// A device that has never synced plays, and signs in for the first time while it plays on; it dies at any file
/// operation from the moment the backend's answer is due until the lines of that play are in the lists. A restart keeps
/// the dead run's play once the backend's model has been staged, and before that only what came during a sign-in and
/// still waits beside the online list. Where a failed write left the line of an applied event beside a list, that line
/// must count once all the same.
TEST_P(FirstSignInCrashTest, DyingAtAnyFileOperationKeepsTheRunningPlayOnce) {
    const Refusal& refusal = GetParam();
    // Powers of four again: the backend's own, what the run played before its sign-in (flushed, listed, and listed in
    // the frame before the sign-in), during a sign-in that failed, during the one that goes through, and after the
    // restart.
    constexpr int BACKEND = 4096;
    constexpr int PLAYED = 1 + 4 + 16;
    const int aside = refusal.operation ? 16384 : 0;
    constexpr int MEANWHILE = 64;
    constexpr int LATER = 256;
    constexpr int LAST = 1024;

    TestBackend backend;
    const TempDirectory folder;
    Deaths deaths(folder, backend);
    {
        GameRun run(folder.GetPath(), &backend);
        PlayOnANewDevice(run, backend, BACKEND);
        ASSERT_TRUE(GameRun::Earn(16));
        run.engine->Step();

        const auto signInWhilePlaying = [&](int coins) {
            StartSigningIn(backend);
            ASSERT_TRUE(GameRun::Earn(coins));
            Engine::FrameLoop::Step(EngineHarness::FRAME);
            ASSERT_THAT(GameRun::Read("OnlineCache.list.waiting"), Optional(Not(IsEmpty())));
        };
        if (refusal.operation) {
            const auto failure = std::make_shared<TestServer::Gate>();
            backend.SetTamper([failure](TestServer::Reply& reply) {
                reply.status = 500;
                reply.gate = failure;
            });
            ASSERT_NO_FATAL_FAILURE(signInWhilePlaying(aside));
            File::SetInterceptor([&](FileOperation operation, const Path& path) {
                if (operation == *refusal.operation && path.filename().string().starts_with(refusal.file)) {
                    throw IOException("The disk refused.");
                }
            });
            failure->Open();
            run.Settle();
            ASSERT_FALSE(run.handler->IsOnline());
            ASSERT_EQ(GameRun::Earned(), PLAYED + aside);
        }

        const auto answer = std::make_shared<TestServer::Gate>();
        backend.SetTamper([answer](TestServer::Reply& reply) { reply.gate = answer; });
        ASSERT_NO_FATAL_FAILURE(signInWhilePlaying(MEANWHILE));

        deaths.Record();
        answer->Open();
        run.Settle();
        backend.SetTamper({});
        // A sign-in whose answer the saves could not take yet leaves the game offline, and a later one takes it.
        if (!run.handler->IsOnline()) run.SignIn();
        File::SetInterceptor({});
        ASSERT_TRUE(run.handler->IsOnline());
        ASSERT_EQ(GameRun::Earned(), BACKEND + PLAYED + aside + MEANWHILE);
    }
    ASSERT_GT(deaths.All().size(), 8u);

    for (const Remains& remains : deaths.All()) {
        const auto holds = [&](const char* name) {
            const Path path = remains.folder / "cache" / name;
            return std::filesystem::exists(path) && std::filesystem::file_size(path) > 0;
        };
        // From then on the backend's model counts, with the play that it knows nothing of.
        const bool isStaged = holds("OnlineCache.model.new") || holds("OnlineCache.model");
        // Before that, what a sign-in brought beside the online list goes with the restart's.
        const int besideOnlineList =
            holds("OnlineCache.list.waiting") ? MEANWHILE + (refusal.isLeftBesideOnlineList ? aside : 0) : 0;
        for (const bool playsFirst : {false, true}) {
            SCOPED_TRACE(remains.where + (isStaged ? ", staged" : ", not staged") +
                         (playsFirst ? ", playing before the sign-in" : ""));
            const TempDirectory restart;
            GameRun run = Restart(remains, restart, backend);
            run.Start();
            EXPECT_EQ(GameRun::Earned(), (isStaged ? BACKEND : 0) + PLAYED + aside + MEANWHILE);
            if (playsFirst) {
                ASSERT_TRUE(GameRun::Earn(LATER));
                run.Settle();
            }
            ExpectSignInKeeps(
                run, backend,
                BACKEND + (isStaged ? PLAYED + aside + MEANWHILE : besideOnlineList) + (playsFirst ? LATER : 0), LAST);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(, FirstSignInCrashTest,
                         Values(Refusal{.name = "WhenTheDiskWrites"},
                                // The line then waits beside the offline list, though its event is applied.
                                Refusal{.name = "WhenTheOfflineListCannotTakeAWaitingLine",
                                        .operation = FileOperation::Open,
                                        .file = "OfflineCache.list.new"},
                                // The line, which was to go to the offline list alone, waits beside the online list.
                                Refusal{.name = "WhenAWaitingLineCannotBeDropped",
                                        .operation = FileOperation::Delete,
                                        .file = "OnlineCache.list.waiting",
                                        .isLeftBesideOnlineList = true}),
                         [](const auto& test) { return std::string(test.param.name); });

/// A synced device's sync fails after the backend has taken its list, while a line goes beside the lists; a
/// failed write then leaves that line beside the online list though its event is applied, and the game signs in again.
/// Wherever a kill falls from that sign-in until the line is in the list, a restart sends it once: the backend takes
/// the list that it has applied, sent again under the same version tag, for a repeat.
TEST(SignInCrashTest, ALineThatAFailedWriteLeftBesideTheOnlineListReachesTheBackendOnce) {
    using FailedSync::ALL;
    // Played after the restart.
    constexpr int LATER = 64;
    constexpr int LAST = 256;

    TestBackend backend;
    const TempDirectory folder;
    Deaths deaths(folder, backend);
    {
        GameRun run(folder.GetPath(), &backend);
        ASSERT_NO_FATAL_FAILURE(FailASyncWithALineBeside(run, backend));
        File::SetInterceptor([](FileOperation operation, const Path& path) {
            if (operation == FileOperation::Open && path.filename().string().starts_with("OnlineCache.list.new")) {
                throw IOException("The disk refused.");
            }
        });
        run.Settle();
        ASSERT_FALSE(run.handler->IsOnline());
        ASSERT_THAT(GameRun::ReadBeside("OnlineCache.list"), Optional(Not(IsEmpty())));

        // The sign-in's answer comes once every kill from then on is recorded.
        const auto answer = std::make_shared<TestServer::Gate>();
        backend.SetTamper([answer](TestServer::Reply& reply) { reply.gate = answer; });
        StartSigningIn(backend);
        deaths.Record();
        answer->Open();
        run.Settle();
        backend.SetTamper({});
        if (!run.handler->IsOnline()) run.SignIn();
        File::SetInterceptor({});
        ASSERT_TRUE(run.handler->IsOnline());
        ASSERT_EQ(GameRun::Earned(), ALL);
    }
    ASSERT_GT(deaths.All().size(), 4u);

    for (const Remains& remains : deaths.All()) {
        for (const bool playsFirst : {false, true}) {
            SCOPED_TRACE(remains.where + (playsFirst ? ", playing before the sign-in" : ""));
            const TempDirectory restart;
            GameRun run = Restart(remains, restart, backend);
            run.Start();
            EXPECT_EQ(GameRun::Earned(), ALL);
            if (playsFirst) {
                ASSERT_TRUE(GameRun::Earn(LATER));
                run.Settle();
            }
            ExpectSignInKeeps(run, backend, ALL + (playsFirst ? LATER : 0), LAST);
        }
    }
}

/// A synced device whose model of the last sync cannot be read signs in, and the backend, which takes the list, answers
/// without a model: with none to take, the device keeps its offline save, and the list that the backend applied is
/// emptied as the tag of the answer is stored. Wherever a kill falls, a restart that plays the same event again, whose
/// line then begins the list as the line that was sent did, has it counted: under the old tag that list would be the
/// backend's to take for the one that it applied, sent again.
TEST(SignInCrashTest, AListThatTheBackendAppliedWithoutSendingAModelIsEmptiedAsItsTagIsStored) {
    constexpr int SYNCED = 1;
    constexpr int SENT = 4;
    constexpr int ALL = SYNCED + SENT + SENT;

    TestBackend backend;
    const TempDirectory folder;
    Deaths deaths(folder, backend);
    {
        GameRun run(folder.GetPath(), &backend);
        ASSERT_NO_FATAL_FAILURE(SignInAndSync(run, SYNCED));
    }
    {
        // Played after a restart, its line is plain in both lists, as it will be when played again.
        GameRun run(folder.GetPath(), &backend);
        run.Start();
        ASSERT_TRUE(GameRun::Earn(SENT));
        run.Settle();
        folder.Write("cache/OnlineCache.model", "{ not a model");
        backend.SetTamper([](TestServer::Reply& reply) {
            reply.body.clear();
            std::erase_if(reply.headers, [](const auto& header) { return header.name == "GameEventsAes"; });
        });
        deaths.Record(true);
        run.SignIn();
        File::SetInterceptor({});
        backend.SetTamper({});
        ASSERT_FALSE(run.handler->IsOnline());
        ASSERT_EQ(GameRun::Read("OnlineCache.list"), "");
        ASSERT_EQ(GameRun::Earned(*backend.GetAccount().model), SYNCED + SENT);
    }
    ASSERT_GT(deaths.All().size(), 8u);

    for (const Remains& remains : deaths.All()) {
        SCOPED_TRACE(remains.where);
        const TempDirectory restart;
        GameRun run = Restart(remains, restart, backend);
        run.Start();
        EXPECT_EQ(GameRun::Earned(), SYNCED + SENT);
        ASSERT_TRUE(GameRun::Earn(SENT));
        run.Settle();
        run.SignIn();
        ASSERT_TRUE(run.handler->IsOnline());
        EXPECT_EQ(GameRun::Earned(), ALL);
        EXPECT_EQ(GameRun::Earned(*backend.GetAccount().model), ALL);
    }
}

/// An older game, which knew no joining lines, took the lines that waited beside a list in by staging the list with
/// them, and deleted them after: killed in between, it left them beside a list that holds them. Here a synced device's
/// sync fails while a line goes beside both lists, and the older game is taken to have staged either list before its
/// kill. Its update counts that line once, on the device and at the backend, wherever a kill falls while its start
/// takes that step up; and a step of this game's, staged beside the same play once more, counts both.
TEST(OlderGameCrashTest, ALineThatAnOlderGameStagedBesideItsWaitingCopyCountsOnce) {
    using FailedSync::ALL, FailedSync::ASIDE;
    constexpr int LAST = 64;

    TestBackend backend;
    const TempDirectory folder;
    // The saves as the step found them, each line still beside its list.
    Remains found{.where = "as the older game left it"};
    {
        GameRun run(folder.GetPath(), &backend);
        ASSERT_NO_FATAL_FAILURE(FailASyncWithALineBeside(run, backend));
        std::atomic<bool> isFound = false;
        FileSteps::Intercept([&](FileOperation operation, const Path& path) {
            if (operation != FileOperation::Rename || path.filename() != "OnlineCache.list.waiting" || isFound) return;
            isFound = true;
            FileSteps::WhileStill(
                [&] { std::filesystem::copy(folder.GetPath() / "", found.folder.GetPath(), AS_IT_IS); });
        });
        run.Settle();
        File::SetInterceptor({});
        backend.SetTamper({});
        ASSERT_TRUE(isFound);
        found.account = backend.GetAccount();
    }
    for (const char* name : {"OnlineCache.list.waiting", "OfflineCache.list.waiting"}) {
        ASSERT_TRUE(std::filesystem::exists(found.folder / "cache" / name)) << name;
    }

    const auto file = [](const Path& cache, const char* kind, const char* suffix) {
        return cache / (std::string(kind) + ".list" + suffix);
    };
    const auto stage = [&](const Path& cache, const char* kind) {
        File::WriteAllText(file(cache, kind, ".new"),
                           File::ReadAllText(file(cache, kind, "")) + File::ReadAllText(file(cache, kind, ".waiting")));
    };
    const struct {
        const char* name;
        std::function<void(const Path& cache)> leave;
        int kept;
    } kills[] = {
        {"the online list staged", [&](const Path& cache) { stage(cache, "OnlineCache"); }, ALL},
        // Online first, as ever: the online list had the line before the older game staged the offline one.
        {"the offline list staged",
         [&](const Path& cache) {
             stage(cache, "OnlineCache");
             std::filesystem::rename(file(cache, "OnlineCache", ".new"), file(cache, "OnlineCache", ""));
             std::filesystem::remove(file(cache, "OnlineCache", ".waiting"));
             stage(cache, "OfflineCache");
         },
         ALL},
        // This game's step, cut short as it finishes, stages its list beside joining lines, an empty file once they
        // are in it: what waits beside the list then is later play, even the same play numbered alike.
        {"this game's step with the same play beside the lists",
         [&](const Path& cache) {
             for (const char* kind : {"OnlineCache", "OfflineCache"}) {
                 stage(cache, kind);
                 File::WriteAllText(file(cache, kind, ".joining"), "");
             }
         },
         ALL + ASIDE},
    };
    for (const auto& kill : kills) {
        SCOPED_TRACE(kill.name);
        Remains left{.account = found.account, .where = found.where};
        std::filesystem::copy(found.folder.GetPath() / "", left.folder.GetPath(), AS_IT_IS);
        kill.leave(left.folder / "cache");

        const TempDirectory restart;
        Deaths deaths(restart, backend);
        {
            GameRun run = Restart(left, restart, backend);
            deaths.Record();
            run.Start();
            File::SetInterceptor({});
            EXPECT_EQ(GameRun::Earned(), kill.kept);
            ExpectSignInKeeps(run, backend, kill.kept, LAST);
        }
        ASSERT_THAT(deaths.All(), Not(IsEmpty()));
        for (const Remains& remains : deaths.All()) {
            SCOPED_TRACE(remains.where);
            const TempDirectory again;
            GameRun run = Restart(remains, again, backend);
            run.Start();
            EXPECT_EQ(GameRun::Earned(), kill.kept);
            ExpectSignInKeeps(run, backend, kill.kept, LAST);
        }
    }
}

/// The first sign-in of a device that has played offline carries that play beside both lists, and the step that then
/// takes those lines in, which no line joins, stages each list beside an empty joining file all the same, so that it is
/// never taken for an older game's step, whose staged list held the lines that waited. Killed at any file operation of
/// that step, with the line of its last pick-up put beside the lists once more, as the same play numbered alike would
/// be, a restart counts that line too; and a start leaves none of the step's files.
TEST(CarriedLinesCrashTest, AStepThatNoLineJoinsIsNeverTakenForAnOlderGamesWhereverAKillFalls) {
    // Powers of four: the backend's own, the play before the sign-in, its last pick-up again, and after the restart.
    constexpr int BACKEND = 64;
    constexpr int PLAYED = 1 + 4;
    constexpr int REPEAT = 4;
    constexpr int LAST = 256;

    TestBackend backend;
    const TempDirectory folder;
    Deaths deaths(folder, backend);
    {
        GameRun run(folder.GetPath(), &backend);
        ASSERT_NO_FATAL_FAILURE(PlayOnANewDevice(run, backend, BACKEND));
        deaths.Record();
        run.SignIn();
        File::SetInterceptor({});
        ASSERT_TRUE(run.handler->IsOnline());
        ASSERT_EQ(GameRun::Earned(), BACKEND + PLAYED);
    }
    // At least the delete of each list's carried lines and its rename.
    ASSERT_GE(deaths.All().size(), 4u);

    // The line of the last pick-up in the list's own form: the last line that the list has or is to have.
    const auto repeatBeside = [](const Path& cache, const std::string& list) {
        const auto text = [&cache, &list](const char* suffix) {
            const Path path = cache / (list + suffix);
            return File::Exists(path) ? File::ReadAllText(path) : "";
        };
        const std::string staged = text(".new");
        const std::string lines = staged.empty() ? text("") + text(".carried") : staged;
        ASSERT_THAT(lines, EndsWith("\n"));
        const size_t last = lines.rfind('\n', lines.size() - 2);
        File::WriteAllText(cache / (list + ".waiting"), lines.substr(last == std::string::npos ? 0 : last + 1));
    };
    for (const Remains& remains : deaths.All()) {
        for (const bool repeats : {false, true}) {
            SCOPED_TRACE(remains.where + (repeats ? ", with the repeat beside the lists" : ""));
            const TempDirectory restart;
            GameRun run = Restart(remains, restart, backend);
            if (repeats) {
                for (const char* list : {"OnlineCache.list", "OfflineCache.list"})
                    repeatBeside(restart / "cache", list);
            }
            run.Start();
            const int kept = BACKEND + PLAYED + (repeats ? REPEAT : 0);
            EXPECT_EQ(GameRun::Earned(), kept);
            for (const char* suffix : {".new", ".joining", ".waiting", ".carried"}) {
                for (const char* list : {"OnlineCache.list", "OfflineCache.list"}) {
                    EXPECT_FALSE(GameRun::Read(std::string(list) + suffix)) << list << suffix;
                }
            }
            ExpectSignInKeeps(run, backend, kept, LAST);
        }
    }
}

/// A synced device plays offline: its line of what it earns goes to both lists, and its offline commits keep the lines
/// that they empty from the offline list until the backend's model comes in. The backend skips a line of the online
/// list that is damaged, and the device then carries its own copy with the backend's model.
class DamagedCopyCrashTest : public Test {
protected:
    // Powers of four: synced; played offline and flushed in the run before; played offline and only listed, which the
    // next start commits; played after the sign-in.
    static constexpr int SYNCED = 1;
    static constexpr int FLUSHED = 4;
    static constexpr int LISTED = 16;
    static constexpr int ALL = SYNCED + FLUSHED + LISTED;
    static constexpr int LAST = 64;

    DamagedCopyCrashTest() : deaths(folder, backend) {
        {
            GameRun run(folder.GetPath(), &backend);
            SignInAndSync(run, SYNCED);
        }
        GameRun run(folder.GetPath(), &backend);
        run.Start();
        EXPECT_TRUE(GameRun::EarnUrgently(FLUSHED));
        run.Settle();
        EXPECT_TRUE(GameRun::Earn(LISTED));
        run.Settle();
    }

    /// Flips a bit of each line of the online list, which the backend then skips.
    static void DamageTheOnlineList(const Path& folder) {
        const Path list = folder / "cache" / "OnlineCache.list";
        std::string text = File::ReadAllText(list);
        for (size_t start = 0; start < text.size();) {
            text.at(start + 10) ^= 0x10;
            start = text.find('\n', start) + 1;
            if (start == 0) break;
        }
        File::WriteAllText(list, text);
    }

    /// A restart keeps all, and so does its sign-in, once: the backend holds what the device holds.
    static void ExpectKept(GameRun& run, const TestBackend& backend, const Matcher<std::vector<std::string>>& errors) {
        run.Start();
        EXPECT_EQ(GameRun::Earned(), ALL);
        ExpectSignInKeeps(run, backend, ALL, LAST, errors);
    }

    TestBackend backend;
    const TempDirectory folder;
    Deaths deaths;
};

TEST_F(DamagedCopyCrashTest, DyingAtAnyFileOperationOfAnOfflineCommitKeepsOneCopyOfEachLine) {
    deaths.Record(true);
    {
        // Its start commits the listed line.
        GameRun run(folder.GetPath(), &backend);
        run.Start();
    }
    File::SetInterceptor({});
    ASSERT_GT(deaths.All().size(), 8u);

    for (const Remains& remains : deaths.All()) {
        for (const bool isDamaged : {false, true}) {
            SCOPED_TRACE(remains.where + (isDamaged ? ", the online list damaged" : ""));
            const TempDirectory restart;
            GameRun run = Restart(remains, restart, backend);
            if (isDamaged) DamageTheOnlineList(restart.GetPath());
            using Errors = Matcher<std::vector<std::string>>;
            ExpectKept(run, backend, isDamaged ? Errors(Contains(HasSubstr("Line 1 of"))) : Errors(IsEmpty()));
        }
    }
}

// A kill during an offline commit of an older game left the folded lines staged whole, those of the list among them,
// beside the staged model: a start finishes that commit, and keeps one copy of each line.
TEST_F(DamagedCopyCrashTest, AnOfflineCommitThatAnOlderGameLeftUnfinishedKeepsOneCopyOfEachLine) {
    Remains remains{.account = backend.GetAccount(), .where = "as an older game left it"};
    std::filesystem::copy(folder.GetPath() / "", remains.folder.GetPath(), AS_IT_IS);
    const Path cache = remains.folder / "cache";
    GameModel model = MetaJson::ReadModel(File::ReadAllText(cache / "OfflineCache.model")).value();
    model.InventoryGameModel.Resources->Values[0].Count += LISTED;
    File::WriteAllText(cache / "OfflineCache.list.folded.new", File::ReadAllText(cache / "OfflineCache.list.folded") +
                                                                   File::ReadAllText(cache / "OfflineCache.list"));
    File::WriteAllText(cache / "OfflineCache.model.new", MetaJson::Write(model));

    for (const bool isDamaged : {false, true}) {
        SCOPED_TRACE(isDamaged ? "the online list damaged" : "");
        const TempDirectory restart;
        GameRun run = Restart(remains, restart, backend);
        if (isDamaged) DamageTheOnlineList(restart.GetPath());
        using Errors = Matcher<std::vector<std::string>>;
        ExpectKept(run, backend, isDamaged ? Errors(Contains(HasSubstr("Line 1 of"))) : Errors(IsEmpty()));
    }
}

TEST_F(DamagedCopyCrashTest, DyingAtAnyFileOperationOfASignInThatCarriesTheDevicesCopiesCountsThemOnce) {
    {
        GameRun run(folder.GetPath(), &backend);
        run.Start();
        DamageTheOnlineList(folder.GetPath());
        deaths.Record(true);
        run.SignIn();
        File::SetInterceptor({});
        ASSERT_TRUE(run.handler->IsOnline());
        ASSERT_EQ(GameRun::Earned(), ALL);
    }
    ASSERT_GT(deaths.All().size(), 8u);

    for (const Remains& remains : deaths.All()) {
        SCOPED_TRACE(remains.where);
        const TempDirectory restart;
        GameRun run = Restart(remains, restart, backend);
        // Where the kill came before the backend's model was in, the damaged lines go again, and are named again.
        ExpectKept(run, backend, _);
    }
}

/// A synced device has played offline, 4 coins that an offline commit took into its model and 16 whose line is in both
/// lists, when something that no save can be takes the place of one of its files. Wherever a kill falls while the start
/// and the sign-in after it set that aside and go on, a restart plays with all of that play, and its sign-in goes
/// through with it.
TEST(ObstacleCrashTest, DyingAtAnyFileOperationWhileSomethingInTheWayIsSetAsideLosesNoPlay) {
    namespace fs = std::filesystem;
    const struct {
        const char* file;
        std::function<void(const Path&)> make;
    } obstacles[] = {
        // The sign-in's finish moves the device's model there.
        {"OfflineCache.model.bak", [](const Path& path) { fs::create_directories(path / "in it"); }},
        // Its lines are lost, and the start lists those of the offline save for the backend again.
        {"OnlineCache.list", [](const Path& path) { fs::create_symlink("nowhere", path); }},
        {"OnlineCache.etag.new", [](const Path& path) { fs::create_directories(path / "in it"); }},
    };
    for (const auto& obstacle : obstacles) {
        SCOPED_TRACE(obstacle.file);
        TestBackend backend;
        const TempDirectory folder;
        {
            GameRun run(folder.GetPath(), &backend);
            SignInAndSync(run, 1);
        }
        {
            GameRun run(folder.GetPath(), &backend);
            run.Start();
            ASSERT_TRUE(GameRun::EarnUrgently(4));
            run.Settle();
            ASSERT_TRUE(GameRun::Earn(16));
            run.Settle();
        }
        const Path path = folder / "cache" / obstacle.file;
        fs::remove(path);
        obstacle.make(path);
        Deaths deaths(folder, backend);
        {
            GameRun run(folder.GetPath(), &backend);
            deaths.Record(true);
            run.Start().SignIn();
            File::SetInterceptor({});
            ASSERT_TRUE(run.handler->IsOnline());
            ASSERT_EQ(GameRun::Earned(), 21);
            ASSERT_FALSE(fs::is_directory(path));
        }
        ASSERT_GT(deaths.All().size(), 8u);

        for (const Remains& remains : deaths.All()) {
            SCOPED_TRACE(remains.where);
            const TempDirectory restart;
            GameRun run = Restart(remains, restart, backend);
            run.Start();
            EXPECT_EQ(GameRun::Earned(), 21);
            // Where the kill came before the obstacle went, the restart names it again.
            ExpectSignInKeeps(run, backend, 21, 64, Each(HasSubstr("is no file that the game can use")));
        }
    }
}

/// A device that has never synced signs in for the first time while it plays, and the sign-in fails once the backend's
/// model is stored; the game plays on. From that moment the backend's model counts, with all that the run played.
class FailedFirstSignInTest : public Test {
protected:
    // Powers of four: the backend's own, what the run played before its sign-in (flushed and listed), during it, after
    // its failure, and after a restart.
    static constexpr int BACKEND = 4096;
    static constexpr int PLAYED = 1 + 4;
    static constexpr int MEANWHILE = 16;
    static constexpr int LATER = 64;
    static constexpr int LAST = 256;

    /// Calls `beforeStep` at each file operation from the moment the backend's model is staged until the run's last
    /// line is listed, and then quits.
    void Play(const TempDirectory& folder, const BeforeStep& beforeStep) {
        backend.SetAccount({});
        isLaterSent = false;
        isLaterListed = false;
        GameRun run(folder.GetPath(), &backend);
        PlayOnANewDevice(run, backend, BACKEND);

        // The sign-in's answer, which fails it, comes once an event has come during it.
        const auto answer = std::make_shared<TestServer::Gate>();
        backend.SetTamper([answer](TestServer::Reply& reply) {
            reply.gate = answer;
            std::erase_if(reply.headers, [](const auto& header) { return header.name == "GameEventsAes"; });
        });
        StartSigningIn(backend);
        ASSERT_TRUE(GameRun::Earn(MEANWHILE));
        Engine::FrameLoop::Step(EngineHarness::FRAME);

        const Path cache = folder / "cache";
        FileSteps::Intercept([&](FileOperation, const Path& path) {
            if (std::filesystem::exists(cache / "OnlineCache.model.new") ||
                std::filesystem::exists(cache / "OnlineCache.model")) {
                beforeStep(path);
            }
        });
        answer->Open();
        run.Settle();
        backend.SetTamper({});
        ASSERT_FALSE(run.handler->IsOnline());

        isLaterSent = true;
        ASSERT_TRUE(GameRun::Earn(LATER));
        run.engine->Step();
        isLaterListed = true;
        run.Settle();
        File::SetInterceptor({});
        EXPECT_EQ(GameRun::Earned(), PLAYED + MEANWHILE + LATER);
    }

    /// What a restart must find of the run's play, which may or may not have reached the lists.
    [[nodiscard]] std::vector<int> Totals(bool isListed, bool isSent) const {
        std::vector<int> totals;
        if (!isListed) totals.push_back(PLAYED + MEANWHILE);
        if (isSent) totals.push_back(PLAYED + MEANWHILE + LATER);
        return totals;
    }

    /// Restarts, signs in and syncs once more.
    void ExpectKept(const TempDirectory& folder, const std::vector<int>& totals) {
        GameRun run(folder.GetPath(), &backend);
        run.Start();
        // On the model that the run went on with, or on the backend's, on which the saves may still build.
        EXPECT_THAT(GameRun::Earned() % BACKEND, AnyOfArray(totals));
        run.SignIn();
        ASSERT_TRUE(run.handler->IsOnline());
        EXPECT_THAT(GameRun::Earned() - BACKEND, AnyOfArray(totals));
        ASSERT_TRUE(GameRun::EarnUrgently(LAST));
        run.Settle();
        EXPECT_EQ(GameRun::Earned(*backend.GetAccount().model), GameRun::Earned());
        EXPECT_THAT(run.log.Errors(), IsEmpty());
    }

    TestBackend backend;
    std::atomic<bool> isLaterSent = false;
    std::atomic<bool> isLaterListed = false;
};

TEST_F(FailedFirstSignInTest, DyingAtAnyFileOperationKeepsThePlay) {
    struct Remains {
        TempDirectory folder;
        TestBackend::Account account;
        std::vector<int> totals;
        std::string where;
    };
    std::list<Remains> deaths;
    std::mutex deathsMutex;
    const TempDirectory folder;
    Play(folder, [&](const Path& path) {
        const std::scoped_lock lock(deathsMutex);
        Remains& remains = deaths.emplace_back();
        const bool isListed = isLaterListed;
        FileSteps::WhileStill([&] {
            std::filesystem::copy(folder.GetPath(), remains.folder.GetPath(), std::filesystem::copy_options::recursive);
        });
        remains.account = backend.GetAccount();
        remains.totals = Totals(isListed, isLaterSent);
        remains.where = "step " + std::to_string(deaths.size()) + ", on " + path.filename().string();
    });
    ASSERT_GT(deaths.size(), 8u);

    for (const Remains& remains : deaths) {
        SCOPED_TRACE(remains.where);
        backend.SetAccount(remains.account);
        ExpectKept(remains.folder, remains.totals);
    }
}

TEST_F(FailedFirstSignInTest, AFailureOfAnyFileOperationKeepsThePlay) {
    const int steps =
        FailEachOperationInTurn([&](const TempDirectory& folder, const auto& beforeStep) { Play(folder, beforeStep); },
                                [&](const TempDirectory& folder) { ExpectKept(folder, Totals(true, true)); });
    EXPECT_GT(steps, 8);
}

}  // namespace
