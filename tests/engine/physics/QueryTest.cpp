/*
 * Checks a world's box, distance and sweep queries against slow geometry written out here, in
 * scenes of random shapes. The fixture fills and steps a scene, each test draws random queries,
 * and CheckEachBody pairs the hits with the world's bodies, so that a missed body fails as well as
 * a wrong hit. BruteDistance works on the placed vertices, and BruteSweptDistance searches it
 * along a way. Tests without random scenes cover released colliders, NaN input and hulls.
 */
#include <gtest/gtest.h>

#include "TestScene.h"
#include "runtime/core/Random.h"

using namespace Engine;

namespace {

/// Answers this close to the verdict's edge may go either way.
constexpr float MARGIN = 2e-3f;

float Cross(Vec2 a, Vec2 b) {
    return a.x * b.y - a.y * b.x;
}

std::vector<Vec2> Outline(const PlacedShape& placed, Vec2 shift = {}) {
    std::vector<Vec2> outline;
    for (const Vec2 vertex : placed.shape.Vertices()) outline.push_back(placed.pose.ToWorld(vertex) + shift);
    return outline;
}

// The nearest point is the projection on the line, clamped to the ends: for (3, 4) and the segment
// from (0, 0) to (2, 0), `along` is 6 / 4, clamped to 1, which gives the distance to (2, 0). Equal
// ends would divide 0 by 0.
float ToSegment(Vec2 point, Vec2 a, Vec2 b) {
    const float along = a == b ? 0 : Clamp01(glm::dot(point - a, b - a) / glm::dot(b - a, b - a));
    return glm::distance(point, a + (b - a) * along);
}

// Holds for counterclockwise outlines, where an inner point is left of each edge. A point on an
// edge counts as outside, and an outline of one or two vertices contains nothing.
bool Contains(const std::vector<Vec2>& outline, Vec2 point) {
    for (size_t i = 0; i < outline.size(); ++i) {
        if (Cross(outline[(i + 1) % outline.size()] - outline[i], point - outline[i]) <= 0) return false;
    }
    return true;
}

/// Compares every edge with every edge.
float BruteDistance(const PlacedShape& query, Vec2 shift, const PlacedShape& target) {
    const std::vector<Vec2> p = Outline(query, shift);
    const std::vector<Vec2> q = Outline(target);
    // Without crossing edges, one outline is either wholly inside the other or apart from it, so
    // one vertex of each tells.
    if (Contains(p, q[0]) || Contains(q, p[0])) return 0;
    float nearest = INFINITY;
    for (size_t i = 0; i < p.size(); ++i) {
        for (size_t j = 0; j < q.size(); ++j) {
            const Vec2 a = p[i], b = p[(i + 1) % p.size()], c = q[j], d = q[(j + 1) % q.size()];
            // Edges cross when each has its ends strictly on both sides of the other. Ends that
            // only touch give a product of 0 and are left to the distances below, which come out
            // as 0.
            if (Cross(b - a, c - a) * Cross(b - a, d - a) < 0 && Cross(d - c, a - c) * Cross(d - c, b - c) < 0)
                return 0;
            // Edges that do not cross are nearest at an end of one of them. Only a and c are
            // measured, as b and d have their turn as the start of the next edge.
            nearest = std::min({nearest, ToSegment(a, c, d), ToSegment(c, a, b)});
        }
    }
    // Outlines 0.7 apart with radii of 0.5 each would give -0.3, which is an overlap and counts as
    // 0.
    return std::max(nearest - query.shape.Radius() - target.shape.Radius(), 0.f);
}

/// The distance along a straight way has one valley, which a search by thirds finds.
float BruteSweptDistance(const PlacedShape& query, Vec2 way, const PlacedShape& target, float end = 1) {
    float start = 0;
    const auto at = [&](float t) { return BruteDistance(query, way * t, target); };
    // Each round keeps two thirds, so 24 of them leave about 0.00006 of the way.
    for (int i = 0; i < 24; ++i) {
        const float third = (end - start) / 3;
        at(start + third) <= at(end - third) ? end -= third : start += third;
    }
    return at(start);
}

class RandomScene : public testing::TestWithParam<int> {
protected:
    RandomScene() {
        for (int i = 0; i < 40; ++i) {
            const Shape shape = AnyShape(i % 5);
            const Pose pose = AnyPose();
            RigidBody& body = i % 4 ? scene.Add(shape, pose, {.linearVelocity = AnyPoint(20), .inverseInertia = 1})
                                    : scene.AddStatic(shape, pose);
            body.collider->filter.belongsTo = i % 7 ? 1u << 20 : 1;
            if (i % 3 == 0) body.collider->material.collisionResponse = CollisionResponse(random.Range(0, 4));
        }
        // One too large for any cell, and one so far off that the cells have wrapped around many times.
        scene.AddStatic(Shape::Box({90, 0.5f}), AnyPose()).collider->filter.belongsTo = filter.collidesWith;
        scene.AddStatic(Shape::Circle(0.5f), {{1024, -2048}}).collider->filter.belongsTo = filter.collidesWith;
        scene.Step(0.033f, 3);
    }

    Vec2 AnyPoint(float range) { return {random.Range(-range, range), random.Range(-range, range)}; }
    Pose AnyPose() { return {AnyPoint(9), random.Range(-7.f, 7.f)}; }

    // Kind 2 is a box without width, a segment off its centre. The higher kinds are hulls of
    // points on an ellipse, where none lies inside the others.
    Shape AnyShape(int kind) {
        if (kind == 0) return Shape::Circle(random.Range(0.f, 2.f));
        if (kind == 1) return Shape::Box(glm::abs(AnyPoint(4)));
        if (kind == 2) return Shape::Box({0, 3}, AnyPoint(1));
        std::vector<Vec2> points;
        for (int i = 0; i < (kind == 3 ? 5 : 20); ++i) points.push_back(glm::normalize(AnyPoint(1)) * Vec2(2, 1));
        return Shape::Hull(points);
    }

    /// Calls `check` for each body that passes the filter, with its hit if it has one.
    void CheckEachBody(const std::vector<QueryHit>& hits, auto check) {
        for (int index = 0; const RigidBody& body : scene.world.Bodies()) {
            const auto count = std::ranges::count(hits, index, &QueryHit::rigidBodyIndex);
            const auto hit = std::ranges::find(hits, index++, &QueryHit::rigidBodyIndex);
            const bool passes = body.collider->filter.belongsTo == filter.collidesWith;
            ASSERT_LE(count, passes ? 1 : 0);
            if (passes) check(PlacedShape{body.collider->shape, body.pose}, count ? &*hit : nullptr);
        }
        hitCount += hits.size();
    }

    // Guards against tests that agree because nothing was hit.
    void TearDown() override { EXPECT_GT(hitCount, 10u); }

    Random random{static_cast<uint64_t>(GetParam())};
    TestScene scene;
    CollisionFilter filter{.belongsTo = 1, .collidesWith = 1u << 20};
    size_t hitCount = 0;
};

INSTANTIATE_TEST_SUITE_P(Seeds, RandomScene, testing::Range(0, 3));

}  // namespace

TEST_P(RandomScene, BoundingBoxQueriesAgreeWithBruteForce) {
    for (int i = 0; i < 40; ++i) {
        const Vec2 center = AnyPoint(9);
        const Aabb bounds = Aabb::Around(center, random.Range(0.f, 4.f));
        std::vector<int> indexes;
        EXPECT_EQ(scene.world.OverlapAabb(bounds, filter, indexes), !indexes.empty());

        std::vector<QueryHit> hits;
        for (const int index : indexes) hits.push_back({.rigidBodyIndex = index});
        CheckEachBody(hits, [&](const PlacedShape& target, const QueryHit* hit) {
            EXPECT_EQ(hit != nullptr, target.Bounds().Overlaps(bounds));
        });
    }
}

TEST_P(RandomScene, OverlapsAndDistancesAgreeWithBruteForce) {
    for (int i = 0; i < 40; ++i) {
        const Shape shape = i % 3 == 2 ? Shape() : AnyShape(i % 3);
        const PlacedShape query{shape, AnyPose()};
        const float reach = i % 3 == 2 ? 3 : 0;
        std::vector<QueryHit> hits;
        AllHitsCollector collector(hits, reach);
        scene.world.CalculateDistance(query, filter, collector);

        CheckEachBody(hits, [&](const PlacedShape& target, const QueryHit* hit) {
            const float distance = BruteDistance(query, {}, target);
            if (hit) {
                EXPECT_NEAR(hit->fraction, distance, MARGIN);
                EXPECT_LE(hit->fraction, reach);
            } else {
                // BruteDistance gives 0 for an overlap, so without the max a missed overlap would
                // pass at reach 0, as 0 > -0.002.
                EXPECT_GT(distance, std::max(reach - MARGIN, 0.f));
            }
        });
    }
}

TEST_P(RandomScene, SweepsAgreeWithBruteForce) {
    for (int i = 0; i < 12; ++i) {
        const Shape shape = AnyShape(i % 2);
        const PlacedShape query{shape, AnyPose()};
        const Vec2 way = i < 2 ? Vec2() : AnyPoint(6);
        std::vector<QueryHit> hits;
        AllHitsCollector collector(hits);
        scene.world.Cast(query, way, filter, collector);

        CheckEachBody(hits, [&](const PlacedShape& target, const QueryHit* hit) {
            if (!hit) {
                // Bounds grown by the way's length on all sides hold the whole sweep, so a target
                // outside them needs no search.
                if (!query.Bounds().Expanded(glm::length(way)).Overlaps(target.Bounds())) return;
                EXPECT_GT(BruteSweptDistance(query, way, target), 0);
                return;
            }
            EXPECT_LT(BruteDistance(query, way * hit->fraction, target), MARGIN);
            // A first hit has nothing before it: for a hit at 0.4, the way up to 0.39 must be
            // clear.
            if (hit->fraction > 0.01f) EXPECT_GT(BruteSweptDistance(query, way, target, hit->fraction - 0.01f), 0);
        });
    }
}

TEST(Queries, MissReleasedBodiesAtOnceAndNothingElse) {
    TestScene scene;
    const BodyId id = scene.Add(Shape::Circle(1), {}).id;
    scene.Step();
    const auto isFound = [&] {
        std::vector<int> indexes;
        return scene.world.OverlapAabb(Aabb::Around({}, INFINITY), CollisionFilter::Everything(), indexes);
    };

    // Neither a wrong index nor a wrong generation may release the body; only both right do, and
    // then without another step.
    scene.world.ReleaseCollider(7, id);
    scene.world.ReleaseCollider(0, {id.slot, id.generation + 1});
    EXPECT_TRUE(isFound());
    scene.world.ReleaseCollider(0, id);
    EXPECT_FALSE(isFound());
}

TEST(Queries, FindNothingFromNaN) {
    TestScene scene;
    scene.Add(Shape::Box({2, 2}), {});
    scene.Step();
    std::vector<QueryHit> hits;
    AllHitsCollector collector(hits);
    const Shape box = Shape::Box({1, 1});
    const CollisionFilter filter = CollisionFilter::Everything();

    // The box would overlap the body at the origin if position, angle and way held no NaN.
    EXPECT_FALSE(scene.world.CalculateDistance({box, {{NAN, 0}}}, filter, collector));
    EXPECT_FALSE(scene.world.CalculateDistance({box, {{}, NAN}}, filter, collector));
    EXPECT_FALSE(scene.world.Cast({box, {}}, {0, NAN}, filter, collector));
}

TEST(Shape, HullDropsInnerPointsAndKnowsItsMass) {
    // One point is inside, one on an edge and one a duplicate, which leaves the square from (1, 0)
    // to (3, 2).
    const Vec2 points[] = {{3, 2}, {1, 0}, {2, 1}, {3, 0}, {1, 2}, {2, 0}, {3, 2}};
    const Shape square = Shape::Hull(points);
    EXPECT_EQ(square.Vertices().size(), 4u);
    EXPECT_LT(glm::distance(square.CalculateMassProperties().center, {2, 1}), 1e-6f);
    EXPECT_NEAR(square.CalculateMassProperties().inertia, (4 + 4) / 12.f, 1e-6f);
}
