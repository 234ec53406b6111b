/*
 * Drives the analytics aggregators with game messages and simulated time, and compares the events
 * they send as lines of text. The fixture sets up the messenger and the engine events first, then
 * records each event just before the center sends it. A test starts an aggregator, sends messages,
 * runs the engine and takes the recorded lines, which also empties the record for the next step.
 */
#include <gmock/gmock.h>

#include "game/analytics/aggregators/AuthAnalyticsAggregator.h"
#include "game/analytics/aggregators/BattleAnalyticsAggregators.h"
#include "game/meta/auth/AuthManager.h"
#include "game/meta/auth/FirebaseAuth.h"
#include "generic/events/EngineEventHandler.h"
#include "infrastructure/analytics/AnalyticsCenter.h"
#include "interop/model/GameModel.h"
#include "runtime/core/Text.h"
#include "support/core/LogCapture.h"
#include "support/engine/EngineHarness.h"

namespace {

using namespace Game;
using namespace GameMeta;
using namespace Infrastructure;
using Corvantis::Messenger;
using GameUI::AttemptClickToActiveSpellMessage;
using testing::ElementsAre;
using testing::IsEmpty;

class Aggregators : public testing::Test {
protected:
    Aggregators() {
        Messenger::Initialize(std::make_shared<Corvantis::MessengerHub>());
        Generic::EngineEventHandler::Initialize();
        _center.BeforeSend.Add([this](const AnalyticsEventArgs& args) {
            std::string& line = _sent.emplace_back(args.id);
            // Parameters keep the order in which the aggregator gave them, so the expected lines
            // depend on that order too.
            for (const auto& [name, value] : args.parameters) line += " " + name + "=" + ToText(value);
        });
    }

    // The aggregator gets its center before it is initialized; the tests send their messages after
    // both steps.
    void Start(AnalyticsAggregator& aggregator) {
        aggregator.Construct(_center);
        aggregator.Initialize();
    }

    /// In frames whose times add up exactly.
    void Run(float seconds) { _engine.Run(seconds, 0.125f); }
    std::vector<std::string> TakeSent() { return std::exchange(_sent, {}); }

private:
    LogCapture _log;
    EngineHarness _engine;
    AnalyticsCenter _center{{}};
    std::vector<std::string> _sent;
};

TEST_F(Aggregators, EveryKindOfSignInEndsItsWaitingSeries) {
    AuthAnalyticsAggregator auth;
    Start(auth);
    int now = 0;
    for (AuthManager::SignInEvent* result : AuthManager::SignInEvents()) {
        Messenger::Send(SignInStartMessage{.silent = true});
        // Twelve seconds pass the waiting marks at 5 and 10 but not the one at 15.
        Run(12);
        result->ImmediatelyInvoke({.firebaseToken = "token", .analyticsUserId = "ann"});
        // Six more seconds would reach the mark at 15 if the series had not ended with the
        // sign-in.
        Run(6);
        EXPECT_THAT(TakeSent(),
                    ElementsAre(Text::Format("SignInStart Time={0} IsSilent=True IsAnon=False", now),
                                "SignInWaiting Duration=5", "SignInWaiting Duration=10",
                                "SignInEnd Duration=12 IsSilent=True IsAnon=False Success=True IsIgnoreServer=True"));
        // Each round lasts 12 + 6 = 18 seconds, and the engine's clock is not reset between
        // rounds.
        now += 18;
    }
}

TEST_F(Aggregators, ASecondStartRestartsTheSeriesAndDisposalStopsBoth) {
    AuthAnalyticsAggregator auth;
    Start(auth);
    Messenger::Send(StartCheckConnectionMessage());
    Run(3);
    Messenger::Send(StartCheckConnectionMessage());
    // The second start came at 3, so the waiting event falls at 8 and the end at 9 reports 9 - 3 =
    // 6. Had the first series gone on, there would be another waiting event at 5.
    Run(6);
    Messenger::Send(EndCheckConnectionMessage(false));
    Run(6);
    EXPECT_THAT(TakeSent(),
                ElementsAre("StartCheckConnection Time=0", "StartCheckConnection Time=3",
                            "CheckConnectionWaiting Duration=5", "EndCheckConnection Success=False Duration=6"));

    Messenger::Send(StartCheckConnectionMessage());
    Messenger::Send(SignInStartMessage());
    // Drops the two start events, so that what follows shows only what happens after disposal.
    TakeSent();
    auth.Dispose();
    // Long enough for both series to reach their first mark at 5 seconds.
    Run(6);
    AuthManager::ANON_SIGN_IN_EVENT().ImmediatelyInvoke({});
    FirebaseAuth::InitializeEndEvent().Invoke(nullptr);
    EXPECT_THAT(TakeSent(), IsEmpty());
}

TEST_F(Aggregators, OneForBattlesWaitsForTheModelUnlessDisposedFirst) {
    PlayerSpellAnalyticsAggregator patient, disposed;
    Start(patient);
    Start(disposed);
    Run(1);
    Messenger::Send(AttemptClickToActiveSpellMessage{.isChanged = true});
    // Without a game model neither aggregator reports the click.
    EXPECT_THAT(TakeSent(), IsEmpty());

    disposed.Dispose();
    GameModelHandler::SetupModel(std::make_shared<Ostrevan::GameModel>());
    Run(1);
    Messenger::Send(AttemptClickToActiveSpellMessage{.isChanged = true});
    // A single line proves that the disposed aggregator stayed silent, as both get the same
    // message.
    EXPECT_THAT(TakeSent(), ElementsAre("ChangeCharacterAttempt IsCharacterChanged=True IsSpellCasted=False"));
}

TEST_F(Aggregators, FruitlessPressesCountOnlySomeTimeAfterTheLastReport) {
    GameModelHandler::SetupModel(std::make_shared<Ostrevan::GameModel>());
    PlayerSpellAnalyticsAggregator spells;
    Start(spells);

    // The wait counts from the last report and not from the last press. After the report at 9.25 a
    // fruitless press at 9.375 is dropped, while the one at 9.5, a quarter of a second after that
    // report, counts. A cast is reported even 0.125 seconds after another report. The first report
    // has no interval; the next one comes 7.25 seconds later and so falls in 5-10.
    const struct {
        float after;
        bool isCast;
        const char* parameters;
    } presses[] = {
        {1, false, nullptr},
        {1, true, "IsCharacterChanged=False IsSpellCasted=True"},
        {7.25f, false, "ExecutionInterval=5-10 IsCharacterChanged=False IsSpellCasted=False"},
        {0.125f, false, nullptr},
        {0.125f, false, "ExecutionInterval=0-5 IsCharacterChanged=False IsSpellCasted=False"},
        {0.125f, true, "ExecutionInterval=0-5 IsCharacterChanged=False IsSpellCasted=True"},
    };
    for (const auto& press : presses) {
        Run(press.after);
        Messenger::Send(AttemptClickToActiveSpellMessage{.isSpellCasted = press.isCast});
        std::vector<std::string> expected;
        if (press.parameters) expected.push_back(std::string("ChangeCharacterAttempt ") + press.parameters);
        // The distance from the start of the array is the index of the press that failed.
        EXPECT_EQ(TakeSent(), expected) << "press " << &press - presses;
    }
}

}  // namespace
