/*
 * Covers helpers for components, transforms and scenes on a running engine. Many of their effects
 * are delayed, so the tests make a request, step the engine and then look at handles, which turn
 * false once their object is gone. The fixture provides one object with a marker component for the
 * tests to act on.
 */
#include <gmock/gmock.h>

#include "generic/events/EngineEventHandler.h"
#include "generic/scene/ComponentExt.h"
#include "generic/scene/EngineExt.h"
#include "generic/scene/SceneHolder.h"
#include "generic/scene/SceneObjectExt.h"
#include "generic/scene/TransformExt.h"
#include "support/engine/EngineHarness.h"

namespace {

using namespace Engine;
using namespace Generic;

struct Marker final : Component {};

class SceneExtTest : public testing::Test {
protected:
    SceneExtTest() { EngineEventHandler::Initialize(); }

    // The order matters: the marker needs a running engine, and the object is taken from the
    // marker.
    EngineHarness engine;
    const Handle<Marker> marker = ComponentExt::CreateSceneObjectWithComponent<Marker>("Marked");
    const Handle<SceneObject> object = marker->GetSceneObject();
};

TEST_F(SceneExtTest, ALateDestroyIsDecidedOnceAndTakesOnlyComponents) {
    const Handle<Marker> companion = ComponentExt::AddComponent<Marker>(*marker);
    bool isCancelled = false;
    int callbacks = 0;
    const auto request = [&] {
        // The flag is captured by reference, so the helper sees its value at the time it asks, not
        // at the time of the request.
        ComponentExt::LateDestroyComponentSafe(marker, companion, [&] { return isCancelled; }, [&] { ++callbacks; });
    };
    request();
    isCancelled = true;
    engine.Step();
    isCancelled = false;
    // The first step found the request cancelled and dropped it, so clearing the flag afterwards
    // must not revive it.
    engine.Step();
    EXPECT_TRUE(marker && companion);

    request();
    engine.StepFrames(2);
    EXPECT_FALSE(marker || companion);
    EXPECT_TRUE(object);
    // The cancelled request made no callback, so this one belongs to the second request.
    EXPECT_EQ(callbacks, 1);
    EXPECT_FALSE(EngineEventHandler::LateUpdateEvent().HasSubscribers());
}

TEST_F(SceneExtTest, DestroyComponentSafeTakesTheWholeObject) {
    ComponentExt::DestroyComponentSafe(marker);
    engine.Step();
    EXPECT_FALSE(object);
    // The handle is dead by now, and a repeated call has to accept that.
    EXPECT_NO_THROW(ComponentExt::DestroyComponentSafe(marker));
}

TEST_F(SceneExtTest, AChildStartsOnItsParentAndCanTakeAWorldScale) {
    marker->GetTransform().SetLocalPosition({1, 2, 3});
    marker->GetTransform().SetLocalScale({2, 4, 1});
    Transform& child = TransformExt::CreateChild<Transform>(marker->GetTransform(), "Child");
    EXPECT_EQ(child.Position(), Vec3(1, 2, 3));
    EXPECT_EQ(child.WorldScale(), Vec3(2, 4, 1));

    // The parent is scaled by (2, 4, 1), so a world scale of 1 needs a local scale of (0.5, 0.25,
    // 1).
    EngineExt::SetLossyScale(child, Vec3(1));
    EXPECT_EQ(child.WorldScale(), Vec3(1));

    SceneObjectExt::SetActive(std::array{object}, false);
    // The child was not switched off itself; it counts as inactive because its parent is.
    EXPECT_FALSE(SceneObjectExt::IsActive(child.GetSceneObject()));
}

TEST_F(SceneExtTest, AHolderMakesItsSceneOnFirstUseAndTakesItsObjectsAlong) {
    SceneHolder holder("Pool");
    EXPECT_FALSE(Scenes::IsLoaded("Pool"));
    SceneHolderExt::MoveTo(*marker, holder);
    EXPECT_EQ(object->GetScene()->Name(), "Pool");

    holder.Dispose();
    // The unloading of the scene, and with it the end of the moved object, is checked after a
    // step.
    engine.Step();
    EXPECT_FALSE(object || Scenes::IsLoaded("Pool"));
}

TEST(EngineExt, ProgressSpansACurveFromTimeZero) {
    // Progress is a share of the last key's time: 0.75 of 4 is 3, halfway between the keys at 2
    // and 4, hence 5. Measured from the first key it would be 7.5.
    EXPECT_FLOAT_EQ(EngineExt::EvaluateFromProgress(AnimationCurve::Linear(2, 0, 4, 10), 0.75f), 5);
    EXPECT_THROW((void)EngineExt::EvaluateFromProgress({}, 0), OutOfRangeException);
}

}  // namespace
