/*
 * Checks the spatial queries of CastExt: overlaps, sweeps, tests against given entities and
 * lookups by position. The main test compares them with plain geometry over a random crowd, and
 * the others pin down single rules such as edges, order, stale bodies and rotation. Queries over
 * the world see the bodies as of the last step, so tests spawn, run the arena and query after
 * that. Many queries refill the shared `found` list, so a result has to be used before the next
 * query.
 */
#include <gtest/gtest.h>

#include "corvantis/world/EntitiesState.h"
#include "game/battle/physics/CastExt.h"
#include "game/battle/physics/PhysicsLocalStatePart.h"
#include "game/battle/physics/PhysicsStatePartExt.h"
#include "runtime/core/Random.h"
#include "support/physics/Arena.h"

using namespace GameLogic;
using namespace GameLogic::CastExt;
using namespace Generic::Float2MathExt;
using PhysicsStatePartExt::ReadPosition;
using testing::ElementsAre;

namespace {

// Radius of a body spawned without a form. The expected gaps subtract it, because most queries
// look for bodies and not for centres.
constexpr float RADIUS = 0.5f;

class Casts : public testing::Test {
protected:
    Arena arena;
    const PhysicsWorld& world = Corvantis::ServiceLocator<PhysicsLocalStatePart>::Require().GetPhysicsWorld();
    const CollisionFilter enemies = GameGroupExt::GetHitFilter(GameGroupType::Player, SideType::Enemy);
    std::vector<Entity> found;
};

/// The least of `gapAt` from 0 to 1, by trying many places.
float LeastGap(auto gapAt) {
    float least = INFINITY;
    // The sweeps below are at most about 4.24 long, so neighbouring places are at most 0.085
    // apart. The least gap is then off by no more than 0.043, which is inside the 0.06 that the
    // crowd test leaves open.
    for (int i = 0; i <= 50; ++i) least = std::min(least, gapAt(static_cast<float>(i) / 50));
    return least;
}

}  // namespace

TEST(GameGroupExt, HitsReachTheSidesThatTheyAreMeantFor) {
    using enum GameGroupType;
    const auto both = Corvantis::EnumMask<>::From(SideType::Enemy, SideType::Ally);
    const struct {
        GameGroupType group;
        Corvantis::EnumMask<SideType> sides;
        // The masks have 2 for players and 4 for mobs, so a player who hits both sides reaches 6.
        // An obstacle has no sides and reaches nothing.
        uint32_t reached;
    } cases[] = {{Player, SideType::Enemy, 4},
                 {Player, both, 6},
                 {Mob, SideType::Enemy, 2},
                 {Mob, SideType::Ally, 4},
                 {Obstacle, both, 0}};
    for (const auto& c : cases) EXPECT_EQ(GameGroupExt::GetHitFilter(c.group, c.sides).collidesWith, c.reached);

    EXPECT_TRUE(GameGroupExt::GetMagnetFilter().Meets(GameGroupExt::GetCollisionFilter(InteractiveItem)));
    CollisionFilter merged = GameGroupExt::GetHitFilter(Player, SideType::Enemy);
    GameGroupExt::Merge(merged, GameGroupExt::GetHitFilter(Mob, SideType::Enemy));
    // Merge joins both masks, so two filters that each hit one side become one that hits both.
    EXPECT_EQ(merged, (CollisionFilter{6, 6}));
}

TEST_F(Casts, AgreeWithBruteForceOverARandomCrowd) {
    // The seed is fixed, so each run sees the same crowd.
    Random random(7);
    const auto anyPoint = [&](float range) { return Vec2{random.Range(-range, range), random.Range(-range, range)}; };
    std::vector<Entity> mobs;
    for (int i = 0; i < 50; ++i) mobs.push_back(arena.Spawn(anyPoint(8)));
    // Players stand among the mobs so that a query which ignores its filter finds too much.
    for (int i = 0; i < 10; ++i) arena.Spawn(anyPoint(8), GameGroupType::Player);
    arena.Run(3);

    // `gapOf` is negative for a mob that must be found. Those right at the edge may go either way.
    size_t total = 0;
    const auto expectFound = [&](const char* query, bool answer, auto gapOf) {
        EXPECT_EQ(answer, !found.empty()) << query;
        size_t foundMobs = 0;
        for (const Entity mob : mobs) {
            const auto count = std::ranges::count(found, mob);
            foundMobs += count;
            // The count is compared with 0 or 1, so a mob that is found twice fails as well.
            if (const float gap = gapOf(ReadPosition(mob)); std::abs(gap) > 0.06f) EXPECT_EQ(count, gap < 0) << query;
        }
        // Whatever was found besides the mobs, such as a player, makes the two numbers differ.
        EXPECT_EQ(foundMobs, found.size()) << query;
        total += foundMobs;
    };

    for (int i = 0; i < 12; ++i) {
        const Vec2 from = anyPoint(7);
        const Vec2 to = from + anyPoint(3);
        const Vec2 size = Abs(anyPoint(5));
        const Rotation facing = random.Range(-6.f, 6.f);
        const float radius = random.Range(1.f, 4.f);
        const float opening = random.Range(0.2f, 6.f);
        const auto circleGap = [&](Vec2 center, Vec2 mob) { return Distance(center, mob) - radius - RADIUS; };
        const auto boxGap = [&](Vec2 center, Vec2 mob) {
            // The mob is put into the box's own axes, across the facing and along it. Inside the
            // box both excesses are cut to 0, which leaves a gap of -0.5.
            const Vec2 local(Cross(facing.ToDirection(), mob - center), Dot(facing.ToDirection(), mob - center));
            return Magnitude(Max(Abs(local) - size / 2.f, {})) - RADIUS;
        };

        expectFound("circle", OverlapCircle(from, radius, enemies, found),
                    [&](Vec2 mob) { return circleGap(from, mob); });
        // Has to follow the overlap directly, since it compares with `found` and the next query
        // refills that.
        EXPECT_EQ(CheckSphere(world, from, radius, enemies), !found.empty());
        EXPECT_EQ(EntitiesVsCircle(mobs, from, radius, enemies, found), CheckSphere(world, from, radius, enemies));

        expectFound("box", OverlapBox(from, facing, size, enemies, found), [&](Vec2 mob) { return boxGap(from, mob); });
        EXPECT_EQ(CheckBox(world, from, facing, size, enemies), !found.empty());

        expectFound("circle sweep", CastCircle(from, to, radius, enemies, found),
                    [&](Vec2 mob) { return LeastGap([&](float t) { return circleGap(Lerp(from, to, t), mob); }); });
        // The 1 is the start rotation, which plays no part in the result; the expected gap uses
        // the end rotation alone.
        expectFound("box sweep", CastBox(from, to, 1, facing, size, enemies, found),
                    [&](Vec2 mob) { return LeastGap([&](float t) { return boxGap(Lerp(from, to, t), mob); }); });
        // Copied because the single-entity queries below write into `found`.
        const std::vector<Entity> swept = found;
        for (const Entity mob : mobs) {
            EXPECT_EQ(EntityVsCastBox(mob, from, to, 1, facing, size, enemies, found),
                      std::ranges::count(swept, mob) == 1);
        }

        expectFound("sector", OverlapSector(from, facing, radius, opening, enemies, found), [&](Vec2 mob) {
            // The angle by which the mob lies outside the opening. Up to 0 the arc is nearest and
            // the circle gap holds. Beyond that, the nearer straight edge is laid on the x axis:
            // with radius 2, a mob at distance 3 and 0.5 rad outside is at (2.63, 1.44), nearest
            // to (2, 0), and its gap is 1.57 - 0.5 = 1.07.
            const float aside = std::abs(Atan(Rotate_Rad(mob - from, -facing))) - opening / 2;
            if (aside <= 0) return circleGap(from, mob);
            const Vec2 besideEdge = Distance(from, mob) * CosSin(aside);
            return Distance(besideEdge, {std::clamp(besideEdge.x, 0.f, radius), 0}) - RADIUS;
        });

        std::vector<EntityWithSqrDistance> near;
        const bool anyNear = PositionOverlapCircle(from, radius, enemies, near);
        found.clear();
        for (const auto& [entity, sqrDistance] : near) found.push_back(entity);
        // Position queries go by the centre, so the body's radius is not subtracted.
        expectFound("positions", anyNear, [&](Vec2 mob) { return Distance(from, mob) - radius; });

        // The near edge of the body has to lie within the ring. For radius 3 that means centres
        // from 3.3 to 3.5; a body that merely reaches across the ring does not count.
        const auto isInRing = [&](Entity mob) { return std::abs(circleGap(from, ReadPosition(mob)) + 0.1f) <= 0.1f; };
        EXPECT_EQ(CheckTorus(world, from, radius - 0.2f, radius, enemies), std::ranges::any_of(mobs, isInRing));
    }
    // Guards against a crowd so thin that the comparisons above would hold without proving much.
    EXPECT_GT(total, 200u);
}

TEST_F(Casts, SeeNewBodiesAfterAStepAndDroppedOnesNoMore) {
    const Entity first = arena.Spawn({});
    // Spawned but not yet stepped, so the world does not know the body.
    EXPECT_FALSE(OverlapCircle({}, 9, enemies, found));
    const Entity second = arena.Spawn({3, 0});
    const Entity third = arena.Spawn({6, 0});
    arena.Run(200);

    Corvantis::EntitiesStateExt::Destroy(first);
    Corvantis::EntitiesStateExt::Destroy(arena.Spawn({}));
    PhysicsStatePartExt::RemoveCollider(third);
    // No step has run since the removals, yet the dropped bodies must not come back, nor the one
    // spawned in between.
    OverlapCircle({}, 9, enemies, found);
    EXPECT_THAT(found, ElementsAre(second));
}

TEST_F(Casts, OfListsStopAtTheFirstHitAndIgnoreRotationAndTriggers) {
    BoxForm plank;
    plank.size = {6, 0.2f};
    const Entity list[] = {Entity::Create(), arena.Spawn({0, 5}), arena.Spawn({}, GameGroupType::Mob, &plank),
                           arena.Spawn({2, 0})};
    PhysicsStatePartExt::SetRotation(list[2], 0);

    EXPECT_TRUE(EntitiesVsBox(list, {2, 0}, 0, {1, 1}, enemies, found));
    // At rotation 0 the plank would reach only 0.1 along x. It is found at x = 2 because the list
    // queries leave its rotation out, and as the earlier entry it keeps the last one from being
    // reported.
    EXPECT_THAT(found, ElementsAre(list[2]));
    EXPECT_FALSE(EntitiesVsBox({}, {2, 0}, 0, {1, 1}, enemies, found));
    EXPECT_FALSE(EntitiesVsCircle(list, {2, 0}, 1, GameGroupExt::GetMagnetFilter(), found));

    Engine::Collider& collider = *PhysicsStatePartExt::GetPhysicsData(list[1]).physicsBody.collider.ColliderPtr();
    collider.material.collisionResponse = Engine::CollisionResponse::RaiseTriggerEvents;
    // The overlap passes over a trigger, while the sweep below finds the same one even with no
    // distance to travel.
    EXPECT_FALSE(EntityVsCircle(list[1], {0, 5}, 1, enemies, found));
    EXPECT_TRUE(EntityVsCastCircle(list[1], {0, 5}, {0, 5}, 1, enemies, found));
}

TEST_F(Casts, ByPositionIncludeTheEdgeAndSortNearestFirst) {
    const Entity edge = arena.Spawn({3, 4});
    const Entity close = arena.Spawn({1, 0});
    // The body reaches to within 4.7 of the origin, but its centre is outside 5, so it must not be
    // listed.
    arena.Spawn({-5.2f, 0});
    arena.Run();

    // The query appends, so these two stay. After sorting, NAN comes first and then 1, 9 and 25,
    // which puts the edge hit last.
    std::vector<EntityWithSqrDistance> near{{{}, 9}, {{}, NAN}};
    EXPECT_TRUE(AppendPositionOverlapCircle(world, {}, 5, enemies, near));
    SortByDistance(near);
    ASSERT_EQ(near.size(), 4u);
    EXPECT_TRUE(std::isnan(near[0].sqrDistance));
    EXPECT_EQ(near[1].entity, close);
    EXPECT_EQ(near[3].entity, edge);
}

TEST_F(Casts, KeepTheClosestHitOfAnotherEntity) {
    const Entity self = arena.Spawn({});
    arena.Spawn({8, 0});
    const Entity next = arena.Spawn({4, 0});
    arena.Spawn({6, 0});
    arena.Run();

    ClosestHit_WithExclude_Collector collector(self);
    EXPECT_TRUE(world.Cast({Engine::Shape::Circle(RADIUS), {}}, {10, 0}, enemies, collector));
    EXPECT_EQ(EntityOf(collector.ClosestHit().body), next);
    // The circles touch when their centres are 1 apart, at 3 of the 10 to travel.
    EXPECT_NEAR(collector.ClosestHit().fraction, 0.3f, 1e-4f);
}

TEST_F(Casts, TurnASweptBoxByItsEndRotationAlone) {
    const Entity ahead = arena.Spawn({0, 2.5f});
    const Entity aside = arena.Spawn({2.5f, 0});
    arena.Run();

    // A plank that reaches 3 along its facing and 0.1 across, swept a little along the y axis.
    const Vec2 plank{0.2f, 6};
    const struct {
        Rotation start, end;
        Entity hit, missed;
    } cases[] = {{0, QUARTER_TURN, ahead, aside}, {QUARTER_TURN, 0, aside, ahead}};
    // Start and end are swapped between the cases. If the start rotation counted too, both bodies
    // would be found each time.
    for (const auto& c : cases) {
        EXPECT_TRUE(CastBox({0, -0.2f}, {0, 0.2f}, c.start, c.end, plank, enemies, found)) << c.end.rad;
        EXPECT_THAT(found, ElementsAre(c.hit)) << c.end.rad;
        EXPECT_TRUE(EntityVsCastBox(c.hit, {0, -0.2f}, {0, 0.2f}, c.start, c.end, plank, enemies, found));
        EXPECT_FALSE(EntityVsCastBox(c.missed, {0, -0.2f}, {0, 0.2f}, c.start, c.end, plank, enemies, found));
    }
}
