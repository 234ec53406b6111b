/*
 * Checks how the main, scene and canvas cameras announce themselves, stack on each other and
 * project points. Each test runs inside its own engine harness and builds its cameras with one
 * helper.
 */
#include <gmock/gmock.h>

#include "engine/audio/AudioListener.h"
#include "infrastructure/cameras/CanvasCamera.h"
#include "infrastructure/cameras/SceneCamera.h"
#include "support/engine/EngineHarness.h"

using namespace Engine;
using namespace Infrastructure;
using testing::ElementsAre;

namespace {

template <class T>
T& MakeCamera() {
    // The camera and the listener are on the object before T is added.
    SceneObject& object = SceneObject::Create();
    object.AddComponent<Camera>();
    object.AddComponent<AudioListener>();
    return object.AddComponent<T>();
}

}  // namespace

TEST(Cameras, TellALateSubscriberAtOnceAndKeepTheirKindsApart) {
    std::vector<const Camera*> seen;
    const EngineHarness engine;
    const Camera* first = &MakeCamera<MainCamera>().GetCamera();
    // The subscriber hears of the existing main camera at once and of the second when it is made;
    // the scene camera between them is not reported.
    const Subscription subscription = MainCamera::OnCameraInitialized([&](Camera& camera) { seen.push_back(&camera); });
    MakeCamera<SceneCamera>();
    const Camera* second = &MakeCamera<MainCamera>().GetCamera();
    EXPECT_THAT(seen, ElementsAre(first, second));
}

TEST(Cameras, StackTheCanvasOnTheMainCameraInEitherOrder) {
    const EngineHarness engine;
    // A handle rather than a reference, because the loop destroys the main camera and assigns a
    // new one.
    Handle<MainCamera> main = MakeCamera<MainCamera>();
    CanvasCamera& canvas = MakeCamera<CanvasCamera>();
    const AudioListener& listener = *canvas.GetComponent<AudioListener>();

    // The first round has the main camera made before the canvas, the second has it made after.
    // While both exist the canvas is an overlay with its listener off; alone, it is a base camera
    // with its listener on.
    for (int round = 0; round < 2; ++round) {
        EXPECT_THAT(main->GetCamera().stack, ElementsAre(canvas.canvasCamera));
        EXPECT_EQ(canvas.GetCamera().renderType, CameraRenderType::Overlay);
        EXPECT_FALSE(listener.Enabled());

        DestroyImmediate(main->GetSceneObject());
        EXPECT_EQ(canvas.GetCamera().renderType, CameraRenderType::Base);
        EXPECT_TRUE(listener.Enabled());
        main = MakeCamera<MainCamera>();
    }
    DestroyImmediate(canvas.GetSceneObject());
    EXPECT_TRUE(main->GetCamera().stack.empty());
}

TEST(Cameras, MirrorAPointBehindThem) {
    const EngineHarness engine;
    const SceneCamera& camera = MakeCamera<SceneCamera>();
    const Vec2 ahead = camera.WorldToViewportPoint({1, 10});
    EXPECT_GT(ahead.x, 0.5f);
    // Dividing by a negative depth would throw the point to the left half, so x must equal that of
    // the point ahead.
    EXPECT_NEAR(camera.WorldToViewportPoint({1, -10}).x, ahead.x, 1e-5);
}
