/*
 * Checks how the game service starts, ends and refuses runs, and how it keeps its mode, the active
 * run in the model and the state of the game flow in step. The flow is replaced by one that queues
 * each requested state, so a test can look at the service both before and after a change takes
 * effect. A call such as Play() or Stop() makes the request, and Settle() then delivers it to the
 * subscribers. The last tests read levels without the flow: their progress, rewards and resources.
 */
#include <deque>

#include "ClientFixture.h"
#include "game/battle/interactions/InteractionActions.h"
#include "game/client/GameService.h"
#include "game/config/levels/InteractionObjectGeneratorConfig.h"
#include "game/config/levels/LevelConfig.h"
#include "game/config/meta/LevelSettingsConfig.h"
#include "interop/events/LocationLevelEvents.h"

using namespace Game;
using namespace GameLogic;
using Corvantis::ServiceLocator;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

/// Changes state only when told to settle, as a machine does whose states take time to leave.
class QueuedFlow final : public IGameFlow {
public:
    [[nodiscard]] GameStates CurrentState() const override { return _state; }
    Subscription SubscribeStateChanged(StateChanged handler) override { return _changed.Subscribe(std::move(handler)); }

    void GoToCore(CorePayload payload) override {
        // Recorded at the request and not at the change, so a refused Play() shows as a level that
        // is still null.
        level = payload.settings.levelToLoad;
        _queue.push_back(GameStates::Core);
    }
    void GoToMainMenu() override { _queue.push_back(GameStates::MainMenu); }

    // The new state is stored before the handlers run, and they get the old and the new one. An
    // entry leaves the queue only after its handlers return, so a state that a handler requests
    // meanwhile is delivered by the same loop.
    void Settle() {
        for (; !_queue.empty(); _queue.pop_front())
            _changed.Invoke(std::exchange(_state, _queue.front()), _queue.front());
    }

    const LevelConfig* level = nullptr;

private:
    GameStates _state = GameStates::MainMenu;
    std::deque<GameStates> _queue;
    Event<GameStates, GameStates> _changed;
};

class GameServiceTest : public ClientFixture {
protected:
    static const std::optional<Ostrevan::ActiveLevel>& CurrentRun() {
        return Model().LocationLevelsGameModel.ActiveLevel;
    }

    void PassLevels(int count) {
        ChangeModel([=](auto& model) { model.LocationLevelsGameModel.PassedLevelsCount = count; });
    }

    std::vector<GameMode> modes;
    // Declared before service, so that this flow is registered by the time the service is fetched.
    QueuedFlow& flow = static_cast<QueuedFlow&>(ServiceLocator<IGameFlow>::Create<QueuedFlow>());
    GameService& service = Get<GameService>();
    // Declared after modes, which it writes to, so it is destroyed first.
    Subscription listener = service.ModeChanged.Subscribe([this](GameMode mode) { modes.push_back(mode); });
};

}  // namespace

TEST_F(GameServiceTest, PlaysALevelUntilTheReturnToTheMenu) {
    PassLevels(1);
    ASSERT_TRUE(service.Play(service[1]));
    flow.Settle();
    EXPECT_EQ(flow.level->Name(), "Second");
    EXPECT_EQ(service.Activated(), &service[1]);
    EXPECT_EQ(service.Selected(), &service[1]);

    // Moves from Core to Core. The mode list below has a single Core entry, so this step announces
    // no new mode.
    service.Play({.levelToLoad = flow.level->levelData.nextLevelStep}, {});
    flow.Settle();
    EXPECT_TRUE(CurrentRun()) << "the next step belongs to the same run";

    service.Stop();
    flow.Settle();
    EXPECT_EQ(service.Activated(), nullptr);
    EXPECT_EQ(Model().StatisticGameModel.LoseCount, 1);
    EXPECT_THAT(modes, ElementsAre(GameMode::Core, GameMode::None));
    EXPECT_THAT(log.Errors(), ElementsAre());
}

TEST_F(GameServiceTest, RefusesALockedLevel) {
    EXPECT_FALSE(service.Play(service[1]));
    EXPECT_FALSE(CurrentRun());
    EXPECT_EQ(flow.level, nullptr);
    EXPECT_THAT(log.Errors(), ElementsAre(HasSubstr("Can't play selected level")));
}

TEST_F(GameServiceTest, EndsARunThatWasLeftOpen) {
    service.Play(service[0]);
    // The first run is still open here. It is closed as a loss and logged as an error, and the new
    // one starts all the same.
    EXPECT_TRUE(service.Play(service[0]));
    EXPECT_EQ(Model().StatisticGameModel.LoseCount, 1);
    EXPECT_THAT(log.Errors(), ElementsAre(HasSubstr("Already has an active game! (selected level: First")));

    ChangeModel([](auto& model) { model.LocationLevelsGameModel.ActiveLevel->ActiveLevelIndex = 7; });
    EXPECT_EQ(service.Activated(), nullptr);
    EXPECT_TRUE(service.Play(service[0])) << "a run of a level that is gone must not block the game";
}

TEST_F(GameServiceTest, ALevelStartedFromADemoSurvivesLeavingIt) {
    ASSERT_TRUE(service.PlayDemo({}, {}));
    flow.Settle();
    // Leaving the demo passes through None on the way to Core, as the mode list below shows. A
    // return to the menu normally ends the run, but this one belongs to the demo and must leave
    // the new run open.
    ASSERT_TRUE(service.Play(service[0]));
    flow.Settle();
    EXPECT_TRUE(CurrentRun());
    EXPECT_THAT(modes, ElementsAre(GameMode::Demo, GameMode::None, GameMode::Core));

    EXPECT_FALSE(service.PlayDemo({}, {}));
    EXPECT_FALSE(service.IsDemo());
    // Does nothing while a real level is played, so the mode is still Core after the flow settles.
    service.TryStopDemo();
    flow.Settle();
    EXPECT_EQ(service.Mode(), GameMode::Core);

    service.Stop();
    flow.Settle();
    EXPECT_FALSE(CurrentRun()) << "only that one return spares the run";
}

TEST_F(GameServiceTest, StoppingADemoClearsTheFlag) {
    service.PlayDemo({}, {});
    flow.Settle();
    // No Settle() follows, so the flag has to be cleared by the call itself and not by the later
    // change of state.
    service.Stop();
    EXPECT_FALSE(service.IsDemo());
}

TEST_F(GameServiceTest, OnlyTheFirstLaunchGoesStraightIntoBattle) {
    // Does more than read: it also opens the run in the model, which the event below has to end
    // before the second call.
    const std::optional<CorePayload> payload = service.TryGetFirstPayload();
    ASSERT_TRUE(payload);
    EXPECT_EQ(payload->settings.levelToLoad->Name(), "First");
    EXPECT_TRUE(CurrentRun());

    GameMeta::GameModelHandler::SendEvent(Ostrevan::EndActiveLevelEvent());
    EXPECT_FALSE(service.TryGetFirstPayload());
    EXPECT_FALSE(CurrentRun());
}

TEST_F(GameServiceTest, LevelsFollowTheProgress) {
    const auto coins = [&](int count) {
        return LevelClientModel::RewardCount{&sample.Get<GameMeta::RewardConfig>("CoinReward"), count};
    };
    // With no progress, index 0 already counts as passed and is the last one reached, while index
    // 1 does not count.
    EXPECT_TRUE(service[0].IsPassed() && service[0].IsLast());
    EXPECT_FALSE(service[1].IsPassed());
    EXPECT_THAT(service[0].CollectRewards(), ElementsAre(coins(25))) << "without the one of an unlisted type";

    PassLevels(2);
    // Once the progress has moved on, the same level lists 5 coins instead of 25.
    EXPECT_THAT(service[0].CollectRewards(), ElementsAre(coins(5)));
    EXPECT_EQ(service.Last(), &service[1]);
}

TEST_F(GameServiceTest, ALevelListsEachResourceThatItsObjectsGiveOnce) {
    const auto* ore = &sample.Get<GameMeta::ResourceConfig>("Ore");
    const auto pickUp = std::make_shared<InteractionActions::PickUpResources>();
    pickUp->resource = {ore, 1};
    InteractionObjectConfig object;
    // The null entry must be skipped, and the action that appears twice must give one resource.
    object.interaction.interactionActions = {nullptr, pickUp, pickUp};
    InteractionObjectGeneratorConfig generator;
    generator.interactionObjects = {{.objectConfig = &object}};
    LevelConfig level;
    level.levelData.interactionObjectGeneratorConfig = &generator;
    // The list keeps the address of a local, as do the generator and the level above, so these
    // objects must live until the last check.
    ServiceLocator<GameMeta::LevelSettingsConfig>::Create().levelList.idToConfig.Add(1, &level);

    // Index 0 finds the level under id 1. The service was fetched before this list was put in
    // place, and its own level 0 still shows no resources.
    EXPECT_EQ(LevelClientModel(0).CollectResources(), OrderedSet<const GameMeta::ResourceConfig*>{ore});
    EXPECT_TRUE(service[0].CollectResources().IsEmpty());
}
