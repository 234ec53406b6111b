/*
 * Drives entities, their components and the requests that kill or destroy them, alone and inside
 * whole worlds. A kill request is carried out when the world updates: callbacks run, the kill
 * spreads to children, and the entity is left dead but existing until the next update destroys it.
 * A destroy request skips the callbacks and the children. Two fixtures share one class, which owns
 * a world and four entities. Entity state and services are reached through statics, so a world
 * must exist before entities are created.
 */
#include <gmock/gmock.h>

#include "corvantis/world/ArchetypesState.h"
#include "corvantis/world/DestroyStatePart.h"
#include "corvantis/world/DestroyStatePartExt.h"
#include "corvantis/world/EntitiesState.h"
#include "corvantis/world/EntityWorld.h"
#include "corvantis/world/WorldSystem.h"
#include "corvantis/world/WorldSystemGroup.h"

using namespace Corvantis;
using namespace Corvantis::ArchetypesStateExt;
using namespace Corvantis::DestroyStatePartExt;
using EntitiesStateExt::Destroy;
using EntitiesStateExt::IsExist;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

struct Health {
    int points = 0;
};

struct DestroySystem : WorldSystem {
    // Requests are only recorded when made. This call carries them out and counts down their
    // delays, so a world without this system would never act on them.
    void Update(float deltaTime) override { GetService<DestroyStatePart>()->AdvanceTick(deltaTime); }
};

struct TestWorld : EntityWorld {
    TestWorld() {
        SetEntitiesCapacity(4);
        // Calling Initialize from the constructor works because the overrides belong to this very
        // class. Those of a class derived from it would not be reached yet.
        Initialize();
    }

    void AddStateParts() override {
        EntityWorld::AddStateParts();
        AddStatePart<DestroyStatePart>();
    }
    void AddSystems() override { AddSystem<DestroySystem>(); }
};

struct InWorld : testing::Test {
    void Step() { world->Update(1); }

    /// Notes the entity's id when it is killed.
    void Watch(Entity entity) {
        // The entity is both holder and target: the callback fires when the holder is killed and
        // is handed the target.
        AddKillCallback(entity, entity, [this](Entity target) { killed.push_back(target.id); });
    }

    // Declared before the entities, which need a living world to be created, and optional so that
    // a test can end it and start another.
    std::optional<TestWorld> world{std::in_place};
    Entity a = Entity::Create();
    Entity b = Entity::Create();
    Entity c = Entity::Create();
    Entity d = Entity::Create();
    std::vector<int> killed;
};

/// Wears its entities down, a point a step, and asks for the kill of each that runs out.
struct WearSystem : WorldSystem {
    void Update(float) override {
        for (auto& [entity, health] : Require(GetArchetype<Health>(*this))) {
            // Comparing with exactly zero makes an entity ask once, although its points go on
            // falling while it waits to be destroyed.
            if (--health.points == 0) RequestKill(entity);
        }
    }
};

struct HealthStatePart : WorldStatePart {
    HealthStatePart() { RegisterArchetype<Health>(2); }
};

struct BattleSystems : WorldSystemGroup {
    void Initialize() override {
        // Added before the destroy system, so an entity that runs out is killed in the same
        // update.
        AddSystem<WearSystem>();
        AddSystem<DestroySystem>();
    }
};

struct BattleWorld : EntityWorld {
    // Less than the three entities created below, so the world has to grow.
    BattleWorld() { SetEntitiesCapacity(2); }

    void AddStateParts() override {
        EntityWorld::AddStateParts();
        AddStatePart<DestroyStatePart>();
        AddStatePart<HealthStatePart>();
    }
    void AddSystems() override { AddSystemGroup<BattleSystems>(); }
};

using Components = InWorld;
using Kills = InWorld;

}  // namespace

TEST(EntityWorld, LivesThroughKillsAndLinksAndTheNextStartsClean) {
    std::vector<std::string> heard;
    for (int round = 0; round < 2; ++round) {
        auto world = std::make_unique<BattleWorld>();
        world->Initialize();
        const Entity leader = Entity::Create();
        const Entity minion = Entity::Create();
        const Entity bystander = Entity::Create();
        // Ids and generations start over with each world. Id 0 belongs to the shared entity, so
        // the first one created gets 1.
        ASSERT_EQ(leader, (Entity{1, 1})) << "round " << round;
        ASSERT_EQ(Require(GetArchetype<Health>()).Count(), 0);

        Get<Health>(leader).points = 2;
        Get<Health>(bystander).points = 9;
        AddKillChild(leader, minion);
        AddKillCallback(leader, bystander,
                        [&, round](Entity target) { heard.push_back(fmt::format("{} {}", round, target.ToString())); });
        world->Update(1);
        EXPECT_TRUE(IsAlive(leader) && IsAlive(minion));

        // The leader's two points run out in this update, which also kills the minion. Both are
        // destroyed in the third, by when the bystander has gone from 9 to 6.
        world->Update(1);
        EXPECT_EQ(heard.size(), round + 1u);
        EXPECT_TRUE(IsDead(leader) && IsDead(minion) && IsExist(minion));
        world->Update(1);
        EXPECT_FALSE(IsExist(leader) || IsExist(minion));
        EXPECT_FALSE(Has<Health>(leader));
        EXPECT_EQ(Read<Health>(bystander).points, 6);

        // Left pending when the world ends: none of it may reach the next one.
        AddKillCallback(bystander, bystander, [&](Entity) { heard.push_back("from an ended world"); });
        RequestKill(bystander, 0.5f);
        AddKillChild(bystander, Entity::Create());
        world->DeInitialize();
        world.reset();
        EXPECT_EQ(World::Instance(), nullptr);
        EXPECT_EQ(EntitiesState::Instance(), nullptr);
    }
    EXPECT_THAT(heard, ElementsAre("0 Entity Id: 3 Gen: 1", "1 Entity Id: 3 Gen: 1"));
}

TEST(Entities, ReuseTheIdFreedLastUnderANewGeneration) {
    EntitiesState entities(2);
    EXPECT_EQ(entities.SharedEntity(), (Entity{0, 1}));
    const Entity first = entities.CreateEntity();
    const Entity second = entities.CreateEntity();
    // Id 0 is the shared entity, so the second creation exceeds the capacity of 2, which grows by
    // 512.
    EXPECT_EQ(entities.EntitiesCapacity(), 514);

    entities.DestroyEntity(first);
    entities.DestroyEntity(second);
    // Freed ids come back last in, first out: 2, then 1, and only then the unused 3. Destroying
    // and reusing an id takes its generation from 1 to 3, which makes old handles differ from new
    // ones.
    EXPECT_EQ(entities.CreateEntity().ToString(), "Entity Id: 2 Gen: 3");
    EXPECT_EQ(entities.CreateEntity(), (Entity{1, 3}));
    EXPECT_EQ(entities.CreateEntity(), (Entity{3, 1}));
    EXPECT_FALSE(entities.IsEntityAlive(first));
    // The id lies beyond the capacity of 514, so it must be turned down before any lookup.
    EXPECT_FALSE(entities.IsEntityAlive({600, 1}));
}

TEST(Entities, AreDestroyedOnlyOnce) {
    EntitiesState entities(8);
    const Entity entity = entities.CreateEntity();
    int raises = 0;
    entities.EntityDestroyEvent.Add([&](Entity dying) {
        EXPECT_TRUE(entities.IsEntityAlive(dying));
        // The event is raised while the entity is still alive, so a handler can destroy it again.
        // The inner call raises the event a second time and finishes the job, and the outer one
        // must then not free the id twice. The later handles raise nothing.
        if (++raises == 1) entities.DestroyEntity(dying);
    });
    for (const Entity handle : {entity, entity, Entity::EMPTY, Entity{5, 0}}) entities.DestroyEntity(handle);
    EXPECT_EQ(raises, 2);
    EXPECT_EQ(entities.EntitiesCount(), 1);
}

TEST(Entities, RunOutRatherThanShareAnId) {
    // Growing by 1000 at a time does not land on the 65536 possible ids, so the last growth has to
    // stop at the limit.
    EntitiesState entities(0, 1000);
    Entity last;
    while (entities.EntitiesCount() < EntitiesState::MAX_ENTITIES) last = entities.CreateEntity();
    EXPECT_THROW((void)entities.CreateEntity(), InvalidOperationException);
    entities.DestroyEntity(last);
    EXPECT_EQ(entities.CreateEntity(), (Entity{65535, 3}));
}

TEST_F(Components, AreAddedByGetButNotByRead) {
    EXPECT_EQ(GetArchetype<Health>(), nullptr);
    EXPECT_THROW((void)Has<Health>(a), Exception);

    // The handler is meant for elements at their end, so its 99 must not show in a component just
    // added or in a read of a missing one.
    auto& store = RegisterArchetype<Health>(2, [](ArchetypeElement<Health>& slot) { slot.value.points = 99; });
    EXPECT_EQ(Read<Health>(a).points, 0);
    EXPECT_FALSE(Has<Health>(a));
    Get<Health>(a).points += 1;
    Get<Health>(c).points += 3;
    // Components are found by id alone, so this handle reaches the component of a, raising it to 2
    // without replacing the stored entity.
    Get<Health>({a.id, 7}).points += 1;
    EXPECT_EQ(store.Elements()[0].entity, a);

    // Values come in the order asked for, c before a, and b is skipped because it has no
    // component.
    const auto values = store.ReadElements(SimpleList<Entity>(std::array{c, b, a}));
    ASSERT_EQ(values.Count(), 2);
    EXPECT_EQ(values[0].points, 3);
    EXPECT_EQ(values[1].points, 2);
}

TEST_F(Components, StayInPlaceWhileTheirStoreGrows) {
    RegisterArchetype<Health>(2);
    // The reference is kept while the store grows far beyond its 2 places, so growing must not
    // move existing elements.
    const Health& held = Get<Health>(a);
    for (int i = 0; i < 1000; ++i) Get<Health>(Entity::Create()).points = i;
    EXPECT_EQ(&held, &Read<Health>(a));
}

TEST_F(Components, LeaveNoTraceWhereTheLastOneMovedIn) {
    auto& store = RegisterArchetype<Health>(4);
    for (const Entity entity : {a, b, c}) Get<Health>(entity).points = entity.id;
    // The slots go from a, b, c to c, b as the last element fills the gap, and then to c alone
    // when b, now last, is removed.
    Remove<Health>(a);
    store.RemoveSwapBackElement(b);
    EXPECT_EQ(store.Elements()[0].entity, c);
    for (const Entity gone : {a, b}) {
        EXPECT_FALSE(Has<Health>(gone));
        EXPECT_EQ(Read<Health>(gone).points, 0);
    }
    EXPECT_EQ(Read<Health>(c).points, c.id);

    store.ClearFast();
    EXPECT_FALSE(Has<Health>(c));
    EXPECT_EQ(Get<Health>(b).points, 0);
    EXPECT_FALSE(Has<Health>(c)) << "c's old entry names the slot that b took";
    EXPECT_EQ(Read<Health>(c).points, 0);
}

TEST_F(Components, AreShownToTheHandlerThatFitsTheirEnd) {
    std::vector<int> seen;
    auto& store = RegisterArchetype<Health>(
        {}, {[&](ArchetypeElement<Health>& element) { seen.push_back(element.value.points); },
             [&](const Archetype<Health>::ElementArray& elements, int count) { seen.push_back(-count); }});
    for (const Entity entity : {a, b, c, d}) Get<Health>(entity).points = entity.id;

    // The first handler sees 1 here. Removing b calls no handler, and destroying b afterwards
    // finds no component. Clear then shows the remaining elements in slot order, where d had moved
    // into the place of a, giving 4 and 3. ClearFast calls only the second handler, once, with the
    // count of 1.
    Destroy(a);
    Remove<Health>(b);
    Destroy(b);
    store.Clear();
    EXPECT_EQ(store.Elements()[0].value.points, 0);
    Get<Health>(c).points = 7;
    store.ClearFast();

    EXPECT_THAT(seen, ElementsAre(1, 4, 3, -1));
    EXPECT_EQ(Get<Health>(d).points, 0) << "the reused slot starts afresh";
}

TEST_F(Components, OutliveTheirWorldButNeverReachTheNext) {
    RegisterArchetype<Health>(4);
    Get<Health>(a).points = 5;
    Watch(a);
    RequestKill(a);
    world->DeInitialize();
    world.reset();
    // The store can still be read without a world, but requests and new stores cannot do without
    // one.
    EXPECT_EQ(Read<Health>(a).points, 5);
    EXPECT_THROW(RequestKill(a), Exception);
    EXPECT_THROW(Archetype<>(4), Exception);

    world.emplace();
    RegisterArchetype<Health>(4);
    ASSERT_EQ(Entity::Create(), a);
    EXPECT_TRUE(IsAlive(a) && !Has<Health>(a));
    {
        // Ends before the entity is destroyed below, so that destroy must no longer try to reach
        // it.
        const Archetype<> shortLived(4);
    }
    RequestKill(a);
    Step();
    Step();
    EXPECT_THAT(killed, IsEmpty());
    EXPECT_FALSE(IsExist(a));
}

TEST_F(Kills, TakeTwoStepsAndLoseToADestroy) {
    Watch(a);
    Watch(b);
    AddKillChild(b, c);
    for (const Entity entity : {a, a, b}) RequestKill(entity);
    // The destroy is carried out first, so the callback of b stays silent and its child c lives
    // on.
    RequestDestroy(b);
    EXPECT_TRUE(IsDead(a));

    Step();
    EXPECT_THAT(killed, ElementsAre(a.id));
    EXPECT_TRUE(IsExist(a) && HasDestroyRequest(a) && !HasKillRequest(a));
    EXPECT_FALSE(IsExist(b));
    Step();
    EXPECT_FALSE(IsExist(a));
    EXPECT_TRUE(IsAlive(c));
}

TEST_F(Kills, ComeInTheStepThatFindsTheShortestDelayUsedUp) {
    const struct {
        // A step of length 1 first looks whether the delay is used up and only then subtracts. A
        // delay of 1.5 becomes 0.5, then -0.5, and the third step kills. Of several requests the
        // shortest counts, so 5, 2, 4 behaves like 2.
        std::vector<float> delays;
        int step;
    } cases[] = {{{0}, 1}, {{-1}, 1}, {{1}, 2}, {{1.5f}, 3}, {{5, 2, 4}, 3}};
    for (const auto& [delays, step] : cases) {
        const Entity entity = Entity::Create();
        for (const float delay : delays) RequestKill(entity, delay);
        int steps = 0;
        for (; IsAlive(entity) && steps < 10; ++steps) Step();
        EXPECT_EQ(steps, step) << delays[0];
        EXPECT_FALSE(Has<KillRequest>(entity));
    }
}

TEST_F(Kills, SpreadDepthFirstAndOnceEvenThroughACycle) {
    for (const Entity entity : {a, b, c, d}) Watch(entity);
    AddKillChildren(a, SimpleList<Entity>(std::array{b, c, c}));
    AddKillParent(d, b);
    // Closes the cycle a, b, d, a. The kill goes from b down to d before it turns to c, skips a as
    // already dead, and takes c once although it was added twice.
    AddKillParent(a, d);
    RequestKill(a);
    Step();
    EXPECT_THAT(killed, ElementsAre(a.id, b.id, d.id, c.id));
}

TEST_F(Kills, TakeApartBothSidesOfEveryLink) {
    int calls = 0;
    // Adds each link twice, so that both copies have to be called or taken apart.
    for (int i = 0; i < 2; ++i) {
        AddKillChild(a, b);
        AddKillCallback(b, c, [&](Entity target) { calls += target == c; });
        AddKillCallback(d, b, [](Entity) { ADD_FAILURE() << "its target was killed first"; });
    }
    // An empty callback is ignored.
    AddKillCallback(b, c, nullptr);
    RequestKill(b);
    Step();
    EXPECT_EQ(calls, 2);
    EXPECT_TRUE(IsAlive(a));
    EXPECT_EQ(Read<KillElement>(a).children->Count(), 0);
    EXPECT_EQ(Read<KillElement>(c).killCallbackHolders->Count(), 0);
    // By now b is gone, so the callbacks that d held for it must have been dropped.
    RequestKill(d);
    Step();
}

TEST_F(Kills, NeverFallOnTheNewOwnerOfAnId) {
    Destroy(a);
    AddKillChild(a, b);
    AddKillChild(c, a);
    AddKillCallback(a, b, [](Entity) { ADD_FAILURE() << "its holder was gone"; });
    // Although its target is already gone, this callback runs and receives the old handle, not the
    // entity that now has the id.
    AddKillCallback(c, a, [&](Entity target) { killed.push_back(target.generation); });
    const Entity heir = Entity::Create();
    ASSERT_EQ(heir.id, a.id);

    // Stale handles must be ignored by all three kinds of request, or they would hit the heir or
    // the shared entity.
    for (const Entity stale : {a, Entity::EMPTY}) {
        RequestKill(stale);
        RequestKill(stale, 0);
        RequestDestroy(stale);
    }
    RequestKill(c);
    Step();
    EXPECT_THAT(killed, ElementsAre(a.generation));
    EXPECT_TRUE(IsAlive(heir) && IsAlive(EntitiesState::Instance()->SharedEntity()));

    // The child was linked to the old holder of the id, so killing the heir must leave b alone.
    RequestKill(heir);
    Step();
    EXPECT_TRUE(IsAlive(b));
}

TEST_F(Kills, AskedForDuringTheStepJoinItButDestroysWait) {
    AddKillCallback(a, a, [&](Entity) {
        // So many entities make the lists grow while the step is still working through them.
        for (int i = 0; i < 600; ++i) {
            const Entity spawned = Entity::Create();
            AddKillCallback(a, spawned, &DestroyStatePartExt::RequestDestroy);
            Watch(spawned);
            RequestKill(spawned);
        }
    });
    EntitiesState::Instance()->EntityDestroyEvent.Add([&](Entity dying) {
        // The event is raised for every destroyed entity, so the requests are tied to b.
        if (dying != b) return;
        RequestKill(a);
        RequestDestroy(c);
    });
    RequestDestroy(b);

    Step();
    EXPECT_EQ(killed.size(), 600u);
    EXPECT_TRUE(IsExist(c));
    Step();
    // Left are the shared entity and d. The second step destroyed a, c and the 600 killed in the
    // first.
    EXPECT_EQ(EntitiesState::Instance()->EntitiesCount(), 2);
}

TEST_F(Kills, ResumeAtTheCallbackThatThrew) {
    Watch(a);
    // The count lives in the stored callback, so the second step finds it at 1 and goes through.
    // The callback of a that had already run is not repeated, and c still gets its turn.
    AddKillCallback(a, b, [attempts = 0](Entity) mutable {
        if (++attempts == 1) throw InvalidOperationException();
    });
    Watch(c);
    RequestKill(a);
    RequestKill(c);
    EXPECT_THROW(Step(), InvalidOperationException);
    Step();
    EXPECT_THAT(killed, ElementsAre(a.id, c.id));
}
