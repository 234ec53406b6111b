/*
 * Puts the game's view templates into small scenes and saves screenshots for a person to judge,
 * while the checks catch what a machine can: logged errors, missing shadows, views left behind and
 * badly framed avatars. Most scenes start with a location and a camera, then add plain template
 * instances through Place or entities with views through the Stage. The Stage has to run some
 * frames before a picture, so that views have taken up their state. Templates are found by folder,
 * so new content joins the pictures by itself.
 */
#include <gmock/gmock.h>

#include "Stage.h"
#include "engine/assets/Content.h"
#include "engine/render/draw2d/Sprite.h"
#include "engine/render/scene/Camera.h"
#include "engine/render/scene/Light.h"
#include "engine/render/scene/MeshRenderer.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Scene.h"
#include "game/battle/display/LayerExt.h"
#include "game/battle/objects/InteractionObjectData.h"
#include "game/view/avatars/TextureCamera.h"
#include "game/view/one_shot/DelayedOneShotViewHandler.h"
#include "game/view/one_shot/OneShotViewHandler.h"
#include "support/core/LogCapture.h"
#include "support/render/OffscreenDisplay.h"

using namespace Corvantis;
using namespace Engine;
using namespace GameLogic;

namespace {

/// Lays the game's templates out in rows, and saves pictures of them for a person to look at.
class Gallery : public testing::Test {
protected:
    static constexpr float PI = std::numbers::pi_v<float>;

    // Runs before the fixture's members are destroyed, so errors logged while the stage shuts down
    // are not part of this check.
    void TearDown() override { EXPECT_THAT(_log.Errors(), testing::IsEmpty()); }

    static std::vector<ViewTemplate> TemplatesIn(const std::string& folder) {
        std::vector<ViewTemplate> templates;
        for (const ContentFile& file : Content::Files("views/" + folder)) templates.push_back({file.key});
        return templates;
    }

    // Makes a bare instance with no entity behind it. The 2D position lies on the ground, its y
    // becoming the world's z.
    static Transform& Place(const ViewTemplate& view, Vec2 position = {}) {
        return Instantiate(view.Load(), {.position = Vec3(position.x, 0, position.y)}).GetTransform();
    }

    /// Four to a row, from the top left.
    static Vec2 Cell(int index, float size) { return Vec2(index % 4 - 1.5f, 1.6f - index / 4) * size; }

    // Turns the camera first and then moves it back along its new forward direction, so it looks
    // at the origin from the given distance. In the other order the offset would follow the old
    // direction.
    static void LookFrom(float distance) {
        Transform& camera = *Place({"views/Camera"}).Find("Battle");
        camera.GetSceneObject().SetActive(true);
        camera.SetEulerAngles({54, 0, 0});
        camera.SetPosition(-camera.Forward() * distance);
    }

    static void Shoot(const std::string& name) {
        OffscreenDisplay display({900, 900});
        display.Draw();
        display.SaveScreenshot("gallery_" + name);
    }

    /// With all that any object's view may read.
    Entity Show(const ViewTemplate& view, Vec2 position, float rotation = 0) {
        const Entity entity = _stage.Spawn(position, rotation);
        _interaction.icon = &Sprite::Find("icons/ui/Chest");
        // Shown entities share one _interaction and one _zone by address. They are filled in
        // before SetupView, which may read them while binding the view.
        ArchetypesStateExt::Get<InteractionObjectHandler>(entity).interaction = &_interaction;
        ArchetypesStateExt::Get<InteractionCapturable>(entity) = {.data = &_zone, .captureTimeLeft = 0.4f};
        ViewExt::SetupView(entity, view);
        return entity;
    }

    // Declared first, so it is already listening while the stage is built. The two data members
    // below also come before _stage, and so outlive the entities that point to them.
    LogCapture _log;
    Interaction _interaction;
    CapturableInteractionObjectData _zone;
    Stage _stage;
};

}  // namespace

TEST_F(Gallery, ShowsEveryHeroMobAndObject) {
    Place({"views/locations/Meadow"});
    LookFrom(24);
    float x = -4.5f;
    for (const ViewTemplate& hero : TemplatesIn("models")) {
        // x grows before use, so the first hero stands at -3 and the next at -1.5.
        if (!hero.key.ends_with("/Hero")) Place(hero, {x += 1.5f, -7}).SetEulerAngles({0, 65, 0});
    }
    int index = 0;
    for (const ViewTemplate& mob : TemplatesIn("mobs")) {
        // The index moves on only for mobs that are shown, so skipped templates leave no gaps.
        // Cell 5 at size 4 lies at (-2, 2.4).
        if (!mob.key.ends_with("/Mob") && !mob.key.ends_with("/Boss")) Show(mob, Cell(index++, 4), -1);
    }
    index = 0;
    for (const ViewTemplate& object : TemplatesIn("objects")) {
        if (object.key.ends_with("/Item")) continue;
        // Objects alternate between two rows: index 0 lands at (-6.5, -1.5) and index 1 at (-5.2,
        // -4.1).
        Show(object, {index * 1.3f - 6.5f, -1.5f - index % 2 * 2.6f});
        ++index;
    }
    _stage.Run(14);
    Shoot("cast");
}

TEST_F(Gallery, CastsShadowsOnTheGroundAndFlashesWhatIsHit) {
    OffscreenDisplay display({201, 201});
    Place({"views/locations/Meadow"});
    LookFrom(12);
    _stage.Run();
    // Draws a new frame at each call, so it sees changes made since the last one. The factor 201
    // is the row length and must match the display's width.
    const auto greenAt = [&](Vec3 point) {
        display.Draw();
        const IVec2 pixel(Vec2(Camera::Main()->WorldToScreenPoint(point)));
        return display.ReadPixels().Pixels()[pixel.y * 201 + pixel.x].g;
    };
    const Vec3 centre(0, 3, 0);
    const Vec3 sunlight = Scenes::FindComponent<Light>()->GetTransform().Forward();
    // Follows the light from the box down to the ground at height 0. With sunlight (0.6, -0.8, 0)
    // the factor is 3 / -0.8 = -3.75, and the shadow falls at (2.25, 0, 0).
    const Vec3 shadow = centre - sunlight * (centre.y / sunlight.y);
    // Measured before the box exists, as the reference for both shadow checks.
    const int bare = greenAt(shadow);

    auto& box = SceneObject::Create().AddComponent<MeshRenderer>();
    box.color = Color::Black();
    box.GetTransform().SetPosition(centre);
    EXPECT_LT(greenAt(shadow), bare - 20);
    EXPECT_LT(greenAt(centre), 40);

    // On this layer the black box must show up bright, yet still cast its shadow.
    box.GetSceneObject().SetLayer(LayerExt::HitDamageLayer());
    EXPECT_LT(greenAt(shadow), bare - 20);
    EXPECT_GT(greenAt(centre), 180);
}

TEST_F(Gallery, ShowsEveryPlace) {
    for (const std::string theme : {"Meadow", "Dunes", "Marsh", "Frost", "Ember"}) {
        Place({"views/locations/" + theme});
        LookFrom(30);
        // Nine tiles, 12 apart and centred on the origin. The letter shifts by one in each row,
        // giving ABC, BCA and CAB, so no variant sits beside itself in a row or column.
        for (int i = 0; i < 9; ++i)
            Place({"views/tiles/" + theme + "ABC"[(i + i / 3) % 3]}, Vec2(i % 3 - 1, i / 3 - 1) * 12.f);
        _stage.Run();
        Shoot(theme);
        // Clears the location, tiles and camera, since the next theme places its own.
        Scenes::UnloadEverything();
    }
}

TEST_F(Gallery, ShowsEverySpellAndTakesItBack) {
    // Sorts the spell templates by the component on their root, one picture for each kind.
    const struct {
        const char* name;
        bool (*shows)(const SceneObject&);
    } sheets[] = {
        {"hits", [](const SceneObject& root) { return root.GetComponent<OneShotViewHandler>() != nullptr; }},
        {"delays", [](const SceneObject& root) { return root.GetComponent<DelayedOneShotViewHandler>() != nullptr; }},
        {"bodies", [](const SceneObject& root) { return root.GetComponent<PooledViewOf<Entity>>() != nullptr; }},
    };
    Place({"views/locations/Meadow"});
    LookFrom(32);

    for (const auto& [name, shows] : sheets) {
        std::vector<Entity> bodies;
        int index = 0;
        for (const ViewTemplate& view : TemplatesIn("spells")) {
            if (!shows(view.Load())) continue;
            const Vec2 position = Cell(index++, 4.6f);
            const Entity caster = _stage.Spawn(position);
            ArchetypesStateExt::Get<CharacterOwner>(caster).character = caster;
            const bool isBox = view.key.find("Beam") != std::string::npos || view.key.find("Dash") != std::string::npos;
            const HitContext hit{position, 0.5f, isBox, 0.7f, isBox ? 4.f : 2.f, PI * 0.7f, {}, caster};
            // Each kind starts differently: a one-shot view needs only the hit, a delayed one also
            // its caster and a span of 0.2 seconds, and a body is bound to an entity that has been
            // given its scale first.
            if (view.Load().GetComponent<OneShotViewHandler>()) {
                ViewExt::InstantiateView(view, hit);
            } else if (view.Load().GetComponent<DelayedOneShotViewHandler>()) {
                ViewExt::InstantiateView(view, {caster, _stage.Time(), _stage.Time() + 0.2f, hit});
            } else {
                PhysicsStatePartExt::SetScale(caster, Vec2(view.key.ends_with("Pool") ? 3 : 0.7f));
                ViewExt::SetupView(bodies.emplace_back(caster), view);
            }
        }
        // Eight frames of 0.02 seconds move the bodies 1.2 units in all. The picture is taken
        // after 0.16 seconds, before the delayed views reach the end of their 0.2.
        for (int frame = 0; frame < 8; ++frame) {
            for (const Entity body : bodies) PhysicsStatePartExt::GetPosition(body).x += 0.15f;
            _stage.Run(1, 0.02f);
        }
        Shoot(name);

        // Bodies lose their views through their entities, while the other kinds must end by
        // themselves within these 24 frames, or 1.2 seconds.
        for (const Entity body : bodies) EntitiesStateExt::Destroy(body);
        _stage.Run(24);
        EXPECT_THAT(Scenes::FindComponents<PooledView>(), testing::SizeIs(1)) << "only the camera is left of " << name;
    }
}

TEST_F(Gallery, ShowsEveryAvatar) {
    for (const ViewTemplate& avatar : TemplatesIn("avatars")) {
        if (avatar.key.ends_with("/Avatar")) continue;
        const OffscreenDisplay display({64, 64});
        auto& camera = *Instantiate(avatar.Load()).GetComponent<TextureCamera>();
        const auto texture = camera.GetTexture(256, 256);
        camera.UpdateTextures();

        const Bitmap picture = texture->ReadPixels();
        picture.SavePng(OffscreenDisplay::ScreenshotPath("avatar_" + avatar.Load().Name()));
        // Counts fully opaque pixels. Of 65536, more than 8192 and fewer than 32768 must be
        // covered, which rules out an empty picture and a figure that fills the frame.
        const auto covered = std::ranges::count(picture.Pixels(), 255, &Color32::a);
        EXPECT_THAT(covered, testing::AllOf(testing::Gt(256 * 256 / 8), testing::Lt(256 * 256 / 2))) << avatar.key;
    }
}
