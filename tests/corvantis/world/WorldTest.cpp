/*
 * Follows a world through building, starting, updating and ending, and checks values tied to its
 * tick. Parts and systems write each phase they go through into one shared text, which a test
 * takes and empties to compare with the expected order. World events and services are static, so
 * much of the checking concerns what one world leaves to the next.
 */
#include <gmock/gmock.h>

#include "corvantis/world/OneShotValue.h"
#include "corvantis/world/OptionalValue.h"
#include "corvantis/world/World.h"
#include "corvantis/world/WorldStatePart.h"
#include "corvantis/world/WorldSystemGroup.h"

using namespace Corvantis;

namespace {

void Note(const std::string& entry) {
    Static<std::string>() += entry + ' ';
}

std::string TakeNotes() {
    // Leaves an empty text behind, so each check sees only what was noted since the one before.
    return std::exchange(Static<std::string>(), {});
}

/// Notes each phase, with a "+" where the element is registered at that moment.
template <class Self, class Base, char NAME>
struct Noted : Base {
    void Initialize() override { NotePhase("init"); }
    void LateInitialize() override { NotePhase("late"); }
    void OnGameStart() override { NotePhase("start"); }
    void DeInitialize() override { NotePhase("end"); }

    void NotePhase(const char* phase) {
        Note(fmt::format("{}{}{}", phase, NAME, this->template GetService<Self>() == this ? "+" : ""));
    }
};

// Each letter makes a separate type, so two systems of this kind do not compete for one service
// slot.
template <char NAME>
struct System : Noted<System<NAME>, WorldSystem, NAME> {
    Action onUpdate;

    void Update(float) override {
        this->NotePhase("update");
        // Takes the action out before calling it, so that it runs in one update only.
        std::exchange(onUpdate, {}).TryInvoke();
    }
};

struct Nested : Noted<Nested, WorldStatePart, 'Q'> {};

struct Parent : Noted<Parent, WorldStatePart, 'P'> {
    void AddStateParts() override { AddStatePart<Nested>(); }
};

struct Group : Noted<Group, WorldSystemGroup, 'G'> {
    void Initialize() override {
        // Notes the group before adding its system, which puts G ahead of 1 in the notes.
        Noted::Initialize();
        AddSystem<System<'1'>>();
    }
};

struct FullWorld : World {
    void AddStateParts() override { AddStatePart<Parent>(); }
    void AddSystems() override {
        AddSystemGroup<Group>();
        AddSystem<System<'2'>>();
    }
};

struct EmptyWorld : World {};

}  // namespace

TEST(World, RunsEveryPhaseInTheOrderOfAddingAndSoDoesTheNextWorld) {
    // Added once, outside the loop, yet expected in both rounds: ending a world does not drop
    // these handlers.
    World::OnGameStartEvent().Add([] { Note("STARTED"); });
    World::OnBeforeGameEndEvent().Add([] { Note("ENDING"); });
    World::OnGameEndEvent().Add([] { Note(World::Instance() ? "ENDED" : "ENDED without a world"); });

    for (int round = 0; round < 2; ++round) {
        FullWorld world;
        world.Initialize();
        // No plus after init: services are registered only once all elements are initialized,
        // parts before systems. At the end they are taken back before the elements are told, so
        // the plus is missing there too.
        EXPECT_EQ(TakeNotes(), "initP initQ initG init1 init2 lateP+ lateQ+ lateG+ late1+ late2+ ");
        EXPECT_TRUE(world.IsInitialized() && !world.IsStarted());

        world.Update(0.5f);
        EXPECT_EQ(TakeNotes(), "startP+ startQ+ startG+ start1+ start2+ STARTED update1+ update2+ ");
        world.Update(0.25f);
        EXPECT_EQ(TakeNotes(), "update1+ update2+ ");
        EXPECT_EQ(world.Tick(), 2u);
        EXPECT_EQ(world.Time(), 0.75f);

        world.DeInitialize();
        // The world itself is still the current instance when its end event is raised, and is
        // cleared after it.
        EXPECT_EQ(TakeNotes(), "ENDING endP endQ endG end1 end2 ENDED ");
        EXPECT_EQ(World::Instance(), nullptr);
    }
}

TEST(World, AStartAheadOfTheFirstUpdateRunsNoTickAndTheUpdateStartsNothingAgain) {
    const Subscription started = World::OnGameStartEvent().Subscribe([] { Note("STARTED"); });
    FullWorld world;
    world.Initialize();
    TakeNotes();

    world.Start();
    // Starting again does nothing, and neither start moves the tick.
    world.Start();
    EXPECT_EQ(TakeNotes(), "startP+ startQ+ startG+ start1+ start2+ STARTED ");
    EXPECT_TRUE(world.IsStarted());
    EXPECT_EQ(world.Tick(), 0u);
    world.Update(0.5f);
    EXPECT_EQ(TakeNotes(), "update1+ update2+ ");
    EXPECT_EQ(world.Time(), 0.5f);
}

TEST(World, ASystemAddedDuringAnUpdateRunsInIt) {
    EmptyWorld world;
    // The new system is initialized at once and updated in the same pass, but gets no start of its
    // own. The list of systems must allow being extended while it is walked.
    world.AddSystem<System<'1'>>().onUpdate = [&] { world.AddSystem<System<'2'>>(); };
    world.Update(0);
    EXPECT_EQ(TakeNotes(), "init1 start1+ update1+ init2 update2+ ");
}

TEST(World, LateEventsFollowUpdatesAndOneTimeHandlersRunOnce) {
    EmptyWorld world;
    World::LateGameUpdateEvent().Add([] { Note("late"); });
    World::LateExecuteOnceEvent().Add([] {
        Note("once");
        // Added while the one-time handlers are running, so it has to wait for the next round.
        World::LateExecuteOnceEvent().Add([] { Note("next"); });
    });

    // No update has come before, so this call raises nothing. Likewise, the second of two late
    // updates in a row stays silent.
    world.LateUpdate();
    for (const char* expected : {"late once ", "late next ", "late "}) {
        world.Update(0);
        world.Update(0);
        world.LateUpdate();
        world.LateUpdate();
        EXPECT_EQ(TakeNotes(), expected);
    }
}

TEST(World, EndingLeavesTheServicesOfANewerWorldAlone) {
    auto older = std::make_unique<EmptyWorld>();
    older->AddStatePart<WorldStatePart>(std::make_unique<Nested>());
    EmptyWorld newer;
    // Takes over the slots of the older world while that one is still alive. The part is
    // registered under the type named in the call, which is why the slot of Nested stays empty.
    const WorldStatePart& part = newer.AddStatePart<WorldStatePart>(std::make_unique<Nested>());

    older->DeInitialize();
    older.reset();
    EXPECT_EQ(World::Instance(), &newer);
    EXPECT_EQ(ServiceLocator<WorldStatePart>::Instance(), &part);
    EXPECT_EQ(ServiceLocator<Nested>::Instance(), nullptr);
}

TEST(World, AFailedBuildLeavesNoServiceBehind) {
    struct Broken : WorldSystem {
        void Initialize() override { throw InvalidOperationException(); }
    };
    struct BrokenWorld : FullWorld {
        void AddSystems() override { AddSystem<Broken>(); }
    };
    {
        BrokenWorld world;
        EXPECT_THROW(world.Initialize(), InvalidOperationException);
        EXPECT_FALSE(world.IsInitialized());
        EXPECT_EQ(ServiceLocator<Broken>::Instance(), nullptr);
        // The parts built before the failure stay registered until the world itself is destroyed.
        EXPECT_NE(ServiceLocator<Parent>::Instance(), nullptr);
    }
    EXPECT_EQ(ServiceLocator<Parent>::Instance(), nullptr);
    EXPECT_EQ(World::Instance(), nullptr);
}

TEST(OneShotValue, CountsOnlyInTheTickOfItsWriting) {
    OneShotValue<float> debt;
    // Writing records the current tick, so it needs a world.
    EXPECT_THROW(debt = 1.f, NullReferenceException);

    EmptyWorld world;
    world.Update(0);
    EXPECT_FALSE(debt.IsValid());
    debt = 1.5f;
    EXPECT_EQ(float{debt}, 1.5f);

    // A step of zero length still advances the tick, and the value written in the last one
    // expires. A failed read then overwrites the 9 with 0.
    world.Update(0);
    float value = 9;
    EXPECT_FALSE(debt.TryGetValue(value));
    EXPECT_EQ(value, 0);
}

TEST(OptionalValue, KeepsItsValueWhileOff) {
    OptionalValue<int> optional = 4;
    // Switching off hides the 4 behind the default 0 without discarding it.
    optional.SetEnabled(false);
    EXPECT_EQ(int{optional}, 0);
    optional.SetEnabled();
    int value = 0;
    EXPECT_TRUE(optional.TryGetValue(value));
    EXPECT_EQ(value, 4);
}
