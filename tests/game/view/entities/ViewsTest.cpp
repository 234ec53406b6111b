/*
 * Checks that views mirror the state of game entities by stepping a small stage and reading back
 * what the views did to the scene. A test writes a template or takes a stock one, has ViewExt show
 * it for an entity or a hit, changes the entity's state and runs frames, since views pick up most
 * changes during a frame. It then reads transforms, layers, particles, animator states and the
 * recorded audio calls. Views are pooled, so several tests compare addresses to tell a reused
 * handler from a new one. The fixture shares the stage, the audio recorder and the captured log.
 */
#include <gmock/gmock.h>

#include "Stage.h"
#include "engine/render/animation/Animator.h"
#include "engine/render/effects/ShapeRenderer.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Scene.h"
#include "game/battle/display/LayerExt.h"
#include "game/battle/objects/InteractionObjectData.h"
#include "game/view/core/ViewHandler.h"
#include "game/view/entities/DamageViews.h"
#include "game/view/one_shot/DelayedOneShotViewHandler.h"
#include "game/view/one_shot/OneShotViewHandler.h"
#include "game/view/panels/HealthBars.h"
#include "support/core/LogCapture.h"

using namespace Corvantis;
using namespace Engine;
using namespace GameLogic;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

namespace {

// Keeps starts and stops in one list, so a test can check their order as well as their number. The
// subscription from PlayAttached writes "stop " and the id when it ends, and it captures this, so
// the recorder has to outlive the views that hold such subscriptions.
class RecordedAudio final : public IViewAudio {
public:
    std::vector<std::string> calls;

    Subscription PlayAttached(const AudioEventTriggerArgs& args, Transform*) override {
        calls.push_back(args.id);
        return Subscription([this, id = args.id] { calls.push_back("stop " + id); });
    }
    void PlayAt(const AudioEventTriggerArgs& args, std::optional<Vec3>) override { calls.push_back(args.id); }
};

class Views : public testing::Test {
protected:
    Views() { ServiceLocator<IViewAudio>::Register(&_audio); }
    // TearDown runs while the members still exist, so an error logged by a view at any point in
    // the test body fails the test even if its own checks passed.
    void TearDown() override { EXPECT_THAT(_log.Errors(), IsEmpty()); }

    // Each call writes under the same name, so a test that needs a second template beside this one
    // writes it under a name of its own, as is done for Cell and Lob.
    ViewTemplate Write(std::string_view json) {
        _stage.engine.WriteContent("Probe.template.json", json);
        return {"Probe"};
    }

    /// The only one that is active.
    template <class T = ViewHandler>
    static T& Shown() {
        const std::vector<T*> found = Scenes::FindComponents<T>();
        // EXPECT_THAT notes a wrong count without leaving the function, so the first component
        // found is still fetched afterwards.
        EXPECT_THAT(found, SizeIs(1));
        return *At(found, 0);
    }

    // Sets the view up and then finds its handler by looking through the active scenes for the one
    // whose context is this entity. The reference is to the pooled object itself, which is why
    // callers may compare its address with that of an earlier handler. Without a match it throws,
    // so the test ends there.
    ViewHandler& Show(Entity entity, const ViewTemplate& view) {
        ViewExt::SetupView(entity, view);
        for (ViewHandler* handler : Scenes::FindComponents<ViewHandler>()) {
            if (handler->Context() == entity) return *handler;
        }
        throw Exception("The view is not active.");
    }

    static Transform& Node(const Component& root, std::string_view path) {
        return Require(root.GetTransform().Find(path));
    }

    // Members are destroyed in reverse order: the stage goes first, and the recorder and the log
    // are still there for whatever its views report while they go.
    LogCapture _log;
    RecordedAudio _audio;
    Stage _stage;
};

// The timer keeps the view up for 0.12 s after its entity is gone. With frames of 0.05 s it is
// still shown after three frames and has gone after the fourth.
constexpr std::string_view FOLLOWER = R"({"ViewHandler": {"deInitializeTimer": {"targetTime": 0.12}, "views": [
    {"$type": "TranslationView"}, {"$type": "SfxView", "audioOnPlay": {"id": "hum"}, "audioOnStop": {"id": "pop"}}]}})";

}  // namespace

TEST_F(Views, FollowTheirEntityKeepItsLastPoseAndAreThenReused) {
    const ViewTemplate view = Write(FOLLOWER);
    const Entity entity = _stage.Spawn();
    ViewHandler& handler = Show(entity, view);
    // Positions on the plane map to x and z, so {3, 4} becomes (3, 0, 4). A quarter turn takes the
    // view's right axis from x to z.
    PhysicsStatePartExt::SetPositionAndRotation(entity, {3, 4}, std::numbers::pi_v<float> / 2);
    PhysicsStatePartExt::SetScale(entity, {2, 5});
    _stage.Run();
    EXPECT_NEAR(handler.GetTransform().Right().z, 1, 1e-5);

    EntitiesStateExt::Destroy(entity);
    _stage.Run(3);
    EXPECT_TRUE(handler.IsActiveAndEnabled());
    EXPECT_EQ(handler.GetTransform().Position(), Vec3(3, 0, 4));
    // The scale's first number serves for both x and height, the second for z: {2, 5} becomes (2,
    // 2, 5). The pose is read after the entity's end, so it has to be the last one the view took
    // over.
    EXPECT_EQ(handler.GetTransform().LocalScale(), Vec3(2, 2, 5));

    _stage.Run();
    EXPECT_FALSE(handler.IsActiveAndEnabled());
    EXPECT_THAT(_audio.calls, ElementsAre("hum", "stop hum", "pop"));
    // A handler left on the event would go on being called for a view that lies in the pool.
    EXPECT_FALSE(World::LateGameUpdateEvent().HasHandlers());
    // The same address shows that the pool handed the first handler out again instead of building
    // another.
    EXPECT_EQ(&Show(_stage.Spawn(), view), &handler);
}

TEST_F(Views, GiveWayToANewEntityWithTheSameId) {
    const ViewTemplate view = Write(FOLLOWER);
    const Entity first = _stage.Spawn();
    ViewHandler& old = Show(first, view);
    // No frame runs between the end of the first entity and the spawn of the second, so the old
    // view is still within its 0.12 s when the new one asks for the same key.
    EntitiesStateExt::Destroy(first);
    const Entity second = _stage.Spawn();
    // The ids must match for the test to mean anything, so a mismatch stops it here.
    ASSERT_EQ(first.id, second.id);

    ViewHandler& fresh = Show(second, view);
    EXPECT_EQ(old.BindKey(), PooledView::NOT_BOUND);
    // "stop hum" and "pop" come before the second "hum": the old view is ended fully before the
    // new one starts.
    EXPECT_THAT(_audio.calls, ElementsAre("hum", "stop hum", "pop", "hum"));
    // The old one's going has left the key to the new one, which a third hand-out therefore ends.
    EXPECT_EQ(&Show(second, view), &old);
    EXPECT_FALSE(fresh.IsActiveAndEnabled());
}

TEST_F(Views, StayOutOfThePoolUntilTheirEffectsHaveEnded) {
    const ViewTemplate view = Write(R"({"ViewHandler": {"views": [{"$type": "TranslationView"}, {"$type": "EffectView",
        "onInitialize": [{"duration": 0.52, "effects": [
            {"$type": "ParticleSizeAndTransparencyEffect", "targets": ["#Smoke"], "targetSize": 4, "targetTransparency": 2}]}],
        "onDeInitialize": [{"duration": 0.18, "effects": [{"$type": "SetWorldParentEffect", "targets": ["#Smoke"]},
                                                          {"$type": "DisableParticleLoopEffect", "targets": ["#Smoke"]}]}]}]},
        "children": {"Smoke": {"position": [0, 1, 0], "ParticleSystem": {"looping": true, "burst": 1}}}})");
    const Entity entity = _stage.Spawn({5, 0});
    ViewHandler& handler = Show(entity, view);
    ParticleSystem& smoke = Shown<ParticleSystem>();
    // Six frames of 0.05 s make 0.3 s, which is 0.3 / 0.52 = 0.577 of the start effect. The size
    // has come that far towards 4, about 2.31. The same share of transparency 2 is 1.15, more than
    // full, and alpha stays at 255.
    _stage.Run(6);
    EXPECT_NEAR(smoke.Particles()[0].startSize.x, 4 * 0.3 / 0.52, 1e-4);
    EXPECT_EQ(smoke.Particles()[0].startColor.a, 255);

    EntitiesStateExt::Destroy(entity);
    _stage.Run();
    // This template has no deInitializeTimer, so the handler is off after one frame. The smoke
    // lives on because the end effects moved it out to the world and stopped its loop, leaving the
    // burst to fade. Its place is the entity's (5, 0, 0) plus its own offset (0, 1, 0).
    EXPECT_FALSE(handler.IsActiveAndEnabled());
    EXPECT_TRUE(smoke.IsActiveAndEnabled() && !smoke.looping);
    EXPECT_EQ(smoke.GetTransform().Position(), Vec3(5, 1, 0));

    _stage.Run(4);
    // Once the 0.18 s of the end effects are over, their changes are undone: the smoke loops again
    // and sits at its authored offset, ready for the next use of the view.
    EXPECT_TRUE(!smoke.IsActiveAndEnabled() && smoke.looping);
    EXPECT_EQ(smoke.GetTransform().LocalPosition(), Vec3(0, 1, 0));
    // The handler returns to the pool when both its start and its end effects have finished. Here
    // the longer start effect holds it back, so this entity gets another handler, and one more
    // frame frees the first.
    EXPECT_NE(&Show(_stage.Spawn(), view), &handler) << "the start effect still has 0.02 s to run";
    _stage.Run();
    EXPECT_EQ(&Show(_stage.Spawn(), view), &handler);
}

TEST_F(Views, ShowAHitByFlashTintAndNumber) {
    _stage.viewConfig.hitHighlightDuration = 0.12f;
    const Entity mob = _stage.Spawn();
    const auto& body = *Node(Show(mob, {"views/mobs/Gloop"}), "Model/Body/Jelly").GetComponent<Renderer>();
    const ParticleSystem& numbers = *Shown<TextParticleHelper>().textParticle;
    EXPECT_EQ(body.material.GetColor(Material::DAMAGE_COLOR).a, 0);

    std::vector<bool> flashes;
    std::vector<int> shown;
    // The highlight lasts 0.12 s, so the flash of the first hit covers the frames at 0, 0.05 and
    // 0.10 s and is over in the fourth, although a hit lands there too. Hits during a flash do not
    // prolong it, and the fifth starts a new one. The damage 12.2 shows as 13, since fractions are
    // rounded up.
    for (const float damage : {12.f, 12.2f, 30.f, 10.f, 10.f}) {
        _stage.Hurt(mob, damage);
        _stage.Run();
        flashes.push_back(body.GetSceneObject().Layer() == LayerExt::HitDamageLayer());
        // The first float packs three cells of two digits each, and the leading digit of a cell is
        // the digit shown. For example 192900 gives 1 * 10 + 192 % 10 = 12. Just two cells are
        // read, so the damages above need two digits.
        const int cells = Truncate(numbers.Particles().back().customData[0].x);
        shown.push_back(cells / 100000 * 10 + cells / 1000 % 10);
    }
    EXPECT_THAT(flashes, ElementsAre(true, true, true, false, true));
    EXPECT_THAT(shown, ElementsAre(12, 13, 30, 10, 10));
    EXPECT_GT(body.material.GetColor(Material::DAMAGE_COLOR).a, 0.2);

    // Three frames make 0.15 s and outlast the flash of the fifth hit, so the layer seen below
    // comes from the heal. The tint, unlike the flash, stays off for a heal.
    _stage.Run(3);
    _stage.Hurt(mob, -100);
    _stage.Run();
    EXPECT_EQ(body.material.GetColor(Material::DAMAGE_COLOR).a, 0);
    EXPECT_EQ(body.GetSceneObject().Layer(), LayerExt::HitDamageLayer()) << "a heal flashes as a hit does";
}

TEST_F(Views, ShowAHealAsANegativeNumberWithTheFlashAndBurstOfAHit) {
    // A hero's hit views, without the bars that need a squad.
    const ViewTemplate view = Write(R"({"ViewHandler": {"views": [
        {"$type": "HitHighlightView", "modelContainer": "#Model"},
        {"$type": "DamageParticleView", "spawnPoint": "#Numbers", "textParticleTemplate": "views/numbers/DamageNumbers"},
        {"$type": "ReceivedHitEffectView", "hitEffects": [{"$type": "PlayParticleEffect", "targets": ["#Hurt"]}]}]},
        "children": {"Model": {"Disc": {}}, "Numbers": {},
                     "Hurt": {"ParticleSystem": {"playOnAwake": false, "burst": 5}}}})");
    const Entity hero = _stage.Spawn();
    const ViewHandler& handler = Show(hero, view);
    const auto& numbers = Shown<TextParticleHelper>();
    const TextParticleConfig& glyphs = *numbers.config;

    _stage.Hurt(hero, -5);
    _stage.Run();
    // An assertion that stops the test, because back() below must not be called on an empty list.
    ASSERT_EQ(numbers.textParticle->ParticleCount(), 1);
    const Particle& number = numbers.textParticle->Particles().back();
    const std::array cells{glyphs.GetTextureCoordinates('-'), glyphs.GetTextureCoordinates('5')};
    // Vec2(0) is also what a symbol absent from the atlas gives, so without this check a missing
    // minus could pass the comparison of packed cells.
    EXPECT_NE(cells[0], Vec2(0)) << "the atlas has a minus";
    EXPECT_EQ(number.customData[0].x, TextParticleConfig::PackFloat(cells));
    // The last two digits of this float hold the number of symbols, here the minus and the 5.
    EXPECT_EQ(std::fmod(number.customData[1].w, 100), 2);
    EXPECT_EQ(Node(handler, "Model").GetSceneObject().Layer(), LayerExt::HitDamageLayer());
    EXPECT_TRUE(Node(handler, "Hurt").GetComponent<ParticleSystem>()->IsEmitting()) << "the hit's burst";
}

TEST_F(Views, AnimateACharacterByItsSpeedAndCasts) {
    const Entity mob = _stage.Spawn();
    const Animator& animator = *Node(Show(mob, {"views/mobs/Gloop"}), "Model").GetComponent<Animator>();
    auto& characters = ServiceLocator<CharactersStatePart>::Require();
    characters.SetCharacterMovementSpeed(mob, 20);
    // Ten frames leave time for the blend into the new state, so the names below are those of
    // settled layers: layer 0 is movement, layer 1 is the attack.
    _stage.Run(10);
    const float pace = animator.speed;
    EXPECT_EQ(animator.CurrentState(0)->name, "Run");
    EXPECT_EQ(animator.CurrentState(1)->name, "Rest");

    PhysicsStatePartExt::SetScale(mob, Vec2(2));
    CharactersStatePartExt::GetCharacterCurrentCast(mob) = Entity::Create();
    _stage.Run(2);
    // A body of twice the size covers twice the ground with each step, so at the same movement
    // speed its animation plays half as fast.
    EXPECT_FLOAT_EQ(animator.speed, pace / 2);
    EXPECT_EQ(animator.CurrentState(1)->name, "Attack");

    characters.SetCharacterMovementSpeed(mob, 0);
    // The cast changes to another entity while the attack of the first is still playing. Had it
    // been queued or restarted, layer 1 would not be back at "Rest" after these ten frames.
    CharactersStatePartExt::GetCharacterCurrentCast(mob) = Entity::Create();
    _stage.Run(10);
    EXPECT_EQ(animator.CurrentState(0)->name, "Idle");
    EXPECT_EQ(animator.CurrentState(1)->name, "Rest") << "a cast during an attack starts no second one";
}

TEST_F(Views, SumTheHealthOfBossesInOneBar) {
    Instantiate(Write(R"({"GlobalHealthBarList": {"progressBar": "#Bar"}, "children": {
        "Bar": {"RectTransform": {}, "Image": {}, "ProgressBarHelper": {"fillingBar": "#."}}}})")
                    .Load());
    const Image& bar = *Shown<GlobalHealthBarList>().progressBar->fillingBar;
    // With no boss present the bar is hidden, and it hides again when the last boss is gone.
    EXPECT_FALSE(bar.IsActiveAndEnabled());

    const Entity bosses[] = {_stage.Spawn(), _stage.Spawn()};
    const auto& own = *Show(bosses[0], {"views/mobs/Gravemaw"}).GetComponentInChildren<HealthBarPanel>();
    Show(bosses[1], {"views/mobs/Hivequeen"});
    _stage.Hurt(bosses[0], 50);
    _stage.Run();
    EXPECT_TRUE(bar.IsActiveAndEnabled());
    // The hurt boss's own bar reads 0.5 after 50 damage, so it has 50 of 100 left. The shared bar
    // adds up health before dividing: (50 + 100) / (100 + 100) = 0.75.
    EXPECT_FLOAT_EQ(bar.FillAmount(), 0.75f);
    EXPECT_FLOAT_EQ(own.progressBar->fillingBar->FillAmount(), 0.5f);

    for (const Entity boss : bosses) EntitiesStateExt::Destroy(boss);
    _stage.Run();
    EXPECT_FALSE(bar.IsActiveAndEnabled());
}

TEST_F(Views, FillACaptureZoneAndStartAfreshWhenReusedInMidAnimation) {
    const ViewTemplate view = Write(R"({"ViewHandler": {"views": [{"$type": "CapturableInteractionObjectView",
        "captureAreaTransform": "#Area", "captureProgressTransform": "#Fill", "captureProgressRenderer": "#Fill"}]},
        "children": {"Area": {}, "Fill": {"SpriteRenderer": {}}}})");
    // The zone records hold a pointer to this data, so it is declared once here for both zones.
    CapturableInteractionObjectData data;
    data.captureRadius = 2;
    const auto spawnZone = [&] {
        const Entity zone = _stage.Spawn();
        ArchetypesStateExt::Get<InteractionCapturable>(zone) = {.data = &data, .captureTimeLeft = 0.75f};
        return zone;
    };

    const Entity zone = spawnZone();
    const ViewHandler& handler = Show(zone, view);
    _stage.Run();
    // The area is as wide as the capture circle, 2 * 2 = 4. With 0.75 of the time left a quarter
    // is captured, so the fill measures 1, and the height stays 1.
    EXPECT_EQ(Node(handler, "Fill").LocalScale(), Vec3(1, 1, 1));
    // Getting the record is enough to mark the zone as captured, which starts the animation that
    // swells the area a little past its size of 4.
    ArchetypesStateExt::Get<InteractionIsCaptured>(zone);
    _stage.Run(3);
    EXPECT_NEAR(Node(handler, "Area").LocalScale().x, 4 * 1.075, 0.02);

    // The zone goes while the area is still swollen. The assertion below makes sure that the same
    // handler is reused, since a new one could carry nothing over. After 30 frames the size must
    // be exactly 4, with no rest of the old animation.
    EntitiesStateExt::Destroy(zone);
    _stage.Run();
    ASSERT_EQ(&Show(spawnZone(), view), &handler);
    _stage.Run(30);
    EXPECT_EQ(Node(handler, "Area").LocalScale(), Vec3(4, 1, 4));
}

TEST_F(Views, PaveAHitWithCells) {
    _stage.engine.WriteContent("Cell.template.json", "{}");
    const ViewTemplate view =
        Write(R"({"OneShotViewHandler": {"discreteFieldRoot": "#Field", "discreteFieldTemplate": "Cell"},
        "children": {"Field": {}}})");
    // A cell is as large as the shorter side, and positions count in cells along the longer one.
    // For 5 by 2 that is 2.5 cells, so the end cells sit at 1.25 - 0.5 = 0.75 either way and one
    // at 0 fills the gap. For 2 by 3 the ends at 0.25 either way already meet. Zero width and
    // infinite length lay nothing.
    const struct {
        float width;
        float length;
        std::vector<float> cells;
    } cases[] = {
        {1, 1, {0}},
        {2, 3, {0.25f, -0.25f}},
        {1, 4, {1.5f, 0.5f, -1.5f, -0.5f, 0}},
        {5, 2, {0.75f, -0.75f, 0}},
        {0, 3, {}},
        {0.5f, std::numeric_limits<float>::infinity(), {}},
    };
    for (const auto& [width, length, cells] : cases) {
        ViewExt::InstantiateView(view, HitContext{.hasWidth = true, .width = width, .length = length});
        std::vector<float> laid;
        for (const Transform* cell : Node(Shown<OneShotViewHandler>(), "Field").Children()) {
            // Inactive children are spare cells that are not part of this field, so they are left
            // out of the count.
            if (cell->GetSceneObject().ActiveSelf()) laid.push_back(cell->LocalPosition().z);
        }
        EXPECT_THAT(laid, testing::UnorderedElementsAreArray(cells)) << width << " by " << length;
        // The template sets no duration, so one frame ends the view. Without it the next round of
        // Shown would find two.
        _stage.Run();
    }

    // A hair-thin hit gets as many cells as a field may have, larger ones that still cover its length.
    ViewExt::InstantiateView(view, HitContext{.hasWidth = true, .width = 0.01f, .length = 4});
    const Transform& field = Node(Shown<OneShotViewHandler>(), "Field");
    std::vector<float> laid;
    for (const Transform* cell : field.Children()) {
        if (cell->GetSceneObject().ActiveSelf()) laid.push_back(cell->LocalPosition().z);
    }
    // Cells of 0.01 would take 400 to cover a length of 4. At the limit each cell is scaled to 4 /
    // MAX_FIELD_CELLS instead, and the outermost centre lies half a cell inside the end.
    EXPECT_EQ(std::ssize(laid), OneShotViewHandler::MAX_FIELD_CELLS);
    EXPECT_EQ(field.LocalScale(), Vec3(4.f / OneShotViewHandler::MAX_FIELD_CELLS));
    EXPECT_EQ(std::ranges::max(laid), OneShotViewHandler::MAX_FIELD_CELLS / 2 - 0.5f);
}

TEST_F(Views, KeepAHitOnItsCharacterAndSoundEachTarget) {
    const ViewTemplate view = Write(R"({"OneShotViewHandler": {"attachType": "ToCharacter", "duration": 0.12,
        "scaleTarget": "#Area", "sector": "#Area", "onHitDealt": [null], "audioOnHitDealt": {"id": "thud"}},
        "children": {"Area": {"Disc": {}}}})");
    const Entity character = _stage.Spawn({1, 1});
    const Entity spell = _stage.Spawn();
    ArchetypesStateExt::Get<CharacterOwner>(spell).character = character;
    // The source leads from the spell through CharacterOwner to the character, so the view sits
    // there and the hit's own position (9, 9) goes unused. The length 3 is a radius, giving a
    // scale of 6, and the sector of 2 radians is centred, starting at -1.
    ViewExt::InstantiateView(view, HitContext{.position = {9, 9}, .length = 3, .sectorRad = 2, .source = spell});
    const auto& hit = Shown<OneShotViewHandler>();
    EXPECT_EQ(hit.scaleTarget->LocalScale(), Vec3(6));
    EXPECT_EQ(hit.sector->startAngle, -1);
    EXPECT_NEAR(hit.GetTransform().Forward().x, 1, 1e-5);

    // A count of 2 gives two sounds, and the null entry in onHitDealt is passed over without
    // stopping them.
    ArchetypesStateExt::Get<DamageDealt>(spell).count = 2;
    PhysicsStatePartExt::SetPosition(character, {2, 1});
    _stage.Run(2);
    EXPECT_EQ(hit.GetTransform().Position(), Vec3(2, 0, 1));
    EXPECT_THAT(_audio.calls, ElementsAre("thud", "thud"));

    // This steps the engine without the world. The 0.1 s from before and another 0.1 s exceed the
    // duration of 0.12 s.
    _stage.engine.StepFrames(2, 0.05f);
    EXPECT_FALSE(hit.IsActiveAndEnabled()) << "it ends even while the world stands still";
}

TEST_F(Views, DoNotTakeTheNewOwnerOfAnIdForTheSourceOfAHit) {
    const Entity gone = _stage.Spawn();
    EntitiesStateExt::Destroy(gone);
    const Entity stranger = _stage.Spawn({1, 1});
    ASSERT_EQ(stranger.id, gone.id);
    // The stranger has the old id and would pass for the source if ids alone were compared. The
    // view would then move to (1, 1) and play "thud"; instead it stays at the hit's own position
    // in silence.
    ArchetypesStateExt::Get<CharacterOwner>(stranger).character = stranger;
    ArchetypesStateExt::Get<DamageDealt>(stranger).count = 1;
    const HitContext hit{.position = {9, 9}, .length = 3, .source = gone};

    ViewExt::InstantiateView(Write(R"({"OneShotViewHandler": {"attachType": "ToCharacter", "duration": 1,
        "onHitDealt": [null], "audioOnHitDealt": {"id": "thud"}}})"),
                             hit);
    _stage.engine.WriteContent("Lob.template.json",
                               R"({"DelayedOneShotViewHandler": {"projectile": "#Rock"}, "children": {"Rock": {}}})");
    ViewExt::InstantiateView(ViewTemplate{"Lob"}, DelayedParticleContext{gone, 0, 1, hit});
    _stage.Run();

    EXPECT_EQ(Shown<OneShotViewHandler>().GetTransform().Position(), Vec3(9, 0, 9));
    // With its launcher gone the projectile has no starting point, so it is at the target from the
    // first frame on.
    EXPECT_LT(glm::distance(Shown<DelayedOneShotViewHandler>().projectile->Position(), Vec3(9, 0, 9)), 1e-4);
    EXPECT_THAT(_audio.calls, IsEmpty());
}

TEST_F(Views, FlyADelayedHitByTheWorldsTime) {
    const ViewTemplate view =
        Write(R"({"DelayedOneShotViewHandler": {"projectile": "#Rock", "dangerZoneRectangle": "#Zone",
        "cornerRadius": 0.25, "heightCurve": [[0, 8], [4, 0]]}, "children": {"Rock": {}, "Zone": {"RoundedRectangle": {}}}})");
    const HitContext hit{.position = {4, 0}, .hasWidth = true, .width = 2, .length = 5};
    ViewExt::InstantiateView(view, DelayedParticleContext{_stage.Spawn({0, 4}), 0, 1, hit});
    const auto& delay = Shown<DelayedOneShotViewHandler>();
    // The authored radius is a share of the zone's width: 0.25 * 2 = 0.5.
    EXPECT_EQ(delay.dangerZoneRectangle->cornerRadius, 0.5f);

    _stage.Run(1, 0.25f);
    // These engine frames do not advance the world, so the flight stays at a quarter: from (0, 4)
    // towards (4, 0) that is (1, 3). The curve's keys from 0 to 4 are stretched over the whole
    // flight, so a quarter reads it at 1, a height of 6.
    _stage.engine.Run(2);
    EXPECT_LT(glm::distance(delay.projectile->Position(), Vec3(1, 6, 3)), 1e-4);
    _stage.Run(3, 0.25f);
    EXPECT_FALSE(delay.IsActiveAndEnabled());
}
