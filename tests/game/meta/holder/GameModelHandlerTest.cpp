/*
 * Checks how the one current model is replaced, changed by events and announced to subscribers. An
 * installation is only noted when it happens, and a later frame calls the subscribers, so the
 * tests drive the frames by hand through `Frame`. One test installs from a second thread and uses
 * two latches to fix the order of the steps.
 */
#include <latch>
#include <thread>

#include <gmock/gmock.h>

#include "game/meta/holder/GameModelHandler.h"
#include "generic/events/EngineEventHandler.h"
#include "interop/events/InventoryEvents.h"
#include "support/holder/RecordedEvents.h"
#include "support/rules/SampleRules.h"

using namespace GameMeta::GameModelHandler;
using namespace Ostrevan;

namespace {

struct GameModelHandlerTest : testing::Test {
    // `NewModel` creates from the current rules, so these must be initialized before a test asks
    // for a model.
    GameModelHandlerTest() { SampleRules().Build()->Initialize(); }

    static std::shared_ptr<GameModel> NewModel() {
        return std::make_shared<GameModel>(GameModelConfig::Current()->Create());
    }
    static bool Change(int coins) {
        return SendEvent(ChangeResourceEvent(SampleRules::COINS, coins, EventPriority::Passive));
    }
    static void Frame() { Generic::EngineEventHandler::UpdateEvent().ImmediatelyInvoke(); }
};

TEST_F(GameModelHandlerTest, OnlyAcceptedEventsChangeTheModelAndAreQueued) {
    const RecordedEvents queue;
    EXPECT_FALSE(Change(5)) << "no model yet";

    SetupModel(NewModel());
    // The model starts with 100 coins: the first event leaves 40, and the second, which would
    // leave -20, is refused.
    EXPECT_TRUE(Change(-60));
    EXPECT_FALSE(Change(-60));

    // A reward that no rules could give is refused, as its replay after a restart would be.
    EXPECT_FALSE(SendEvent(
        ChangeResourcesEvent(SharedArray<ResourceChange>::Of({{SampleRules::COINS, 5}}), -5, EventPriority::Passive)));

    EXPECT_EQ(RequireGameModel().InventoryGameModel.ReadResource(SampleRules::COINS).Count, 40);
    EXPECT_EQ(queue.all.size(), 1u);
}

TEST_F(GameModelHandlerTest, InstallationsAreAnnouncedOncePerFrameAndAtOnceToLateSubscribers) {
    int early = 0;
    int late = 0;
    const Subscription first = SubscribeSetupEvent([&] { ++early; });
    Frame();
    SetupModel(NewModel());
    const auto model = NewModel();
    SetupModel(model);
    // Two installations lie between the frames, yet nobody is called before the next frame, and
    // then once for both.
    EXPECT_EQ(early, 0);
    Frame();
    EXPECT_EQ(early, 1);

    Subscription second = SubscribeSetupEvent([&] { ++late; });
    SetupModel(model);
    Frame();
    EXPECT_EQ(std::pair(early, late), std::pair(1, 1)) << "the same model is no installation";

    second.Dispose();
    SetupModel(NewModel());
    Frame();
    EXPECT_EQ(std::pair(early, late), std::pair(2, 1));
}

TEST_F(GameModelHandlerTest, ResourceCallbacksOutliveEveryReplacementOfTheModel) {
    int calls = 0;
    const Subscription subscription = SubscribeResourceListUpdatedCallback([&] { ++calls; });
    for (int round = 1; round <= 3; ++round) {
        SetupModel(NewModel());
        Change(1);
        Change(2);
        Frame();
        Frame();
        // An installation, two changes and two frames make one call a round, though the
        // subscription is older than all three models.
        EXPECT_EQ(calls, round);
    }
}

TEST_F(GameModelHandlerTest, WhoSubscribesDuringAnotherThreadsInstallationIsCalledByTheNextFrame) {
    std::latch isInstalling(1);
    std::latch mayFinish(1);
    // The old model dies inside the installation, which lets the test hold it there.
    SetupModel({new GameModel(*NewModel()), [&](const GameModel* model) {
                    delete model;
                    // Tells the test that the installation has come this far, then holds the
                    // installing thread until the test lets it go on.
                    isInstalling.count_down();
                    mayFinish.wait();
                }});
    // Uses up the announcement of the first model, so that a call seen later can only come from
    // the second.
    Frame();
    std::jthread installer(SetupModel, NewModel());
    isInstalling.wait();

    int calls = 0;
    const Subscription subscription = SubscribeSetupEvent([&] { ++calls; });
    // This frame must return while the installation is still held, since the latch that frees it
    // is opened only afterwards.
    Frame();
    EXPECT_EQ(calls, 0);
    mayFinish.count_down();
    // Once joined, the installation is complete, so the next frame has to announce it.
    installer.join();

    Frame();
    EXPECT_EQ(calls, 1);
    SetupModel(NewModel());
    Frame();
    EXPECT_EQ(calls, 2);
}

}  // namespace
