/*
 * Follows one camera texture through its whole life while two images use it: set, paused, resumed
 * and released. Whether the camera still draws is found by changing its background colour and
 * reading a pixel back after a frame.
 */
#include <gtest/gtest.h>

#include "engine/assets/Content.h"
#include "engine/assets/Template.h"
#include "engine/render/scene/Camera.h"
#include "engine/scene/Scene.h"
#include "game/view/avatars/RegisterTypes.h"
#include "game/view/avatars/TextureCameraHandler.h"
#include "generic/events/EngineEventHandler.h"
#include "support/engine/EngineHarness.h"
#include "support/render/OffscreenDisplay.h"

using namespace Engine;
using namespace GameLogic;

TEST(TextureCamera, SharesATextureAndRedrawsItUntilAllItsUsersPause) {
    EngineHarness engine;
    const OffscreenDisplay display({16, 16});
    RegisterAvatarTypes();
    Generic::EngineEventHandler::Initialize();
    engine.WriteContent("Portrait.template.json", R"({"TextureCamera": {"targetCamera": "#"}, "Camera": {}})");
    const auto& portrait = *Content::Load<Template>("Portrait").GetComponent<TextureCamera>();
    auto& first = SceneObject::Create().AddComponent<RawImage>();
    auto& second = SceneObject::Create().AddComponent<RawImage>();
    // The second image is set twice on purpose. It must count as one user, or the single release
    // at the end would leave the texture alive. The width of 32.7 is cut to 32, so both images ask
    // for 32x32.
    for (RawImage* image : {&first, &second, &second}) {
        image->GetRectTransform().SetSizeDelta({32.7f, 32});
        TextureCameraHandler::SetTexture(portrait, *image);
    }
    const auto texture = std::dynamic_pointer_cast<const RenderTexture>(first.GetTexture());
    EXPECT_EQ(texture, second.GetTexture());
    EXPECT_EQ(texture->Name(), "32x32");

    const Handle<TextureCamera> camera = Scenes::FindComponent<TextureCamera>();
    // True only if the frame just stepped was drawn into the texture; a paused one keeps the
    // colour of an earlier call. Hence each call below uses a new colour.
    const auto redraws = [&](Color color) {
        camera->targetCamera->backgroundColor = color;
        engine.Step();
        return IsNear(texture->ReadPixels().Pixels()[0], color);
    };
    TextureCameraHandler::PauseTexture(portrait, first);
    EXPECT_TRUE(redraws({1, 0, 0, 1}));
    // With both users paused the pixel must stay red, and resuming one of them is enough to start
    // drawing again.
    TextureCameraHandler::PauseTexture(portrait, second);
    EXPECT_FALSE(redraws({0, 1, 0, 1}));
    TextureCameraHandler::ResumeTexture(portrait, first);
    EXPECT_TRUE(redraws({0, 0, 1, 1}));

    TextureCameraHandler::ReleaseTexture(portrait, first);
    EXPECT_TRUE(texture->IsCreated() && TextureCameraHandler::HasTexture(portrait, second));
    TextureCameraHandler::ReleaseTexture(portrait, second);
    engine.Step();
    // The test still holds a pointer to the texture, so IsCreated tells whether its contents were
    // freed. The handle turns false once the camera object is gone.
    EXPECT_FALSE(texture->IsCreated() || camera);
}
