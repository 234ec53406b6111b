/*
 * Checks the records that hold positions, rotations, colliders, masses and joints of entities, and
 * what a physics step does to them. Tests write through the PhysicsStatePartExt and ColliderExt
 * functions, let the arena run some ticks and read the result back. The order of writes and ticks
 * matters, because the previous values and the change flags depend on the tick in which a write
 * was made. Events and joints are followed through the same ticks.
 */
#include <gtest/gtest.h>

#include "corvantis/world/DestroyStatePart.h"
#include "corvantis/world/DestroyStatePartExt.h"
#include "corvantis/world/EntitiesState.h"
#include "game/battle/physics/ColliderExt.h"
#include "game/battle/physics/ColliderSettings.h"
#include "game/battle/physics/PhysicsEvents.h"
#include "game/battle/physics/PhysicsJointStatePart.h"
#include "game/battle/physics/PhysicsMaterialConfig.h"
#include "game/battle/physics/PhysicsStatePart.h"
#include "game/battle/physics/PhysicsStatePartExt.h"
#include "game/battle/stats/StatsContext.h"
#include "support/physics/Arena.h"

using namespace Corvantis;
using namespace GameLogic;
using namespace GameLogic::PhysicsStatePartExt;

namespace {

class Bodies : public testing::Test {
protected:
    static float Distance(Entity a, Entity b) { return glm::distance(ReadPosition(a), ReadPosition(b)); }

    static void SetResponse(Entity entity, Engine::CollisionResponse response) {
        // Writes into the body's own collider, so the entity must already have one.
        GetPhysicsData(entity).physicsBody.collider.ColliderPtr()->material.collisionResponse = response;
    }

    Arena arena;
    // Declared after the arena because members are initialised in order and this one looks its
    // service up at once.
    PhysicsStatePart& records = ServiceLocator<PhysicsStatePart>::Require();
    const CollisionData obstacle{GameGroupExt::GetCollisionFilter(GameGroupType::Obstacle)};
};

}  // namespace

TEST(Rotation, TurnsModelsAndShapesToFaceTheSameWay) {
    for (const Rotation rotation : {0.f, 1.f, 3.f, -1.f}) {
        const Vec3 forward = rotation.ToQuaternion() * Vec3(0, 0, 1);
        // A model looks along z and a body shape along its y axis. Both have to end up at
        // ToDirection(), with the world's z taken as the plane's y.
        EXPECT_LT(glm::distance(Vec2(forward.x, forward.z), rotation.ToDirection()), 1e-5f);
        EXPECT_LT(glm::distance(Engine::Pose{{}, rotation.ToBodyAngle()}.Rotate({0, 1}), rotation.ToDirection()),
                  1e-5f);
        EXPECT_NEAR(Rotation::FromQuaternion(rotation.ToQuaternion()), rotation, 1e-5f);
    }
}

TEST_F(Bodies, OnlyTheFirstWriteOfATickKeepsThePreviousPosition) {
    arena.Run();
    const Entity entity = Entity::Create();
    SetPosition(entity, {1, 1});
    // The first position of a new entity is its previous one as well, so it does not seem to have
    // jumped from the origin.
    EXPECT_EQ(ReadPositionDelta(entity), 0);

    arena.Run();
    EXPECT_TRUE(HasPositionChanged(entity));
    SetPosition(entity, {2, 1});
    GetPosition(entity).x += 2;
    EXPECT_EQ(ReadPreviousPosition(entity), Vec2(1, 1));
    // Two writes in one tick move x from 1 to 2 and then to 4. The previous position stays at 1,
    // so the delta is 3 and not 2.
    EXPECT_EQ(ReadPositionDelta(entity), 3);
    // The flag answered for the write before the last tick; a write in the current tick turns it
    // false.
    EXPECT_FALSE(HasPositionChanged(entity));
}

TEST_F(Bodies, OnlyGetRotationStampsTheRotation) {
    const Entity entity = Entity::Create();
    for (const float rad : {1.f, 2.f}) {
        arena.Run();
        SetRotation(entity, rad);
        // SetRotation moves the previous rotation along with the current one, so a set rotation
        // reads as no turn.
        EXPECT_EQ(ReadPreviousRotation(entity), rad);
        EXPECT_TRUE(HasRotationChanged(entity) && HasTransformChanged(entity) && !HasPositionChanged(entity));
    }
    GetRotation(entity).rad += 1;
    GetRotation(entity).rad += 1;
    // The first GetRotation of the tick keeps 2 as the previous value, and the second must not
    // replace it with 3.
    EXPECT_EQ(ReadPreviousRotation(entity), 2);
    EXPECT_FALSE(HasTransformChanged(entity));
}

TEST_F(Bodies, ARecordMovesWholeBetweenTypes) {
    const Entity entity = Entity::Create();
    EXPECT_EQ(ReadPosition(entity), Vec2());
    EXPECT_EQ(ReadBodyType(entity), BodyType::None);
    SetPosition(entity, {3, 4});
    // Writing a position is enough to give an entity a record, of the type without physics.
    EXPECT_EQ(ReadBodyType(entity), BodyType::NoPhysics);

    arena.Run();
    SetupPhysicsBody(entity, BodyType::Static);
    arena.Run();
    SetPosition(entity, {5, 6});
    EXPECT_EQ(records.StaticBodiesVersion(), 1u);
    SetupPhysicsBody(entity, BodyType::Dynamic);
    // Leaving the static bodies raises their version just as joining them did, so whoever caches
    // static bodies can see both changes.
    EXPECT_EQ(records.StaticBodiesVersion(), 2u);
    EXPECT_EQ(ReadPosition(entity), Vec2(5, 6));
    EXPECT_EQ(records.DynamicBodiesCount(), 1);
    // The static count is expected to read 1 right after the move, although this entity is dynamic
    // by now.
    EXPECT_EQ(records.StaticBodiesCount(), 1);
}

TEST_F(Bodies, AStaleHandleCannotReachTheNewOwnerOfItsId) {
    const Entity stale = arena.Spawn({1, 1});
    EntitiesStateExt::Destroy(stale);
    SetupPhysicsBody(stale, BodyType::Dynamic);
    EXPECT_EQ(records.DynamicBodiesCount(), 0);
    const Entity heir = arena.Spawn({2, 2});
    // The rest proves something only if the new entity really took over the id.
    ASSERT_EQ(heir.id, stale.id);

    SetPosition(stale, {9, 9});
    SetupPhysicsBody(stale, BodyType::Static);
    RemovePhysicsBody(stale);
    // Through the old handle a read gives the default position, and the writes above leave the
    // heir's position and body type alone.
    EXPECT_EQ(ReadPosition(stale), Vec2());
    EXPECT_EQ(ReadPosition(heir), Vec2(2, 2));
    EXPECT_EQ(ReadBodyType(heir), BodyType::Dynamic);
}

TEST_F(Bodies, FormsFollowTheScale) {
    BoxForm box;
    box.size = {2, 1};
    PolygonForm triangle;
    triangle.points = {{1, 1}, {-1, 0}, {0, -1.5f}};
    const CircleForm circle;
    // A circle follows the x scale alone: 0.5 * 2 gives radius 1 whatever y is. Boxes and polygons
    // scale by axis, and the radius is half the longer side: 2 x 3 gives 1.5, and a triangle 4
    // wide gives 2. For the box of 0.5 x 0.5 the expected radius is 0.5.
    const struct {
        const IColliderForm& form;
        Vec2 scale, size;
        float radius;
    } cases[] = {
        {circle, {2, 9}, {2, 2}, 1},
        {box, {1, 3}, {2, 3}, 1.5f},
        {box, {0.25f, 0.5f}, {0.5f, 0.5f}, 0.5f},
        {triangle, {2, 1}, {4, 2.5f}, 2},
    };
    for (const auto& c : cases) {
        const Entity entity = Entity::Create();
        EXPECT_EQ(ColliderExt::ReadColliderRadius(entity), 0);
        ColliderExt::ApplyKinematicCollider(entity, c.form, c.scale, obstacle);
        EXPECT_EQ(ReadCollider(entity).value->shape.Size(), c.size);
        EXPECT_EQ(ColliderExt::ReadCircleColliderRadius(entity), c.radius);
    }
}

TEST_F(Bodies, OfTheStatsOnlyTheScaleReachesABodyLater) {
    const Entity entity = arena.Spawn({});
    SetResponse(entity, Engine::CollisionResponse::None);
    EXPECT_EQ(ReadMass(entity).inverseInertia, 0);
    const Entity gone = arena.Spawn({5, 5});
    EntitiesStateExt::Destroy(gone);
    StatsContext().Add(entity, StatType::ColliderScale, ModifiableValue(1, 0));
    StatsContext().Add(entity, StatType::Mass, ModifiableValue(1, 0));
    arena.Run();

    const Engine::Collider rebuilt = *ReadCollider(entity).value;
    // Adding 1 to the scale doubles the radius from 0.5 to 1. The rebuilt collider must keep its
    // filter and the response set by hand.
    EXPECT_EQ(rebuilt.shape.Radius(), 1);
    EXPECT_EQ(rebuilt.filter, GameGroupExt::GetCollisionFilter(GameGroupType::Mob));
    EXPECT_EQ(rebuilt.material.collisionResponse, Engine::CollisionResponse::None);
    // The mass stat was raised as well, yet the inverse mass stays 1. The inertia follows the new
    // shape: a disc of mass 1 and radius 1 has 1/2, so its inverse is 2.
    EXPECT_EQ(ReadMass(entity).inverseMass, 1);
    EXPECT_EQ(ReadMass(entity).inverseInertia, 2);
    EXPECT_EQ(StatsContext().GetChangedEntities(StatType::ColliderScale)->Count(), 0);
}

TEST_F(Bodies, TheStepMovesBodiesWithoutStampingThem) {
    const Entity entity = arena.Spawn({});
    GetVelocity(entity).linear = {20, 0};
    SetRotation(entity, 7);
    arena.Run(1, 0.1f);
    EXPECT_NEAR(ReadPosition(entity).x, 1, 1e-5f);
    // The velocity is damped from 20 to 10 before the body moves, so 0.1 s takes it to x = 1 and
    // not 2.
    EXPECT_EQ(ReadVelocity(entity).linear, Vec2(10, 0));
    // An angle beyond a full turn comes out of the step wrapped: 7 becomes about 0.717.
    EXPECT_NEAR(ReadRotation(entity), 7 - 6.283185f, 1e-5f);
    // A write in the current tick would have turned this false, so the step did not count as one.
    EXPECT_TRUE(HasPositionChanged(entity));
}

TEST_F(Bodies, GroupsDecideWhoIsPushed) {
    const ColliderSettings settings{.form = std::make_shared<CircleForm>()};
    const Entity rock = Entity::Create();
    SetScale(rock, {2, 2});
    settings.Apply(rock, obstacle.collisionFilter, {});
    const Entity mob = arena.Spawn({0.5f, 0});
    const Entity item = arena.Spawn({0.4f, 0}, GameGroupType::InteractiveItem);
    arena.Run(30);

    EXPECT_TRUE(IsKinematic(rock));
    EXPECT_EQ(ReadPosition(rock), Vec2());
    // The rock has radius 0.5 * 2 and the mob 0.5, so the mob is pushed out to 1.5, while the
    // item, which starts inside the rock too, stays put.
    EXPECT_NEAR(ReadPosition(mob).x, 1.5f, 0.02f);
    EXPECT_EQ(ReadPosition(item), Vec2(0.4f, 0));
}

TEST_F(Bodies, AStaticBodyWithoutFormIsFeltWhereverAndWheneverItIsPut) {
    const Entity mob = arena.Spawn({0.5f, 0});
    const Entity wall = Entity::Create();
    SetupPhysicsBody(wall, BodyType::Static);
    SetCollider(wall, ColliderExt::GetSphere({}, 1, obstacle.collisionFilter), nullptr);
    SetScale(wall, {3, 3});
    arena.Run(30);
    // Without a form there is nothing to rebuild from, so the scale of 3 does not change the
    // radius of 1 and the mob rests at 1 + 0.5.
    EXPECT_NEAR(ReadPosition(mob).x, 1.5f, 0.02f);

    SetPosition(wall, {1, 0});
    arena.Run(30);
    // Moving a static body has to reach the simulation too: the mob is pushed on to 1 + 1.5.
    EXPECT_NEAR(ReadPosition(mob).x, 2.5f, 0.02f);
}

TEST_F(Bodies, WithoutStatsOrSizeTheyStayFinite) {
    const Entity neighbour = arena.Spawn({0.1f, 0});
    const CircleForm form;
    const Entity bare = Entity::Create();
    ColliderExt::ApplyDynamicCollider(bare, form, obstacle);
    const Entity shapeless = Entity::Create();
    SetupPhysicsBody(shapeless, BodyType::Dynamic);
    GetVelocity(shapeless).linear = {0, 1};
    arena.Run(20, 0.05f);

    EXPECT_EQ(ReadMass(bare).inverseMass, 1);
    // The distance is the neighbour's radius alone, as if the body without stats were a point.
    EXPECT_NEAR(Distance(neighbour, bare), 0.5f, 0.02f);
    // 20 ticks of 0.05 s at speed 1 make 1, so this body is not damped.
    EXPECT_NEAR(ReadPosition(shapeless).y, 1, 1e-4f);
}

TEST_F(Bodies, ContactsAreDeliveredOnlyWhenSwitchedOnAndToThoseWhoAsk) {
    const Entity player = arena.Spawn({}, GameGroupType::Player);
    const Entity mob = arena.Spawn({0.2f, 0});
    const Entity zone = arena.Spawn({-0.9f, 0});
    SetResponse(player, Engine::CollisionResponse::CollideRaiseCollisionEvents);
    SetResponse(zone, Engine::CollisionResponse::RaiseTriggerEvents);
    const auto& collisions = *Archetype<CollisionPhysicsEvent>::Instance();
    const auto& triggers = *Archetype<TriggerPhysicsEvent>::Instance();
    arena.Run();
    // The player overlaps both others by now, but delivery is off until the two flags below are
    // set.
    EXPECT_EQ(collisions.Count() + triggers.Count(), 0);

    auto& events = ServiceLocator<PhysicsEventsLocalStatePart>::Require();
    events.sendCollisionEvents = events.sendTriggerEvents = true;
    arena.Run();
    // The player touches the mob at 0.2 and the zone at 0.9, closer than two radii of 0.5, while
    // the mob and the zone are 1.1 apart. The mob touches the player as well but did not ask for
    // events, so there are two records and not three.
    EXPECT_EQ(collisions.Count() + triggers.Count(), 2);
    EXPECT_THAT(collisions.ReadElement(player).collisionEntities.AsSpan(), testing::ElementsAre(mob));
    EXPECT_THAT(triggers.ReadElement(zone).triggerEntities.AsSpan(), testing::ElementsAre(player));

    SetPosition(player, {9, 9});
    arena.Run();
    EXPECT_EQ(collisions.Count() + triggers.Count(), 0);
}

TEST_F(Bodies, AJointHoldsUntilEitherEndIsKilled) {
    const Entity a = arena.Spawn({});
    const Entity b = arena.Spawn({8, 0});
    const Entity tethered = arena.Spawn({0, 30});
    const Entity joint = JointExt::ApplyJoint(a, b, {3, 2, 2, 1});
    // With an empty entity as its other end, the joint holds to the origin: the body starts at 30
    // and is drawn in to 20.
    JointExt::ApplyJoint(tethered, Entity::EMPTY, {20, 20, 2, 1});
    JointExt::ApplyJoint(a, Entity::Create(), {50, 50, 2, 1});
    arena.Run(100);
    EXPECT_NEAR(Distance(a, b), 3, 0.05f);
    EXPECT_NEAR(ReadPosition(tethered).y, 20, 0.05f);

    DestroyStatePartExt::RequestKill(b);
    for (int i = 0; i < 2; ++i) ServiceLocator<DestroyStatePart>::Require().AdvanceTick(Arena::TICK);
    EXPECT_FALSE(EntitiesStateExt::IsExist(joint));
    // One more step has to get by without the killed body and its joint.
    arena.Run();
}

TEST(PhysicsJoint, CountsOnlyRealChangesAndSortsItsRanges) {
    const auto frame = Engine::BodyFrame::At({1, 0, 2});
    PhysicsJoint joint = PhysicsJoint::CreatePrismatic(frame, frame, {5, 1});
    EXPECT_EQ(joint[PhysicsJoint::PRISMATIC_DISTANCE_ON_AXIS_INDEX].range, (Engine::FloatRange{1, 5}));

    const uint8_t version = joint.Version();
    // Writing equal values must not raise the version, which would report a change where there is
    // none.
    joint.SetBodyAFromJoint(frame);
    joint.SetConstraints(joint.GetConstraints());
    EXPECT_EQ(joint.Version(), version);
    joint.SetBodyAFromJoint({});
    EXPECT_EQ(joint.Version(), version + 1);

    PhysicsJoint plane;
    PhysicsJoint::CreateRagdoll(frame, frame, -9, {9, 0}, {-9, 1}, joint, plane);
    // Angles of 9 and -9 lie beyond a half turn and are limited: the cone ends at pi and the twist
    // begins at -pi.
    EXPECT_FLOAT_EQ(joint[PhysicsJoint::RAGDOLL_PRIMARY_MAX_CONE_INDEX].range.max, 3.1415927f);
    EXPECT_FLOAT_EQ(joint[PhysicsJoint::RAGDOLL_PRIMARY_TWIST_RANGE_INDEX].range.min, -3.1415927f);
    EXPECT_FLOAT_EQ(plane[PhysicsJoint::RAGDOLL_PERPENDICULAR_RANGE_INDEX].range.min, 1.5707964f);
}
