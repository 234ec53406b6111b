/*
 * Runs a whole allocator world from building to disposal and checks its services, entity handles,
 * delayed kills, snapshots, streams and archetypes. The fixture gets its world from BuildWorld,
 * which fills the type tables and then runs Builder. The parts, systems and callbacks defined here
 * append words to one shared trace, and tests compare it with the order they expect. Create
 * empties that trace, so a test that uses it sees only what follows the building, beginning with
 * the start of the systems. Kill requests take effect as the world is updated, so tests step it
 * and look at the entities in between.
 */
#include <gmock/gmock.h>

#include "corvantis/allocator/collections/ServiceLocatorExt.h"
#include "corvantis/allocator/heap/StreamBuffer.h"
#include "corvantis/allocator/world/DestroyExt.h"
#include "corvantis/allocator/world/DestroySystem.h"
#include "corvantis/allocator/world/IndexedTypesInitializer.h"
#include "corvantis/allocator/world/OneShotValue.h"
#include "corvantis/allocator/world/OptionalValue.h"
#include "corvantis/allocator/world/StateBuilder.h"
#include "corvantis/allocator/world/World.h"
#include "corvantis/messaging/Messenger.h"

using namespace Corvantis::NewWorld;
using namespace Corvantis::TypeIndexer;
using namespace DestroyExt;
using Corvantis::Messenger;
using namespace Corvantis::MemoryAllocator;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;
namespace AllocatorManager = Corvantis::MemoryAllocator::AllocatorManager;

namespace {

// The parts, systems and callbacks below append to this one vector, and in this code only Create
// empties it.
std::vector<std::string>& Trace() {
    return Static<std::vector<std::string>>();
}

struct Health : IComponent {
    // Reading Health from an entity that has none gives 0 and not this 100, as the stale handle
    // test shows.
    int value = 100;
};

struct HealthPart : IWorldStatePart {
    void Initialize(Allocator& allocator, IndexedPtr) {
        // Registering the archetype while the world is being built lets HealSystem and the tests
        // fetch it later without a check that it exists.
        Archetype<>::RegisterArchetype<Health>(allocator, 2);
        Trace().push_back("part");
    }
    void LateInitialize(Allocator&, IndexedPtr) { Trace().push_back("late"); }
    void Dispose(Allocator&, IndexedPtr) { Trace().push_back("dispose"); }
};

struct HealSystem : IWorldSystem {
    int updates = 0;

    void Start(Allocator&, IndexedPtr) { Trace().push_back("start"); }
    // Adds 1 to every Health in the archetype per update, so a value of 10 reads 11 after one
    // step. The snapshot test uses that to tell a world that has moved on from its copy.
    void Update(Allocator& allocator, IndexedPtr, float) {
        ++updates;
        for (Health& health : ArchetypeExt::GetArchetype<Health>(allocator).GetEnumerator()) ++health.value;
    }
};

// Unlike HealthPart, it overrides a virtual method, and BuildWorld does not list it in the type
// tables.
struct LocalPart : IWoldLocalStatePart {
    void Initialize(Allocator&) override { Trace().push_back("local"); }
};

/// Notes its name, then destroys its victim at once.
struct Mourner : IKillSubscriber {
    char name = 0;
    Entity victim;

    void EntityKilled(Entity) const {
        Trace().emplace_back(1, name);
        // This comes last because the victim may be the very entity the callback hangs on, as with
        // c in the test of destroying callbacks. Nothing of this object should be read after the
        // call.
        if (!victim.IsEmpty()) EntityExt::Destroy(victim);
    }
};

struct Systems : WorldSystemGroup {
    void AddSystems() override {
        AddSystem<HealSystem>();
        AddSystem<DestroySystem>();
    }
};

struct Builder : EntityStateBuilder {
    void AddStateParts() override {
        AddStatePart<DestroyStatePart>();  // before the entity table, which must not lose its subscribers
        EntityStateBuilder::AddStateParts();
        AddStatePart<HealthPart>();
        AddLocalStatePart<LocalPart>();
    }
    void AddSystems() override { AddSystemGroup<Systems>(); }
};

// Sets up what a world needs before it can be built: a new message hub, then the type tables. A
// type defined here that is stored or called through a proxy has to be listed with that proxy;
// asking for a missing pair throws KeyNotFoundException, as KeepsItsStoredNumbers shows with
// Health and IActionProxy.
Allocator& BuildWorld() {
    Messenger::Initialize(std::make_shared<Corvantis::MessengerHub>());
    IndexedTypesInitializer::Initialize([](TypeTables& tables) {
        tables.AddTypes<Health, HealthPart, HealSystem, Mourner>();
        tables.AddProxies<IWorldElementProxy, HealthPart, HealSystem>();
        tables.AddProxies<IWorldStatePartProxy, HealthPart>();
        tables.AddProxies<IWorldSystemProxy, HealSystem>();
        tables.AddProxies<IKillSubscriberProxy, Mourner>();
    });
    AllocatorManager::CreateAllocator();  // so that nothing works merely by having id 0
    return AllocatorManager::GetAllocator(Builder().Build());
}

struct AllocatorWorld : testing::Test {
    template <size_t COUNT>
    std::array<Entity, COUNT> Create() {
        // Drops the words written while the world was being built. The systems have not started by
        // then, so "start" is the first word after the next update.
        Trace().clear();
        std::array<Entity, COUNT> entities;
        for (Entity& entity : entities) entity = Entity::Create(allocator);
        return entities;
    }

    // Must stay declared before world: members are initialised in the order of declaration, and
    // world is looked up through this reference.
    Allocator& allocator = BuildWorld();
    World& world = World::Of(allocator);
};

TEST_F(AllocatorWorld, RunsThroughItsLifeInOrder) {
    Messenger::Subscribe<World::StartedMessage>([](const auto&) { Trace().push_back("started"); });
    Messenger::Subscribe<World::LateUpdateOnceMessage>([](const auto&) { Trace().push_back("once"); });
    Messenger::Subscribe<World::DisposedMessage>([](const auto&) { Trace().push_back("disposed"); });
    // Two steps of 0.5 give the time of 1 and the two updates checked below. LateUpdate runs three
    // times in all, yet "once" is expected a single time, and after "started".
    for (int i = 0; i < 2; ++i) {
        world.LateUpdate();
        world.Update(0.5f);
    }
    world.LateUpdate();
    EXPECT_EQ(world.Time(), 1);
    EXPECT_EQ(allocator.Services().GetService<HealSystem>().updates, 2);

    // Made current first, so that the last check can show that disposing of the world also clears
    // the current allocator.
    AllocatorManager::SetCurrentAllocator(&allocator);
    world.Dispose();
    // This test does not call Create, so the words from building, "part" to "late", are still at
    // the front.
    EXPECT_THAT(Trace(), ElementsAre("part", "local", "late", "start", "started", "once", "dispose", "disposed"));
    EXPECT_FALSE(allocator.IsValid());
    EXPECT_EQ(AllocatorManager::CurrentAllocatorPtr(), nullptr);
}

TEST_F(AllocatorWorld, ItsServicesAreReachedByItsIdByAProxyAndByAKeyInTheCurrentAllocator) {
    const AllocatorId id = allocator.Id();
    HealSystem& system = allocator.Services().GetService<HealSystem>();
    const ProxyPtr<IWorldSystemProxy> proxy(ServiceLocatorExt::GetServiceIndexedPtr<HealSystem>(id));
    EXPECT_EQ(&ServiceLocatorExt::GetService<HealSystem>(id), &system);
    EXPECT_EQ(&ServiceLocatorExt::GetService<HealSystem>(allocator, proxy), &system);
    EXPECT_EQ(ServiceLocatorExt::GetServicePtr<HealSystem>(id), &system);
    Ptr<HealSystem> cached;
    ServiceLocatorExt::GetService(id, cached);
    EXPECT_EQ(cached.GetPtr(allocator), &system);
    // An id that belongs to no allocator throws instead of returning some other allocator's
    // service.
    EXPECT_THROW(std::ignore = ServiceLocatorExt::GetService<HealSystem>(AllocatorId(0, 999)), ArgumentException);

    const auto health = [](int value) {
        Health result;
        result.value = value;
        return result;
    };
    // The key and ServiceLocator::Create below are given no allocator, so they depend on this one
    // being current.
    const AllocatorScope scope(allocator);
    const ServiceContext key = ServiceContext::Create<Health, Mourner>();
    key.RegisterService(allocator.AllocValue(health(7)));
    EXPECT_EQ(key.GetService<Health>().value, 7);
    // The service was registered under the pair Health and Mourner. A lookup by Health alone uses
    // another key and finds nothing.
    EXPECT_EQ(ServiceLocatorExt::TryGetService<Health>(id), nullptr) << "that key has no context";
    key.RemoveService();
    EXPECT_EQ(key.TryGetService<Health>(), nullptr);

    // A second locator in the same allocator keeps its own entries: it holds a Health of 9, while
    // the allocator's own locator still has none.
    ServiceLocator further = ServiceLocator::Create(8);
    further.RegisterService<Health>(allocator.AllocValue(health(9)));
    EXPECT_EQ(further.GetService<Health>().value, 9);
    EXPECT_EQ(allocator.Services().TryGetService<Health>(), nullptr);
}

TEST_F(AllocatorWorld, KeepsItsStoredNumbers) {
    // The indexes are pinned as literals, so a change to the registered types that shifts one of
    // them fails here.
    EXPECT_EQ(TypeIndex::Create<Archetype<>>(), 18);
    EXPECT_EQ((IndexedTypes::GetProxy<DestroySystem, IWorldSystemProxy>().FirstDelegateIndex()), 15);
    EXPECT_EQ((IndexedTypes::GetProxy<EntityStatePart, IWorldStatePartProxy>().FirstDelegateIndex()), 24);

    const int64_t used = allocator.GetUsedSize();
    // Health has no IActionProxy in the tables of BuildWorld. The used size is compared around the
    // call to show that the failed creation leaves no memory taken.
    EXPECT_THROW(std::ignore = ProxyPtr<IActionProxy>::Create<Health>(allocator), KeyNotFoundException);
    EXPECT_EQ(allocator.GetUsedSize(), used);
}

TEST_F(AllocatorWorld, AStaleHandleNeverHarmsTheNextOwnerOfItsId) {
    const auto [stale] = Create<1>();
    EntityExt::Get<Health>(stale).value = 5;
    EntityExt::Destroy(stale);
    const auto [owner] = Create<1>();
    // The new entity gets the same id with 3 in the second field, so an id alone does not say
    // which entity a handle means.
    EXPECT_EQ(owner, (Entity{stale.id, 3, allocator.Id()}));
    EXPECT_FALSE(EntityExt::Has<Health>(owner));
    EXPECT_EQ(EntityExt::Read<Health>(owner).value, 0);

    // All three calls go through the old handle to an id that is in use again. The update then
    // lets the requests run, and owner has to survive it.
    EntityExt::Destroy(stale);
    RequestKill(stale);
    RequestDestroy(stale);
    world.Update(1);
    EXPECT_TRUE(IsAlive(owner));
    // Had the second Destroy released the id again, this creation would have been given the id
    // that owner still holds.
    EXPECT_NE(Entity::Create(allocator).id, owner.id);
}

// Links the entities into a cycle, root to child to grandchild and back to root, and reaches
// grandchild by two paths, so the kill must stop at entities it has already met. The entity named
// parent stands above child and has to survive, since a kill goes down to children and not up.
TEST_F(AllocatorWorld, AKillTakesItsDescendantsOneUpdateAfterItsDelay) {
    const auto [root, child, grandchild, parent] = Create<4>();
    AddKillChildren(root, std::array{child, grandchild});
    AddKillChild(child, grandchild);
    AddKillChild(grandchild, root);
    AddKillParent(child, parent);
    AddKillCallback(child, parent, Mourner{.name = 'c'});
    AddKillCallback(parent, child, Mourner{.name = 'p'});
    RequestKill(root, 5.f);
    // The shorter delay wins over the 5 requested before. The first update of 1 leaves root alive,
    // the second makes the group dead though still existing, and the third destroys it.
    RequestKill(root, 1.f);

    world.Update(1);
    EXPECT_TRUE(IsAlive(root));
    world.Update(1);
    EXPECT_TRUE(IsDead(grandchild) && EntityExt::IsExist(grandchild));
    world.Update(1);
    // The count covers parent and one entity that this test did not create.
    EXPECT_EQ(EntityStatePart::Of(allocator).EntitiesCount(), 2);

    // The destruction of child also took it out of its parent's list, so killing parent below
    // meets no stale child.
    EXPECT_THAT(EntityExt::Read<KillElement>(parent).children.Items(), IsEmpty());
    RequestKill(parent);
    world.Update(1);
    // There is no "p": that callback was added with child as its second entity, and child was
    // already destroyed when parent was killed.
    EXPECT_THAT(Trace(), ElementsAre("start", "c"));
}

// Comparisons with NaN are false, so choosing the shorter of two delays could depend on their
// order. The first entity gets NaN before 5 and the second gets it after, and both must be dead
// after one update.
TEST_F(AllocatorWorld, ADelayThatIsNoNumberHasRunOut) {
    const auto [first, second] = Create<2>();
    RequestKill(first, std::numeric_limits<float>::quiet_NaN());
    for (const Entity entity : {first, second}) RequestKill(entity, 5.f);
    RequestKill(second, std::numeric_limits<float>::quiet_NaN());
    world.Update(1);
    EXPECT_TRUE(IsDead(first));
    EXPECT_TRUE(IsDead(second));
}

TEST_F(AllocatorWorld, ACallbackThatDestroysEntitiesLosesNoRequest) {
    const auto [a, b, c, d] = Create<4>();
    AddKillCallback(a, a, Mourner{.name = 'a'});
    // This callback destroys a, which has a request of its own, and the next destroys the entity
    // it is called for. Each of the four names must still appear once, whichever request is
    // handled first.
    AddKillCallback(b, b, Mourner{.name = 'b', .victim = a});
    AddKillCallback(c, c, Mourner{.name = 'c', .victim = c});
    AddKillCallback(d, d, Mourner{.name = 'd'});
    for (const Entity entity : {a, b, c, d}) RequestKill(entity);

    world.Update(1);
    world.Update(1);
    EXPECT_THAT(Trace(), UnorderedElementsAre("start", "a", "b", "c", "d"));
    // What remains is the one entity that the test did not create.
    EXPECT_EQ(EntityStatePart::Of(allocator).EntitiesCount(), 1);
    EXPECT_FALSE(MzCheckHeap(*allocator.Zones()[0]));
}

TEST_F(AllocatorWorld, FillsItsTableAndKillsAChainThroughIt) {
    const Entity root = Entity::Create(allocator);
    Entity last = root;
    for (int i = 0; i < 5000; ++i) {
        const Entity child = Entity::Create(allocator);
        // The exchange hands over the old end of the chain as the parent and makes child the new
        // end, which gives a line of 5000 links below root.
        AddKillChild(std::exchange(last, child), child);
    }
    while (EntityStatePart::Of(allocator).EntitiesCount() < 65535) std::ignore = Entity::Create(allocator);
    EXPECT_THROW(std::ignore = Entity::Create(allocator), InvalidOperationException);

    // The table is full at this point, so the kill has to work without creating an entity, and one
    // update must reach the far end of the chain.
    RequestKill(root);
    world.Update(1);
    EXPECT_TRUE(IsDead(last));
}

TEST_F(AllocatorWorld, ASnapshotTakesItBackAndIsItselfLeftAlone) {
    const auto [hero] = Create<1>();
    EntityExt::Get<Health>(hero).value = 10;
    Allocator& snapshot = AllocatorManager::CreateAllocator();
    snapshot.CopyFrom(allocator);

    world.Update(1);
    EXPECT_EQ(EntityExt::Read<Health>(hero).value, 11);
    // The 600 additions make the snapshot's archetype grow. The count of 1 below shows that the
    // original does not share that storage.
    for (int i = 0; i < 600; ++i) EntityExt::Get<Health>(Entity::Create(snapshot), snapshot).value = i;
    EXPECT_EQ(EntityExt::GetArchetype<Health>(hero).Count(), 1);
    EntityExt::Destroy(hero);

    // The copy must undo the update and the destruction of hero, and the snapshot's own later
    // entities do not get in the way. World is looked up anew, since the fixture's reference was
    // bound before the copy.
    allocator.CopyFrom(snapshot);
    EXPECT_EQ(World::Of(allocator).Tick(), 0u);
    EXPECT_EQ(EntityExt::Read<Health>(hero).value, 10);
}

TEST_F(AllocatorWorld, ComponentsSurviveTheStreamOnceTheirArchetypeIsRegisteredAgain) {
    const auto [hero] = Create<1>();
    EntityExt::Get<Health>(hero).value = 10;
    // Key and pointer are taken while the old allocator still exists, because its services cannot
    // be asked once it is removed.
    const auto key = Archetype<>::ContextOf<Health>();
    const IndexedPtr health = allocator.Services().GetServiceIndexedPtr<Health>(key);
    Corvantis::MemoryAllocator::StreamBufferWriter writer;
    allocator.Serialize(writer);
    AllocatorManager::RemoveAllocator(allocator.Id());

    Corvantis::MemoryAllocator::StreamBufferReader reader(writer.ToArray());
    // The archetype is registered by hand under its old key before the read. Hero itself stays
    // usable because the handle carries the allocator's id and the restored allocator answers to
    // it.
    AllocatorManager::DeserializeAllocator(reader).Services().RegisterService(key, health);
    EXPECT_EQ(EntityExt::Read<Health>(hero).value, 10);
}

TEST_F(AllocatorWorld, ADisposedArchetypeIgnoresDestroys) {
    const auto [hero] = Create<1>();
    Archetype<Health>& archetype = EntityExt::GetArchetype<Health>(hero);
    archetype.GetElement(hero).value = 1;
    // Two entities go in and one element comes out: the empty entity is skipped.
    EXPECT_EQ(archetype.ReadElements(std::array{Entity(), hero}).Count(), 1);
    archetype.Dispose();
    // Hero still had a Health when the archetype was disposed of, so this destruction must cope
    // with an archetype that has already let go of its elements.
    EntityExt::Destroy(hero);
    EXPECT_EQ(archetype.Count(), 0);
}

TEST_F(AllocatorWorld, AOneShotLastsForItsTickAndAnOptionalKeepsItsValue) {
    // The one-shot value below is given no allocator, so the world whose tick it follows is the
    // current one.
    AllocatorManager::SetCurrentAllocator(&allocator);
    const OneShotValue<int> shot = 4;
    EXPECT_EQ(shot, 4);
    world.Update(1);
    EXPECT_EQ(shot, 0);

    OptionalValue<int> optional = 4;
    optional.SetEnabled(false);
    // While disabled it converts to 0, but the 4 stays in the value field.
    EXPECT_EQ(optional, 0);
    EXPECT_EQ(optional.value, 4);
}

}  // namespace
