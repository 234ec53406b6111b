/*
 * Plays whole battles with their views and checks what reaches the screen: crowded levels, pooled
 * objects, camera, squad bars, heal numbers and a spell showcase. Tests start a battle through the
 * fixture or a GameInitializer, then change its state parts directly and let time pass so that the
 * views catch up. State parts belong to the running battle, so they are reached only after a
 * start. Some tests also save a screenshot.
 */
#include <gmock/gmock.h>

#include "engine/assets/Content.h"
#include "engine/ui/core/Canvas.h"
#include "engine/ui/graphics/RawImage.h"
#include "game/battle/driver/GameInitializer.h"
#include "game/battle/objects/InteractionObjectConfig.h"
#include "game/battle/squad/PlayerExperienceStatePart.h"
#include "game/battle/squad/PlayerStatePart.h"
#include "game/battle/stats/StatsContext.h"
#include "game/config/meta/SpellMetaUpgradeLineConfig.h"
#include "game/view/avatars/ShowCaseImage.h"
#include "game/view/core/ViewStatePart.h"
#include "game/view/entities/CameraView.h"
#include "game/view/panels/ActiveSpellBarPanel.h"
#include "game/view/panels/SquadPanels.h"
#include "game/view/text/TextParticleHelper.h"
#include "interop/model/GameModel.h"
#include "runtime/core/Random.h"
#include "support/battle/ArrangedLevel.h"
#include "support/core/LogCapture.h"
#include "support/render/OffscreenDisplay.h"
#include "support/view/ShownBattle.h"

using namespace Corvantis;
using namespace Engine;
using namespace GameLogic;
using testing::IsEmpty;

namespace {

struct ShownBattles : testing::Test, ShownBattle {
    static constexpr IVec2 PHONE{540, 960};

    LogCapture log;

    // A fixed seed makes chance repeat from run to run.
    ShownBattles() { Random::Shared().Seed(1); }
    // The check runs before the base class takes the battle down, so errors logged during that are
    // not part of it.
    ~ShownBattles() override { EXPECT_THAT(log.Errors(), IsEmpty()); }

    /// On bare ground, with no mobs but those that the test brings.
    void StartQuietly() {
        Start({.levelToLoad = &ArrangedLevel().Write(engine)});
        Play(TICK);
    }

    // Counts scene objects through their transforms, which lets a test notice views that are never
    // given back.
    static size_t CountObjects() { return Scenes::FindComponents<Transform>(true).size(); }
    static SquadData& Squad() { return Part<PlayerStatePart>().squadData; }
};

}  // namespace

TEST_F(ShownBattles, DrawEveryLevelInFullSwing) {
    GiveFullSquad();
    // The selection starts one hero further each time and wraps after five. With four places,
    // level index 3 picks 3, 4, 0 and 1, and hero 2 sits out.
    for (int level = 0; level < 5; ++level) {
        // A different hero sits out each time, so that every spell is seen.
        std::ranges::generate(Model().CharactersGameModel.Selection->SelectedIndexes,
                              [hero = level]() mutable { return hero++ % 5; });
        BeginRun(level);
        Start();
        Play(TICK);
        EmpowerSquad();
        Play(1.5f);

        Surround({"mobs/Gloop", "mobs/Skitter", "mobs/Spitter", "mobs/Gloop", "mobs/Tusker", "mobs/Skitter",
                  "mobs/Gloop", "mobs/Hulk", "mobs/Gloop", "mobs/Skitter", "mobs/Broodling"},
                 70, 1.4f);
        // Level indexes 0, 2 and 4 get the first boss, 1 and 3 the second.
        Surround({level % 2 == 0 ? "mobs/Gravemaw" : "mobs/Hivequeen"}, 1, 1.8f);
        float angle = 0;
        for (const ContentFile& object : Content::Files("objects")) {
            // Spreads the objects over an ellipse with half-axes 4.8 and 7.5. Ten steps of 0.63
            // make 6.3, just over a full turn, so an eleventh object would land almost on the
            // first.
            angle += 0.63f;
            Content::Load<InteractionObjectConfig>(object.key).Spawn({4.8f * std::cos(angle), 7.5f * std::sin(angle)});
        }
        Play(1.4f);
        // Puts each hero's last cast far in the past and fills the charge, so that neither holds
        // back the cast that follows.
        for (PlayerCharacterData& hero : Squad().playerCharacterDatas) hero.lastTimeActiveSpellCast = -1000;
        Squad().AddActiveSpellCharge(1000);
        Part<PlayerStatePart>().CastActiveSpells();
        Play(0.3f);

        OffscreenDisplay display(PHONE);
        // The lower bound catches a frame in which hardly anything was drawn; the upper one is a
        // limit that the crowded battle has to keep to.
        EXPECT_THAT(display.Draw(), testing::AllOf(testing::Gt(30), testing::Le(100))) << level;
        display.SaveScreenshot(fmt::format("battle_level{}", level + 1));
    }
}

TEST_F(ShownBattles, ReuseTheirViewsAndLeaveNothingBehind) {
    GiveFullSquad();
    const LevelConfig& level = ArrangedLevel().Write(engine);
    auto& initializer = SceneObject::Create().AddComponent<GameInitializer>();
    // Taken after the initializer is created, since that object stays in the scene through both
    // battles.
    const size_t before = CountObjects();
    // The second round shows that a battle can start again after EndGame and return to the same
    // count.
    for (int battle = 0; battle < 2; ++battle) {
        initializer.RestartGame({.levelToLoad = &level});
        engine.Run(0.5f, TICK);
        EmpowerSquad();
        // One count for each wave. The last may exceed the sixth by less than 5%: with 400 objects
        // after the sixth wave, 419 would pass and 420 would not.
        std::vector<size_t> counts;
        for (int wave = 0; wave < 12; ++wave) {
            Surround({"mobs/Gloop"}, 30, 0.7f);
            engine.Run(4, TICK);
            counts.push_back(CountObjects());
        }
        // A pool still grows when chance has more of its views out at once than ever before.
        EXPECT_LT(counts.back(), counts[5] * 1.05) << testing::PrintToString(counts);

        initializer.EndGame();
        // Leaves a few frames for objects to disappear before they are counted.
        engine.StepFrames(3);
        EXPECT_EQ(CountObjects(), before);
        // A handler or service left registered would reach from this battle into the next.
        EXPECT_FALSE(World::LateGameUpdateEvent().HasHandlers());
        EXPECT_FALSE(ServiceLocator<CameraView>::HasInstance() || ServiceLocator<IViewBinder>::HasInstance());
    }
}

TEST_F(ShownBattles, PullTheCameraBackAsTheSquadGrows) {
    StartQuietly();
    const CameraConfig& config = Part<const CameraConfig>();
    const CameraSettingsChange& change = config.cameraSettingsChanges.at(0);
    const Transform& camera = Camera::Main()->GetTransform();
    auto& experience = Part<PlayerExperienceStatePart>();

    // Experience is the first argument and level the second, against the order in the method's
    // name. One level below the change, the camera must not have moved at all.
    experience.SetPlayerLevelAndExperience(0, change.level - 1);
    Play(0.2f);
    EXPECT_EQ(camera.LocalPosition(), config.defaultCameraSettings.offset);

    experience.SetPlayerLevelAndExperience(0, change.level);
    Play(0.5f);
    // The camera has to glide, not jump: between heights of 10 and 14 it should be near 12 after
    // half a second, and at its goal after 1.1 seconds.
    const float halfway = (config.defaultCameraSettings.offset.y + change.newCameraSettings.offset.y) / 2;
    EXPECT_NEAR(camera.LocalPosition().y, halfway, 0.1);
    Play(0.6f);
    EXPECT_LT(glm::distance(camera.LocalPosition(), change.newCameraSettings.offset), 1e-4);
}

TEST_F(ShownBattles, ShowTheSquadsHealthExperienceAndCharge) {
    StartQuietly();
    Part<PlayerExperienceStatePart>().SetPlayerLevelAndExperience(15, 2);
    for (const Entity hero : Squad().aliveCharacters) {
        const float health = StatEntityExt::ReadStat(hero, StatType::Health).GetStatValue();
        // Takes a quarter of each hero's health, so the squad's bar should stand at 0.75.
        StatsContext().Add(hero, StatType::Health, LimitedStat::CreateValueDiff(-health / 4));
    }
    Squad().AddActiveSpellCharge(1000);
    // Brings the squad's totals up to date after the direct changes to the heroes, before the bar
    // is read.
    Part<PlayerStatePart>().UpdateSquadStats();
    Play(0.1f);

    const auto& bar = *Scenes::FindComponent<SquadBarPanel>();
    EXPECT_EQ(bar.levelText->GetText(), "2");
    EXPECT_FLOAT_EQ(bar.experienceBar->fillingBar->FillAmount(), 0.5f);
    EXPECT_NEAR(bar.healthBar->fillingBar->FillAmount(), 0.75f, 0.01);

    const Transform& plate = Scenes::FindComponent<ActiveSpellBarPanel>()->GetTransform();
    const Image& cooldown = *plate.Find("Charge/Cooldown")->GetComponent<Image>();
    EXPECT_EQ(plate.Find("Charge/Fill")->GetComponent<Image>()->FillAmount(), 1);
    // The cooldown must shrink during the next second without running out.
    const float left = cooldown.FillAmount();
    Play(1);
    EXPECT_THAT(cooldown.FillAmount(), testing::AllOf(testing::Gt(0), testing::Lt(left)));
}

TEST_F(ShownBattles, PopAMinusOverEachHeroThatMendHeals) {
    GiveFullSquad();
    BeginRun();
    Start();
    Play(TICK);
    for (const Entity hero : Squad().aliveCharacters) {
        const float health = StatEntityExt::ReadStat(hero, StatType::Health).GetStatValue();
        // Half the health is removed so that the heal has something to restore.
        StatsContext().Add(hero, StatType::Health, LimitedStat::CreateValueDiff(-health / 2));
    }
    const auto& numbers = *Scenes::FindComponent<TextParticleHelper>();
    const Vec2 minus = numbers.config->GetTextureCoordinates('-');
    const auto heals = [&] {
        return std::ranges::count_if(numbers.textParticle->Particles(), [&](const Particle& particle) {
            // The value packs the cell of the number's first glyph in front of four other digits.
            // For example, 371234 / 10000 gives 37, which is column 3 and row 7.
            const int first = Truncate(particle.customData[0].x) / 10000;
            return Vec2(first / 10, first % 10) == minus;
        });
    };

    OffscreenDisplay display(PHONE);
    for (PlayerCharacterData& hero : Squad().playerCharacterDatas) hero.lastTimeActiveSpellCast = -1000;
    Squad().AddActiveSpellCharge(1000);
    Part<PlayerStatePart>().CastActiveSpells();
    // Stops at the first tick that shows a heal, or after one second. The count is read straight
    // afterwards, so the four numbers must appear in the same tick.
    for (float time = 0; time < 1 && heals() == 0; time += TICK) Play(TICK);
    // Odrun heals all four, himself included, with one pulse.
    EXPECT_EQ(heals(), 4);
    Play(0.15f);
    display.Draw();
    display.SaveScreenshot("battle_heal");
}

TEST_F(ShownBattles, DemonstrateASpellInsideAnImage) {
    SceneObject& canvas = SceneObject::Create();
    canvas.AddComponent<Canvas>();
    auto& image = SceneObject::Create("Showcase", &canvas.GetTransform()).AddComponent<RawImage>();
    // The image covers 5% to 95% of the width and 35% to 65% of the height, which leaves the
    // screen's corners free.
    image.GetRectTransform().SetAnchorMin({0.05f, 0.35f});
    image.GetRectTransform().SetAnchorMax({0.95f, 0.65f});
    image.GetSceneObject().AddComponent<ShowCaseImage>();

    const auto& spell = Content::Load<GameMeta::SpellMetaUpgradeLineConfig>("meta/spells/Orbit");
    auto& initializer = SceneObject::Create().AddComponent<GameInitializer>();
    initializer.RestartGame({.spellShowCaseContext = SpellShowCaseContext{1, 0, &spell}});
    engine.Run(3, TICK);

    OffscreenDisplay display(PHONE);
    engine.StepFrames(2, TICK);
    display.SaveScreenshot("battle_showcase");
    const Bitmap screen = display.ReadPixels();
    // The showcase must draw into the image alone: there is no main camera, and the first pixel
    // stays black.
    EXPECT_EQ(Camera::Main(), nullptr);
    EXPECT_PRED2(IsNear, screen.Pixels().front(), Color::Black());
    // On a 540 by 960 screen this is column 180 of row 420, well inside the image, where the
    // battle should be visible.
    EXPECT_GT(screen.Pixels()[PHONE.x * (PHONE.y / 2 - 60) + PHONE.x / 3].g, 100);

    // Ending the battle here, and not in the teardown, lets errors logged on the way out still
    // reach the fixture's check.
    initializer.EndGame();
    engine.StepFrames(3);
}
