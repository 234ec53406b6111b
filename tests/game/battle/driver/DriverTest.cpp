/*
 * Starts, ticks, pauses, restarts and ends battles through one GameInitializer component and
 * checks what the world does meanwhile. The fixture registers the driver types before it adds that
 * component; a test then asks for a battle with some settings and steps the engine a few frames
 * before it looks at GameWorld::Instance(). The world, its services and its events are reached
 * through global instances, so a battle that ends has to clear them.
 */
#include <gmock/gmock.h>

#include "corvantis/world/ArchetypesState.h"
#include "game/battle/characters/IMobSpawner.h"
#include "game/battle/driver/GameInitializer.h"
#include "game/battle/driver/GameRuntime.h"
#include "game/battle/driver/RegisterTypes.h"
#include "game/battle/squad/PlayerExperienceStatePart.h"
#include "game/battle/squad/PlayerStatePart.h"
#include "game/battle/time/TimeStatePart.h"
#include "game/config/levels/LocationTile.h"
#include "generic/events/EngineEventHandler.h"
#include "support/battle/ArrangedLevel.h"
#include "support/battle/BattleHarness.h"
#include "support/core/LogCapture.h"

using namespace Corvantis;
using namespace Engine;
using namespace GameLogic;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

namespace {

constexpr std::string_view SUB_SCENE = "EmptySubScene";

struct Driver : testing::Test, BattleHarness {
    LogCapture log;
    Handle<GameInitializer> initializer;
    GameWorldSettings bare;

    Driver() {
        RegisterBattleDriverTypes();
        bare.levelToLoad = &ArrangedLevel().Write(engine);
        Generic::EngineEventHandler::Initialize();
        initializer = SceneObject::Create().AddComponent<GameInitializer>();
    }
    // An error logged anywhere in a test fails it here, so a test that provokes one has to clear
    // the log first.
    ~Driver() override { EXPECT_THAT(log.Errors(), IsEmpty()); }

    /// Leaves it with no time owed.
    GameWorld& Load(const GameWorldSettings& settings) {
        initializer->RestartGame(settings);
        // Frames of zero length let the start go through without adding simulation time, so tick
        // counts in a test begin from a known point.
        engine.StepFrames(5, 0);
        return Require(GameWorld::Instance());
    }

    void ExpectNothingLeft() {
        engine.StepFrames(5);
        EXPECT_EQ(World::Instance(), nullptr);
        EXPECT_EQ(GameWorld::Instance(), nullptr);
        EXPECT_FALSE(ServiceLocator<ISquad>::HasInstance() || ServiceLocator<IMobSpawner>::HasInstance());
        EXPECT_EQ(ArchetypesStateExt::GetArchetype<Character>(), nullptr);
        EXPECT_FALSE(World::LateGameUpdateEvent().HasHandlers());
        EXPECT_FALSE(Scenes::IsLoaded(SUB_SCENE));
        EXPECT_THAT(Scenes::FindComponents<LocationTile>(true), IsEmpty());
    }
};

TEST_F(Driver, SpendsFrameTimeInWholeTicksAndOneUpdate) {
    const GameWorld& world = Load(bare);
    engine.Step();
    EXPECT_EQ(world.Tick(), 0);
    engine.Step();
    EXPECT_EQ(world.Tick(), 1);

    engine.Step(0.2f);
    // Tick() counts updates while Time() counts the ticks spent: the long frame spends 6 ticks in
    // one update, so Tick() goes from 1 to 2 and Time() from 1 to 7 ticks.
    EXPECT_EQ(world.Tick(), 2);
    EXPECT_FLOAT_EQ(world.Time(), 7 * TICK);
    EXPECT_THAT(log.Messages(LogLevel::Warning), ElementsAre(HasSubstr("6 ticks was processed in this frame.")));

    initializer->gameSpeed = 0.5f;
    const GameWorld& slow = Load(bare);
    engine.Step(0.04f);
    EXPECT_FLOAT_EQ(slow.Time(), 0.02f);
}

TEST_F(Driver, EveryPauseNeedsItsReleaseAndADelayedOneRunsOutWhilePaused) {
    const GameWorld& world = Load(bare);
    GameRuntime& runtime = Part<GameRuntime>();
    runtime.PauseSimulation();
    runtime.PauseSimulation();
    // Two pauses and one release leave one pause standing, so the next second of frames must not
    // tick.
    runtime.ResumeSimulation();
    engine.Run(1);
    runtime.StartSimulationResuming();
    engine.Run(0.45f);
    EXPECT_EQ(world.Tick(), 0);
    engine.Run(0.2f);
    // A world time of about 0.1 after 0.65 s puts the delayed release at roughly 0.55 s.
    EXPECT_NEAR(world.Time(), 0.1f, 0.05f);
}

TEST_F(Driver, ABattleStartsAsItIsMadeAndStandsSoWhileAPauseHoldsItsFirstTick) {
    GameRuntime& runtime = Part<GameRuntime>();
    runtime.PauseSimulation();
    initializer->RestartGame(bare);
    // These frames carry time, unlike those in Load, so a tick count of 0 is the work of the
    // pause.
    engine.StepFrames(5);
    const GameWorld& world = Require(GameWorld::Instance());
    EXPECT_TRUE(world.IsStarted() && runtime.HasBattle());
    EXPECT_EQ(world.Tick(), 0);
    runtime.ResumeSimulation();
    engine.StepFrames(2);
    EXPECT_GT(world.Tick(), 0);
}

TEST_F(Driver, AStartUnderWayTakesTheNewestSettingsAndKeepsItsCallback) {
    std::vector<int> called;
    initializer->RestartGame({}, [&] {
        called.push_back(1);
        EXPECT_TRUE(GameWorld::Instance()->IsInitialized() && !GameWorld::Instance()->IsStarted());
    });
    initializer->EndGame();
    initializer->RestartGame(bare, [&] { called.push_back(2); });
    engine.StepFrames(5);
    // The second request replaces the settings of the first, but its callback is dropped.
    EXPECT_THAT(called, ElementsAre(1));
    EXPECT_EQ(GameWorld::Instance()->GameSettings(), bare);
}

TEST_F(Driver, EndingAtAnyFrameLeavesNothing) {
    for (int trial = 0; trial < 8; ++trial) {
        SCOPED_TRACE(trial);
        // Odd trials restart over a running battle and even ones start from nothing, each after 0
        // to 3 frames: trial 5 loads a battle first and ends the new one after 2 frames.
        if (trial % 2 == 1) Load(bare);
        initializer->RestartGame({});
        engine.StepFrames(trial / 2);
        initializer->EndGame();
        ExpectNothingLeft();
        EXPECT_EQ(initializer->CurrentState(), GameSceneState::Unloaded);
    }
    Load({});
    Destroy(initializer->GetSceneObject());
    ExpectNothingLeft();
}

TEST_F(Driver, ListenersInsideATickMayEndAndRestart) {
    int ends = 0;
    const auto counting = World::OnGameEndEvent().Subscribe([&] { ++ends; });

    Subscription listener = PlayerExperienceStatePart::PlayerLevelUpEvent().Subscribe([&] {
        // Disposed before the restart, or a level-up in the new battle would end that one too.
        listener.Dispose();
        initializer->EndGame();
        initializer->RestartGame(bare);
    });
    Load({});
    engine.Run(0.5f);
    EXPECT_EQ(ends, 1);
    ASSERT_NE(GameWorld::Instance(), nullptr);
    EXPECT_GT(GameWorld::Instance()->Tick(), 5);

    // With its scene gone there is no unload to wait for, and the tick must still run to its end.
    Scenes::Unload(*Scenes::Find(SUB_SCENE));
    listener = TimeStatePart::TimeChangedEvent().Subscribe([&](float) { initializer->EndGame(); });
    ExpectNothingLeft();
    EXPECT_EQ(ends, 2);
}

TEST_F(Driver, WhatAnUpdateDefersRunsAfterItInOrder) {
    const GameWorld& world = Load(bare);
    std::vector<int> ran;
    Subscription listener = TimeStatePart::TimeChangedEvent().Subscribe([&](float) {
        listener.Dispose();
        Part<GameRuntime>().RunOutsideUpdate([&] { ran.push_back(1); });
        Part<GameRuntime>().RunOutsideUpdate([&] { ran.push_back(2); });
        // Still empty inside the listener, which shows that the two calls were queued and not run
        // at once.
        EXPECT_THAT(ran, IsEmpty());
    });
    engine.StepFrames(3);
    ASSERT_GT(world.Tick(), 0);
    EXPECT_THAT(ran, ElementsAre(1, 2));
}

TEST_F(Driver, ABattleThatCannotBeMadeDoesNotBlockTheNext) {
    const LevelConfig withoutWaves;
    initializer->RestartGame({.levelToLoad = &withoutWaves});
    ExpectNothingLeft();
    EXPECT_EQ(log.Errors().size(), 1);
    // The one expected error is taken out, since the fixture's destructor accepts none.
    log.Clear();
    EXPECT_TRUE(Load(bare).IsInitialized());
}

}  // namespace
