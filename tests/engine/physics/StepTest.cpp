/*
 * Steps a world through small scenes with known outcomes: top speeds, crowds, springs, contacts,
 * events and broken input. The AnyStep tests repeat a scene with four step lengths from 0.0165 to
 * 0.66, so their expectations must hold for each, while the others choose their own. Tests change
 * a scene through the vectors of TestScene, which the next step hands to the world. Many expected
 * places follow from BALL's radius of 0.5: two touching balls are 1 apart.
 */
#include <gtest/gtest.h>

#include "TestScene.h"

using namespace Engine;

namespace {

const Shape BALL = Shape::Circle(0.5f);

// The root spreads the points evenly, and the added 0.5 keeps index 0 off the origin, where the
// normalize in the crowd test would give NaN. With spacing 0.8, index 0 is at radius 0.57 and
// index 299 at 13.8.
Vec2 OnSpiral(int index, float spacing) {
    const auto turn = static_cast<float>(index);
    return Pose{.angle = turn * 2.4f}.Rotate({spacing * std::sqrt(turn + 0.5f), 0});
}

float SmallestDistance(const TestScene& scene) {
    float smallest = INFINITY;
    for (int a = 0; a < CountOf(scene.bodies); ++a) {
        for (int b = 0; b < a; ++b) smallest = scene.Distance(a, b) > smallest ? smallest : scene.Distance(a, b);
    }
    return smallest;
}

/// Runs with steps of every length that the game makes.
class AnyStep : public testing::TestWithParam<float> {
protected:
    // Accelerations go into the velocities before each step, read from the scene as the last step
    // left it. The final step may pass `seconds`: 4 seconds in steps of 0.66 take 7.
    void Run(float seconds, auto accelerationOf) {
        for (float time = 0; time < seconds; time += GetParam()) {
            for (int i = 0; i < CountOf(scene.motions); ++i) {
                scene.motions[i].linearVelocity += accelerationOf(i) * GetParam();
            }
            scene.Step(GetParam());
        }
    }

    TestScene scene;
};

INSTANTIATE_TEST_SUITE_P(Lengths, AnyStep, testing::Values(0.0165f, 0.033f, 0.2f, 0.66f));

}  // namespace

TEST_P(AnyStep, TopSpeedIsAccelerationOverDamping) {
    scene.Add(BALL, {}, {.linearDamping = 10});
    Run(4, [](int) { return Vec2(800, 0); });
    EXPECT_NEAR(scene.motions[0].linearVelocity.x, 80, 0.1f);

    const float before = scene.Position(0).x;
    // Shorter than any of the step lengths, so this is exactly one step.
    Run(0.001f, [](int) { return Vec2(800, 0); });
    EXPECT_NEAR(scene.Position(0).x - before, 80 * GetParam(), 0.1f);
}

TEST_P(AnyStep, CrowdPressedOnOnePointStaysApart) {
    for (int i = 0; i < 300; ++i) scene.Add(BALL, {OnSpiral(i, 0.8f)}, {.inverseInertia = 8, .linearDamping = 10});
    Run(6, [&](int i) { return glm::normalize(-scene.Position(i)) * 30.f; });

    // Balls touch at 1, so the pile may squeeze them by 0.4. Packed as tightly as discs can be,
    // 300 would fill a radius of about 9.1, and the outermost start at 13.8, beyond the 12.
    EXPECT_GT(SmallestDistance(scene), 0.6f);
    for (const RigidBody& body : scene.bodies) ASSERT_LT(glm::length(body.pose.position), 12);
}

TEST_P(AnyStep, SpringRingHoldsAgainstAPullApart) {
    for (int i = 0; i < 4; ++i) scene.Add(BALL, {OnSpiral(i, 6)}, {.linearDamping = 10});
    for (int i = 0; i < 4; ++i) scene.Join(i, (i + 1) % 4, {1.5f, 2}, 3, 0.5f);
    Run(8, [](int i) { return Vec2(i == 0 ? 40 : 0, 0); });

    // Only ball 0 is pulled. Ball 2 starts at an x of about 0.8 and has no joint with it, so the
    // pull must come through 1 and 3.
    EXPECT_GT(scene.Position(2).x, 2) << "The others are dragged along.";
    for (int i = 0; i < 4; ++i) EXPECT_THAT(scene.Distance(i, (i + 1) % 4), testing::FloatNear(1.9f, 0.6f));
}

TEST_P(AnyStep, CoincidentStartsSeparate) {
    // Equal centres give no direction to separate in. Ball 5 cannot be moved, so the others must
    // leave it exactly in place.
    for (int i = 0; i < 12; ++i) scene.Add(BALL, {{500, 500}}, {.inverseMass = i == 5 ? 0.f : 1.f});
    Run(3, [](int) { return Vec2(); });
    EXPECT_GT(SmallestDistance(scene), 0.95f);
    EXPECT_EQ(scene.Position(5), Vec2(500, 500));
}

TEST(Joints, AreSlackWithinTheRangeAndSwingAtTheirFrequencyOutside) {
    TestScene scene;
    scene.Add(BALL, {}, {.inverseMass = 0});
    scene.Add(BALL, {{3, 0}}, {.linearVelocity = {1, 0}});
    scene.Join(0, 1, {2, 4}, 0.5f, 0);

    scene.Step(0.002f, 490);
    EXPECT_EQ(scene.motions[1].linearVelocity, Vec2(1, 0));
    // Out and back is half a period.
    scene.Step(0.002f, 510);
    // The ball was at 3.98 after 0.98 seconds, still slack. It passes 4 at 1 second, and half a
    // period at 0.5 Hz is another second, so at 2 seconds it is back at 4 with its speed reversed.
    EXPECT_NEAR(scene.Position(1).x, 4, 0.02f);
    EXPECT_NEAR(scene.motions[1].linearVelocity.x, -1, 0.03f);
}

TEST(Joints, LetTheirBodiesCollideUnlessToldNotToAndSkipMissingOnes) {
    for (const bool enableCollision : {true, false}) {
        TestScene scene;
        scene.Add(BALL, {}, {.linearDamping = 5});
        scene.Add(BALL, {{2, 0}}, {.linearDamping = 5});
        scene.Join(0, 1, {0, 0.2f}, 1, 1).enableCollision = enableCollision;
        // The bodies here have generation 1 and slots 0 and 1, so this joint and the next match
        // none; if obeyed, they would drive the balls 9 apart.
        scene.Join(0, 1, {9, 9}, 50, 1).bodies.b.generation = 7;
        scene.Join(0, 1, {9, 9}, 50, 1).bodies.b.slot = 99;
        scene.Step(0.033f, 200);
        EXPECT_NEAR(scene.Distance(0, 1), enableCollision ? 1 : 0.2f, 0.05f);
    }
}

TEST(Step, FollowsWhatTheCallerChanges) {
    TestScene scene;
    scene.Add(BALL, {});
    scene.AddStatic(Shape::Box({1, 6}), {{2, 0}});
    scene.Step();

    scene.bodies[0].pose.angle = 2;
    scene.motions[0].angularVelocity = 1;
    scene.Step(0.1f);
    EXPECT_EQ(scene.Position(0), Vec2());
    EXPECT_NEAR(scene.bodies[0].pose.angle, 2.1f, 1e-5f);

    // The wall's near face is at 2 - 0.5 = 1.5, so a ball of radius 2 is pushed to -0.5.
    scene.bodies[0].collider->shape = Shape::Circle(2);
    scene.Step(0.033f, 30);
    EXPECT_NEAR(scene.Position(0).x, -0.5f, 0.03f);

    scene.staticBodies[0].pose = {{0, 2}, 1.5708f};
    scene.Step(0.033f, 30);
    EXPECT_NEAR(scene.Position(0).y, -0.5f, 0.03f);

    scene.staticBodies.clear();
    scene.motions[0].linearVelocity = {0, 5};
    scene.Step(1);
    EXPECT_NEAR(scene.Position(0).y, 4.5f, 0.05f);
}

TEST(Step, PolygonsOfManyVerticesAreSolidAllRound) {
    std::vector<Vec2> rim;
    for (int i = 0; i < 30; ++i) rim.push_back(Pose{.angle = static_cast<float>(i) * 0.2094f}.Rotate({5, 0}));
    TestScene scene;
    scene.AddStatic(Shape::Hull(rim), {});
    // Balls start at 6.5 with speed 1.5 and would be at about 4.5 after the 1.32 seconds, so it
    // takes the rim at 5 to hold them at 5.5.
    for (int i = 0; i < 30; i += 2) scene.Add(BALL, {rim[i] * 1.3f}, {.linearVelocity = -rim[i] * 0.3f});
    scene.Step(0.033f, 40);
    for (const RigidBody& body : scene.bodies) EXPECT_NEAR(glm::length(body.pose.position), 5.5f, 0.1f);
}

TEST(Step, MaterialsAndFiltersDecideTheContact) {
    const struct {
        const char* what;
        CollisionFilter filter;
        PhysicsMaterial material;
        float speedAfter;
    } cases[] = {
        {"stops", {1u << 31, 1u << 30}, {}, 0},
        {"bounces", {1, 1}, {.restitutionCombinePolicy = CombinePolicy::Maximum, .restitution = 1}, -4},
        {"bounces half", {1, 1}, {.restitutionCombinePolicy = CombinePolicy::ArithmeticMean, .restitution = 1}, -2},
        {"one-sided filter", {1, 0}, {}, 4},
        {"no response", {1, 1}, {.collisionResponse = CollisionResponse::None}, 4},
        {"trigger", {1, 1}, {.collisionResponse = CollisionResponse::RaiseTriggerEvents}, 4},
    };
    for (const auto& c : cases) {
        TestScene scene;
        // If the balls collide, this one meets the fixed one after 0.25 seconds; otherwise it
        // keeps its speed of 4. The fixed ball's filter accepts everything, which must not be
        // enough in the one-sided case.
        scene.Add(BALL, {}, {.linearVelocity = {4, 0}}).collider = {BALL, c.filter, c.material};
        scene.Add(BALL, {{2, 0}}, {.inverseMass = 0});
        scene.Step(0.033f, 30);
        EXPECT_NEAR(scene.motions[0].linearVelocity.x, c.speedAfter, 0.01f) << c.what;
        EXPECT_EQ(scene.Position(1), Vec2(2, 0)) << c.what;
    }
}

TEST(Step, ReportsEachTouchingPairOnceAndOnlyWhenAsked) {
    TestScene scene;
    for (const float x : {0.f, 0.9f, 1.8f, 2.7f, 9.f}) scene.Add(BALL, {{x, 0}});
    scene.bodies[0].collider->material.collisionResponse = CollisionResponse::CollideRaiseCollisionEvents;
    scene.bodies[1].collider->material.collisionResponse = CollisionResponse::CollideRaiseCollisionEvents;
    scene.AddStatic(BALL, {{9, 0.5f}}).collider->material.collisionResponse = CollisionResponse::RaiseTriggerEvents;
    scene.Step(0.2f);

    const auto pair = [](uint32_t a, uint32_t b) { return BodyPair{{a, 1}, {b, 1}}; };
    // Balls 0 to 3 overlap their neighbours. Both balls of the first pair ask for events, yet it
    // comes once; ball 1 is enough for the second pair, and neither 2 nor 3 asks.
    EXPECT_THAT(scene.world.CollisionEvents(), testing::ElementsAre(pair(0, 1), pair(1, 2)));
    EXPECT_THAT(scene.world.TriggerEvents(), testing::ElementsAre(pair(4, 5)));

    scene.bodies[4].pose.position.x = 20;
    scene.Step();
    EXPECT_TRUE(scene.world.TriggerEvents().empty());
}

TEST(Step, BadInputNeitherCrashesNorSpreads) {
    const Vec2 line[] = {{0, 0}, {1, 1}, {2, 2}};
    const Vec2 sliver[] = {{0, 0}, {1e-7f, 0}, {0, 1e-7f}, {NAN, INFINITY}};
    const Shape shapes[] = {Shape::Circle(0), Shape::Circle(NAN), Shape::Box({0, 0}),  Shape::Box({-1, 2}),
                            Shape::Hull({}),  Shape::Hull(line),  Shape::Hull(sliver), Shape::Box({1, 1})};
    for (const float bad : {0.f, -1.f, NAN, INFINITY, -INFINITY, 3e38f, 1e-38f}) {
        TestScene scene;
        scene.Add(BALL, {{0.2f, 0.1f}}, {.inverseInertia = 1});
        for (const Shape& shape : shapes) {
            scene.Add(shape, {{}, bad}, {.linearVelocity = Vec2(bad), .angularVelocity = bad});
            scene.Add(shape, {}, {.inverseMass = bad, .inverseInertia = bad, .linearDamping = bad});
            scene.Add(shape, {}, {.centerOfMass = Vec2(bad), .inverseInertia = 1e9f}).collider->material.friction = bad;
        }
        scene.Add(BALL, {}).collider.reset();
        scene.Add(BALL, {{bad, 0}});
        for (const int other : {1, 2, 3, CountOf(scene.bodies) - 1}) scene.Join(0, other, {bad, 1}, bad, bad);
        scene.Step(0.033f, 5);
        scene.Step(bad);

        // The last body is left out, as its own position is the bad value. The others must be
        // finite, even those that started with a NaN angle; one NaN or infinity spoils the sum.
        for (int i = 0; i < CountOf(scene.bodies) - 1; ++i) {
            EXPECT_TRUE(std::isfinite(scene.Position(i).x + scene.Position(i).y + scene.bodies[i].pose.angle))
                << "body " << i << " with " << bad;
        }
    }
}
