#include <gmock/gmock.h>

#include "engine/scene/FrameLoop.h"
#include "game/meta/remote/BackendSettings.h"
#include "support/saves/GameRun.h"
#include "support/saves/PowerCuts.h"

using namespace GameMeta;
using namespace testing;

namespace {

// Every event earns a power of four, so a total tells of each one whether it was lost or counted twice.

bool CountsEachOnce(int total) {
    for (; total > 0; total /= 4) {
        if (total % 4 > 1) return false;
    }
    return true;
}

/// Whether `total` holds every event that `part` holds.
bool Holds(int total, int part) {
    for (; part > 0; part /= 4, total /= 4) {
        if (part % 4 == 1 && total % 4 == 0) return false;
    }
    return true;
}

struct Play {
    using Steps = std::function<void(GameRun&, TestBackend&, PowerCuts&)>;

    const char* name;
    /// After a restart of a device that has synced 1.
    Steps play;
    /// Where there are any, after a quit and a restart, whose steps are cut as well.
    Steps playAfterARestart;
    /// Whether the backend skips lines of an earlier run, which the sign-in names as errors, with those that the
    /// device carries for them.
    bool isSkipping = false;
};

struct Cut {
    Play play;
    Disk::Kept kept;
};

void PrintTo(const Cut& cut, std::ostream* stream) {
    *stream << cut.play.name << (cut.kept == Disk::Kept::HalfALine ? ", keeping half a line" : "");
}

class PowerCutTest : public TestWithParam<Cut> {};

/// A synced device plays on offline and then signs in, and the power fails before any file operation of that run. A
/// restart, and the sign-in after it, which both sides must then agree on, keep every event once, and lose none that
/// the restart showed: nothing that a commit took into a model was left to a line that the disk had not kept.
TEST_P(PowerCutTest, APowerCutLosesNoPlayThatARestartShowsAndRepeatsNone) {
    const Cut& cut = GetParam();
    TestBackend backend;
    const TempDirectory folder;
    {
        GameRun run(folder.GetPath(), &backend);
        run.Start().SignIn();
        ASSERT_TRUE(GameRun::EarnUrgently(1));
        run.Settle();
    }
    std::optional<PowerCuts> cuts;
    {
        GameRun run(folder.GetPath(), &backend);
        cuts.emplace(folder, backend, cut.kept);
        run.Start();
        ASSERT_NO_FATAL_FAILURE(cut.play.play(run, backend, *cuts));
        run.Settle();
        if (!cut.play.playAfterARestart) cuts->Stop();
    }
    if (cut.play.playAfterARestart) {
        GameRun run(folder.GetPath(), &backend);
        cuts->Watch();
        run.Start();
        ASSERT_NO_FATAL_FAILURE(cut.play.playAfterARestart(run, backend, *cuts));
        run.Settle();
        cuts->Stop();
    }
    ASSERT_GT(cuts->All().size(), 4u);

    for (const Remains& remains : cuts->All()) {
        SCOPED_TRACE(remains.where);
        backend.SetAccount(remains.account);
        GameRun run(remains.folder.GetPath(), &backend);
        run.Start();
        const int restarted = GameRun::Earned();
        run.SignIn();
        ASSERT_TRUE(run.handler->IsOnline());
        const int signedIn = GameRun::Earned();
        EXPECT_TRUE(CountsEachOnce(signedIn)) << signedIn;
        EXPECT_TRUE(Holds(signedIn, restarted)) << restarted << " after the restart, " << signedIn << " signed in";
        EXPECT_EQ(GameRun::Earned(*backend.GetAccount().model), signedIn);
        if (cut.kept == Disk::Kept::Nothing && cut.play.isSkipping) {
            EXPECT_THAT(run.log.Errors(),
                        Each(AnyOf(HasSubstr("the backend skips it"), HasSubstr("that the backend did not get"))));
        } else if (cut.kept == Disk::Kept::Nothing) {
            // A cut between the syncs of the two lists before a request leaves a line in the offline list alone, which
            // the sign-in carries to the backend and names.
            EXPECT_THAT(run.log.Errors(), Each(HasSubstr("that the backend did not get")));
        }
    }
}

const Play PLAYS[] = {
    // Two offline commits, each of which takes a line that only the online list keeps for the backend into the model,
    // and a line listed after them.
    {"OfflineCommits",
     [](GameRun& run, TestBackend&, PowerCuts&) {
         ASSERT_TRUE(GameRun::EarnUrgently(4));
         run.Settle();
         ASSERT_TRUE(GameRun::EarnUrgently(16));
         run.Settle();
         ASSERT_TRUE(GameRun::Earn(64));
         run.Settle();
     }},
    // The backend applies a list that is committed only in part, and the restart sends again what the disk kept.
    {"ASignInAfterOfflinePlay",
     [](GameRun& run, TestBackend&, PowerCuts&) {
         ASSERT_TRUE(GameRun::EarnUrgently(4));
         run.Settle();
         ASSERT_TRUE(GameRun::Earn(16));
         run.Settle();
         run.SignIn();
         ASSERT_TRUE(run.handler->IsOnline());
         ASSERT_EQ(GameRun::Earned(), 21);
     }},
    // A sync fails once the backend has applied its list while a line goes beside the lists, and a refused write leaves
    // that line beside the online list alone, though its event is applied: the offline commit of its batch relies on it
    // there.
    {"ALineThatAFailedWriteLeftBesideTheOnlineList",
     [](GameRun& run, TestBackend& backend, PowerCuts& cuts) {
         run.SignIn();
         // The sync fails once the line is beside the lists.
         const auto failure = std::make_shared<TestServer::Gate>();
         backend.SetTamper([failure](TestServer::Reply& reply) {
             reply.status = 500;
             reply.gate = failure;
         });
         const size_t requests = backend.Server().Requests().size();
         ASSERT_TRUE(GameRun::EarnUrgently(4));
         GameRun::StepUntilRequested(backend, requests);
         ASSERT_TRUE(GameRun::Earn(16));
         Engine::FrameLoop::Step(EngineHarness::FRAME);
         cuts.Refuse(std::pair(FileOperation::Open, "OnlineCache.list.new"));
         failure->Open();
         run.Settle();
         // The batch of 16 is flushed when it is old enough.
         run.engine->Step(LocalGameHandler::SEND_EVENTS_PASSIVE_INTERVAL + 1);
         run.Settle();
         cuts.Refuse(std::nullopt);
         ASSERT_FALSE(run.handler->IsOnline());
         ASSERT_THAT(GameRun::ReadBeside("OnlineCache.list"), Optional(Not(IsEmpty())));
         ASSERT_THAT(GameRun::Read("OfflineCache.list"), Optional(IsEmpty()));
         backend.SetTamper({});
     }},
    // The backend applies a list whose answer is lost, and the sign-in sends it again with a line played since, under
    // the same name: a cut after it has stored what it sends, before it goes, leaves the backend with the first line
    // alone.
    {"AListSentAgainAfterALostAnswer",
     [](GameRun& run, TestBackend& backend, PowerCuts&) {
         run.SignIn();
         backend.SetTamper([](TestServer::Reply& reply) { reply.status = 500; });
         ASSERT_TRUE(GameRun::EarnUrgently(4));
         run.Settle();
         ASSERT_FALSE(run.handler->IsOnline());
         backend.SetTamper({});
         // Committed offline, so that a restart shows it whatever the cut.
         ASSERT_TRUE(GameRun::EarnUrgently(16));
         run.Settle();
         run.SignIn();
         ASSERT_TRUE(run.handler->IsOnline());
         ASSERT_EQ(GameRun::Earned(), 21);
     }},
    // Offline commits, the one of a restart among them, of lines that the run that signed in encrypted for the
    // backend, which then hands out a new key and reads lines by that alone: it skips them as damaged ones, so where a
    // commit has taken them into the model, only the offline save's own copies can bring them to it.
    {.name = "OfflineCommitsOfLinesThatTheBackendSkips",
     .play =
         [](GameRun& run, TestBackend&, PowerCuts&) {
             run.SignIn();
             ASSERT_TRUE(run.handler->IsOnline());
             // They never reach it.
             BackendSettings::Current().hostPath = "https://127.0.0.1:1";
             ASSERT_TRUE(GameRun::EarnUrgently(4));
             run.Settle();
             ASSERT_FALSE(run.handler->IsOnline());
             ASSERT_TRUE(GameRun::EarnUrgently(16));
             run.Settle();
             // Committed by the start of the next run.
             ASSERT_TRUE(GameRun::Earn(64));
             run.Settle();
         },
     .playAfterARestart =
         [](GameRun&, TestBackend& backend, PowerCuts&) {
             ASSERT_EQ(GameRun::Earned(), 85);
             ASSERT_TRUE(GameRun::EarnUrgently(256));
             // For the sign-in after each cut.
             backend.ChangeEventsKey();
             backend.ReadLinesByTheNewestKeyAlone(true);
         },
     .isSkipping = true},
};

INSTANTIATE_TEST_SUITE_P(, PowerCutTest,
                         Values(Cut{PLAYS[0], Disk::Kept::Nothing}, Cut{PLAYS[0], Disk::Kept::HalfALine},
                                Cut{PLAYS[1], Disk::Kept::Nothing}, Cut{PLAYS[1], Disk::Kept::HalfALine},
                                Cut{PLAYS[2], Disk::Kept::Nothing}, Cut{PLAYS[3], Disk::Kept::Nothing},
                                Cut{PLAYS[4], Disk::Kept::Nothing}, Cut{PLAYS[4], Disk::Kept::HalfALine}),
                         [](const auto& test) {
                             return std::string(test.param.play.name) +
                                    (test.param.kept == Disk::Kept::HalfALine ? "KeepingHalfALine" : "");
                         });

}  // namespace
