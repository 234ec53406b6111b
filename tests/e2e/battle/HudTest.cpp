/*
 * Drives the battle's HUD with fingers, clicks and changes of the screen size, and checks both
 * what it shows and what reaches the battle. Tests start from the first battle and may replace it
 * under the open HUD with Play, often by a small level written for the purpose. They then alter
 * the squad, the model or the objects directly and let frames run, since the HUD catches up as
 * time passes. Coordinates are those of the screen, with y growing upwards.
 */
#include "corvantis/world/DestroyStatePartExt.h"
#include "e2e/battle/BattleTest.h"
#include "engine/platform/Screen.h"
#include "engine/ui/core/CanvasGroup.h"
#include "game/battle/characters/PlayerCharacterConfigData.h"
#include "game/battle/interactions/InteractionObjectGeneratorStatePart.h"
#include "game/battle/physics/PhysicsStatePartExt.h"
#include "game/battle/squad/PlayerExperienceStatePart.h"
#include "game/battle/squad/PlayerInputSystem.h"
#include "game/battle/world/GameWorld.h"
#include "game/config/levels/LevelConfig.h"
#include "game/legacy_ui/battle/GameScreen.h"
#include "game/legacy_ui/battle/OutcomeScreens.h"
#include "game/legacy_ui/hud/TimePanels.h"
#include "game/legacy_ui/input/MovableElement.h"
#include "game/legacy_ui/input/SquadControls.h"
#include "game/messages/Messages.h"
#include "game/screens/common/EntryIds.h"
#include "support/battle/ArrangedLevel.h"

using namespace Corvantis;
using namespace Engine;
using namespace GameLogic;
using namespace GameUI;

namespace {

class Hud : public BattleTest {
protected:
    // Read from the battle's input system, so it is what the squad gets and not what the stick
    // shows.
    static Vec2 Steering() { return Part<PlayerInputSystem>().GetMovementInput(); }
    [[nodiscard]] Vec2 CentreOf(std::string_view name) const {
        return UI().Find<RectTransform>(name).ScreenRect().Center();
    }
    [[nodiscard]] int ActiveChildren(std::string_view name) const {
        return CountOf(UI().Find<RectTransform>(name).ActiveChildren());
    }

    /// Replaces the battle under the open HUD.
    void Play(const LevelConfig& level) {
        bool isLoaded = false;
        Part<Game::GameService>().Play({.levelToLoad = &level}, [&isLoaded] { isLoaded = true; });
        // The world is asked after the callback has come, because until then it could be that of
        // the battle being replaced. The level being loaded is not enough either: the first cards
        // come once the world has started.
        WaitFor("the level", [&] { return isLoaded && GameWorld::Instance()->IsStarted(); });
        PickCards();
        WaitForResume();
    }
    void StartOnEmptyGround(const ArrangedLevel& level = {}) {
        StartFighting();
        Play(level.Write(Frames()));
    }
    void ChargeSpells() const {
        // Meant to be more than any spell needs. The wait lets the button catch up.
        Squad().AddActiveSpellCharge(1000);
        WaitForObject("ActiveSpell/Ready");
    }
};

TEST_F(Hud, TheJoystickFollowsOneFingerAndLetsGoWhenItIsHidden) {
    StartFighting();
    const Vec2 rest = CentreOf("Stick");
    const Color color = UI().Find<Image>("Stick").GetColor();

    // The stick jumps to where the finger went down and turns more transparent while it is held.
    Frames().PointerDown({200, 400}, 1);
    EXPECT_LT(glm::distance(CentreOf("Stick"), Vec2(200, 400)), 0.01f);
    EXPECT_LT(UI().Find<Image>("Stick").GetColor().a, color.a);
    Frames().PointerMove({200, 700}, 1);
    EXPECT_EQ(Steering(), Vec2(0, 1));
    // The finger is 300 above its start, but the stick goes just 540 * 0.25 * 0.45 = 60.75 up, to
    // 460.75. The steering has length 1 all the same.
    EXPECT_NEAR(CentreOf("Stick").y, 400 + 540 * 0.25f * 0.45f, 0.01f);

    // A second finger goes down, moves and lifts while the first holds on, and must not change the
    // steering.
    Frames().PointerDown({400, 500}, 2);
    Frames().PointerMove({500, 500}, 2);
    Frames().PointerUp({500, 500}, 2);
    EXPECT_EQ(Steering(), Vec2(0, 1));
    Run(1);
    EXPECT_GT(Squad().averagePosition.y, 2);

    // Hidden under a held finger, the stick has to let go by itself, or the squad would walk on.
    // The first finger lifts after the HUD is back and finds the stick at rest.
    Part<GameScreen>().Hide();
    EXPECT_EQ(Steering(), Vec2(0));
    Part<GameScreen>().Show();
    Frames().PointerUp({200, 700}, 1);
    EXPECT_EQ(CentreOf("Stick"), rest);
    EXPECT_EQ(UI().Find<Image>("Stick").GetColor(), color);

    // Beside the frame of a wide window.
    Screen::ReportSize({1280, 720});
    // Lets the layout take in the new size before the finger goes down to the left of the frame.
    Run(0.1f);
    Frames().PointerDown({100, 300});
    Frames().PointerMove({20, 300});
    EXPECT_EQ(Steering(), Vec2(-1, 0));
}

TEST_F(Hud, TheButtonAndADoubleTapCastButASlowTapDoesNot) {
    StartOnEmptyGround();
    // The reference stays tied to the counter, so later reads include messages sent after this
    // line.
    const int& attempts = Count<AttemptClickToActiveSpellMessage>();
    UI().Click("ActiveSpell");
    EXPECT_EQ(attempts, 1);

    ChargeSpells();
    UI().Click("ActiveSpell");
    Run(0.2f);
    EXPECT_TRUE(Shows("ActiveSpell/Waiting"));
    // The cast itself is no attempt: that message comes from a click while the spell is not ready,
    // as above.
    EXPECT_EQ(attempts, 1);

    ChargeSpells();
    const Vec2 ground(270, 400);
    Frames().Click(ground);
    // This press lasts 0.3 s and so breaks the run of taps. The quick click after it counts as the
    // first of a new pair, and the one 0.1 s later completes it and casts.
    Frames().PointerDown(ground);
    Run(0.3f);
    Frames().PointerUp(ground);
    Frames().Click(ground);
    Run(0.1f);
    EXPECT_TRUE(Shows("ActiveSpell/Ready"));
    Frames().Click(ground);
    Run(0.2f);
    EXPECT_TRUE(Shows("ActiveSpell/Waiting"));

    // Between two battles there is nobody to tell.
    Part<Game::GameService>().Play({.levelToLoad = &Part<const LevelConfig>()}, {});
    // Waits for the gap in which the old battle's input system is gone and the next one's is not
    // there yet.
    WaitFor("the battle to end", [] { return !ServiceLocator<PlayerInputSystem>::Instance(); });
    SceneObject& hud = *Part<GameScreen>().hud;
    auto& taps = Require(hud.GetComponentInChildren<Game_TapInput>());
    auto& stick = Require(hud.GetComponentInChildren<MovementJoyStick>());
    const PointerEventData press{.position = ground};
    // The handlers are called directly, as running frames would let the next battle load and close
    // the gap. There is nothing to compare: the calls just have to get through with no input
    // system.
    for (int tap = 0; tap < 2; ++tap) {
        taps.OnPointerDown(press);
        taps.OnPointerUp(press);
    }
    stick.OnPointerDown(press);
    stick.OnDrag({.position = ground + Vec2(60, 0)});
    stick.OnPointerUp(press);
}

TEST_F(Hud, ALongPressMovesTheButtonForGoodAndIsNoClick) {
    StartFighting();
    const int& attempts = Count<AttemptClickToActiveSpellMessage>();
    const Vec2 home = CentreOf("ActiveSpell");
    const Vec2 elsewhere(120, 500);

    Frames().Drag(home, elsewhere, 60);
    EXPECT_EQ(CentreOf("ActiveSpell"), home) << "a swipe";

    Frames().PointerDown(home);
    // Long enough for the hold to pick the button up, so the move that follows carries it along.
    Run(0.7f);
    Frames().PointerMove(elsewhere);
    Frames().PointerUp(elsewhere);
    // Letting go after a move must not count as a click, yet the button has to work in its new
    // place.
    EXPECT_EQ(attempts, 0);
    UI().Click("ActiveSpell");
    EXPECT_EQ(attempts, 1);

    // A new launch shows that the place is kept beyond the run.
    LaunchIntoBattle();
    Run(0.1f);
    EXPECT_LT(glm::distance(CentreOf("ActiveSpell"), elsewhere), 0.01f);
}

TEST_F(Hud, AFingerMayStrayAsManyScreenPixelsOnAFineScreenBeforeTheButtonMoves) {
    StartFighting();
    Screen::ReportSize(IVec2(1080, 2340));
    Frames().StepFrames(2, 0);
    const auto& button = UI().Find<MovableElement>("ActiveSpell");
    const RectTransform& rect = button.GetRectTransform();
    // Of its own size, but in pixels: so on this screen, half as much of the button.
    const float bound = rect.Size().x * button.maxElementFractionHoldDistance / 2;
    // If the canvas did not scale, pixels and the button's own units would be the same and the
    // test would prove nothing.
    ASSERT_GT(rect.ScreenRect().width / rect.Size().x, 1.5f) << "the canvas scales with the screen";

    // At 0.75 of the bound the finger still counts as holding still, and the button follows it
    // afterwards. At 1.5 the hold is lost and the button stays.
    for (const auto& [stray, moves] : {std::pair{0.75f, true}, {1.5f, false}}) {
        // Read anew in each round, since the first one has moved the button.
        const Vec2 home = CentreOf("ActiveSpell");
        const Vec2 elsewhere = home - Vec2(300, 0);
        Frames().PointerDown(home);
        Frames().PointerMove(home + Vec2(stray * bound, 0));
        Run(0.7f);
        Frames().PointerMove(elsewhere);
        Frames().PointerUp(elsewhere);
        Frames().StepFrames(1, 0);
        EXPECT_EQ(glm::distance(CentreOf("ActiveSpell"), elsewhere) < 1, moves) << stray << " of the bound";
    }
    Screen::ReportSize(Screen::DEFAULT_SIZE);
}

TEST_F(Hud, ItFollowsTheRunIntoItsNextStep) {
    StartFighting();
    // A level for all the characters and four selected indexes make a full squad for the next
    // battle.
    ReplaceModel([](Ostrevan::GameModel& model) {
        auto& characters = model.CharactersGameModel;
        for (auto& character : characters.ProgressLine->Values) character.Level = 1;
        characters.Selection->SelectedIndexes = {0, 1, 2, 3};
    });
    Play(Content::Load<LevelConfig>("levels/Level3"));
    Part<PlayerExperienceStatePart>().LevelUp(8);
    PickCards();
    Squad().KillCharacter(Squad().aliveCharacters[2]);
    ChargeSpells();
    PickCards();
    // The default size comes last, so the rest of the test runs on the usual screen.
    for (const IVec2 size : {IVec2(1080, 2340), IVec2(1280, 720), Screen::DEFAULT_SIZE}) {
        Screen::ReportSize(size);
        Frames().StepFrames(2, 0);
        Screenshot(fmt::format("battle_hud_{}", size.x));
        UI().Click("Pause");
        Frames().StepFrames(2, 0);
        Screenshot(fmt::format("battle_squad_{}", size.x));
        UI().Click("Continue");
    }

    Part<StepCompleteScreen>().Show();
    Pictures("step_complete");
    // Taken before the step changes, as the next step has to go on from the same level, with the
    // dead member still shown.
    const std::string level = TextOf("Status/Level/Number");
    UI().ClickText("Next stage");
    WaitFor("the next step", [] { return Part<const LevelConfig>().Name() == "Level3Step2"; });
    Run(1);
    EXPECT_EQ(TextOf("Status/Level/Number"), level);
    EXPECT_EQ(ActiveChildren("Circle"), 8);
    EXPECT_TRUE(Shows("Member/Dead"));
    EXPECT_EQ(ActiveChildren("SpellSlots"), 4);
}

TEST_F(Hud, TheClockTheBarAndTheSlotsShowTheBattleOfTheMoment) {
    StartFighting();
    EXPECT_EQ(ActiveChildren("Timeline"), 4) << "the bar's fill and text, a horde and a boss";
    // Parts of a second are dropped, not rounded, and whole hours as well: 3725 s is 62 minutes
    // and 5 seconds, shown as 02:05.
    for (const auto& [time, text] : {std::pair{59.9f, "00:59"}, {60, "01:00"}, {3725, "02:05"}}) {
        UI().Find<TimeTextPanel>("Time").OnTimeChanged(time);
        EXPECT_EQ(TextOf("Time/Amount"), text);
    }

    Play(ArrangedLevel{.level = R"("disableWinTime": true)",
                       .waves = R"("events": [{"beginTime": 5, "timeBarIcon": "icons/mobs/Boss"}])"}
             .Write(Frames()));
    Run(0.2f);
    // Without a winning time there is no end to count towards, so the bar stands full and the
    // event at 5 s gets no mark.
    EXPECT_EQ(UI().Find<Image>("Timeline/Fill").FillAmount(), 1);
    EXPECT_FALSE(Shows("Timeline/Event"));

    EXPECT_TRUE(Shows("Slot/Next"));
    Part<PlayerExperienceStatePart>().LevelUp(2);
    PickCards();
    EXPECT_FALSE(Shows("Slot/Next")) << "both spells are learned";
}

TEST_F(Hud, AMemberWithNothingToChargeOrCoolIsReadyAtOnce) {
    StartFighting();
    std::vector<PlayerCharacterConfigData> configs;
    // All the copies are made before the loop below takes their addresses, because a growing
    // vector would move them.
    for (const PlayerCharacterData& member : Squad().playerCharacterDatas) configs.push_back(*member.playerConfig);
    std::vector<const PlayerCharacterConfigData*> authored;
    for (int i = 0; i < CountOf(configs); ++i) {
        PlayerCharacterData& member = Squad().playerCharacterDatas[i];
        configs[i].activeSpellCastCharge = 0;
        configs[i].activeSpellCastCooldown = 0;
        authored.push_back(std::exchange(member.playerConfig, &configs[i]));
        // A cast at this very moment would start a cooldown. With a length of zero it has to read
        // as over, and a needed charge of zero as full, though both fills are shares of zero.
        member.lastTimeActiveSpellCast = GameWorld::Instance()->Time();
    }
    Run(0.1f);

    EXPECT_EQ(UI().Find<Image>("Member/Alive/Charge").FillAmount(), 1);
    EXPECT_EQ(UI().Find<Image>("Member/Alive/Cooldown").FillAmount(), 0);
    EXPECT_TRUE(Shows("Member/Charged"));
    // The squad must not keep pointers into configs, which ends with this test while the battle
    // runs on until TearDown.
    for (int i = 0; i < CountOf(authored); ++i) Squad().playerCharacterDatas[i].playerConfig = authored[i];
}

TEST_F(Hud, AnObjectIsAnnouncedAndPointedToUntilItIsGone) {
    std::vector<Entity> chests;
    StartFighting();
    const Subscription spawns = InteractionObjectGeneratorStatePart::InteractionObjectSpawned().Subscribe(
        [&](Entity chest) { chests.push_back(chest); });
    Play(ArrangedLevel{
        .objects =
            R"({"objectConfig": "objects/Chest", "beginSpawnTime": 1, "endSpawnTime": 9, "countPerGame": 2, "objectsPerSpawn": 2, "respawnRange": 99})"}
             .Write(Frames()));
    WaitFor("the chests", [&] { return chests.size() == 2; });
    // One chest goes 40 to the side, out of view, and the other is destroyed, so a single arrow is
    // expected.
    PhysicsStatePartExt::SetPosition(chests[0], Squad().averagePosition + Vec2(40, 0));
    DestroyStatePartExt::RequestDestroy(chests[1]);

    const Transform& arrows = *Part<GameScreen>().hud->GetTransform().Find("Arrows");
    // The arrow comes about two seconds after the chests: at 1.9 s there is just the text, and 0.2
    // s later the arrow is there.
    Run(1.9f);
    EXPECT_TRUE(Reads("Something has appeared nearby!"));
    EXPECT_EQ(CountOf(arrows.Children()), 0);
    Run(0.2f);
    Pictures("arrow");
    ASSERT_EQ(CountOf(arrows.Children()), 1);
    // The arrow stops 34 short of the right edge of a screen 540 wide, so at 506.
    EXPECT_NEAR(CentreOf("Arrow").x, 540 - 34, 2);

    PhysicsStatePartExt::SetPosition(chests[0], Squad().averagePosition + Vec2(0, 8));
    Run(1);
    EXPECT_FALSE(Reads("Something has appeared nearby!"));
    // With the chest in view the arrow fades out but stays in the tree. It is removed when the
    // chest is gone.
    EXPECT_EQ(arrows.GetComponentInChildren<CanvasGroup>()->Alpha(), 0);
    DestroyStatePartExt::RequestDestroy(chests[0]);
    Run(0.2f);
    EXPECT_EQ(CountOf(arrows.Children()), 0);
}

TEST_F(Hud, AnObjectOfAnEndedBattleIsNotPointedToInTheNext) {
    StartFighting();
    std::vector<Entity> chests;
    const Subscription spawns = InteractionObjectGeneratorStatePart::InteractionObjectSpawned().Subscribe(
        [&](Entity chest) { chests.push_back(chest); });
    // The same objects, made in the same order, are the same entities in both battles.
    const LevelConfig& level =
        ArrangedLevel{
            .objects =
                R"({"objectConfig": "objects/Chest", "beginSpawnTime": 0, "endSpawnTime": 9, "countPerGame": 1, "objectsPerSpawn": 1, "respawnRange": 99})"}
            .Write(Frames());
    Play(level);
    WaitFor("the chest", [&] { return chests.size() == 1; });
    Play(level);
    WaitFor("the next chest", [&] { return chests.size() == 2; });
    // The test rests on this: with different entities, an arrow kept by mistake could not be
    // confused with the new chest's.
    ASSERT_EQ(chests[0], chests[1]);

    // Past the two seconds after which an arrow appears, so one left over from the first battle
    // would be counted here as a second.
    Run(3);
    const Transform& arrows = *Part<GameScreen>().hud->GetTransform().Find("Arrows");
    EXPECT_EQ(CountOf(arrows.Children()), 1);
}

}  // namespace
