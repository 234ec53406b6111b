/*
 * Plays the shop that opens between the two steps of level 3: buying, healing, new offers, the
 * pick of a spell property and the way into the second step. The fixture brings the game into the
 * first step. Tests then set the shards and wounds, win the step to open the shop, act in it, and
 * go on with the continue button. Results are read from the battle's stats and upgrades and from
 * the game model. Whether a button looks available is read from drawn pixels.
 */
#include "e2e/map/MenuTest.h"
#include "engine/assets/Content.h"
#include "engine/platform/Screen.h"
#include "game/battle/driver/GameRuntime.h"
#include "game/battle/squad/PlayerExperienceStatePart.h"
#include "game/battle/squad/PlayerStatePart.h"
#include "game/battle/stats/StatsContext.h"
#include "game/battle/time/TimeStatePart.h"
#include "game/battle/upgrades/PlayerUpgradeStatePart.h"
#include "game/battle/world/GameCompletionStatePart.h"
#include "game/config/common/SpellAsset.h"
#include "game/config/levels/LevelConfig.h"
#include "game/legacy_ui/level_up/SpellPropertyLevelUpScreen.h"
#include "game/screens/daily_reward/DailyRewardWindow.h"
#include "game/screens/shop/ShopBetweenStepsWindow.h"
#include "infrastructure/content/ContentManager.h"
#include "interop/events/InventoryEvents.h"
#include "support/render/OffscreenDisplay.h"

using namespace Corvantis;
using namespace Engine;
using namespace GameLogic;
using namespace GameUI;

namespace {

/// The player has just started the first step of level 3.
struct Shop : MenuTest {
    // An index into the squad's characters, as the stat helpers take it.
    static constexpr int BRANNOC = 1;

    // Quick play starts the frontier, which is level 2 at first. Winning it moves the frontier on,
    // so the second quick play starts level 3. Leaving the victory in between needs its screen to
    // be up.
    void SetUp() override {
        LaunchIntoMenu();
        QuickPlay();
        WinStep();
        LeaveVictory();
        QuickPlay();
    }

    void QuickPlay() const {
        UI().Click("QuickPlay");
        EnterBattle();
    }

    // Ends the current step only. What follows depends on the level: the shop after the first step
    // of level 3, a victory after its second.
    void WinStep() const {
        ServiceLocator<GameCompletionStatePart>::Require().WinGameStage();
        Run(1);
    }

    void WaitForSecondStep() const {
        WaitFor("the second step", [] {
            // Asked for as a pointer, since the wait keeps polling while the steps change and
            // there may be no level at that moment. The name alone is not enough: the battle must
            // also be free to run again.
            const auto* level = ServiceLocator<const LevelConfig>::Instance();
            return level && level->Name() == "Level3Step2" && Runtime().CanUpdate();
        });
        Run(0.2f);
    }

    static const ShopBetweenStepsSettings& Prices() {
        return Infrastructure::ContentManager::Get<ShopBetweenStepsSettings>();
    }
    static GameRuntime& Runtime() { return ServiceLocator<GameRuntime>::Require(); }
    static SquadData& Squad() { return ServiceLocator<PlayerStatePart>::Require().squadData; }
    static float Stat(int member, StatType stat) {
        return StatsContext().Read(Squad().characters[member], stat).GetStatValue();
    }
    // The share is taken from the current health, not from the full one: 0.75 turns 400 into 100,
    // and a second call would leave 25. The changed stat counts only once it is set again.
    static void Wound(int member, float share) {
        UniversalStat health = StatsContext().Read(Squad().characters[member], StatType::Health);
        health.limitedStat.value *= 1 - share;
        StatsContext().Set(Squad().characters[member], StatType::Health, health);
    }

    static int Shards() {
        // Needs a running level, as the active one is read without a check. A resource that was
        // never collected has no entry and counts as zero.
        const auto& collected = Model().LocationLevelsGameModel.ActiveLevel->ReadCollectedResources();
        const int* count = collected.Find(Prices().UpgradeResource->GetResourceId());
        return count ? *count : 0;
    }
    static void SetShards(int count) {
        // The event adds to what is there, so it carries the difference: from 30 to 500 it brings
        // 470, and from 500 to 0 it brings -500.
        GameMeta::GameModelHandler::SendEvent(Ostrevan::PickUpResourceEvent(
            Prices().UpgradeResource->GetResourceId(), count - Shards(), Ostrevan::EventPriority::Passive));
    }

    /// The sum of the levels of all that the run has upgraded.
    static int UpgradeLevels() {
        // One purchase may raise a spell or a squad upgrade, so both lists are added up. A test
        // then needs only the difference of one, whichever the offer was.
        const auto& upgrades = ServiceLocator<PlayerUpgradeStatePart>::Require();
        int sum = 0;
        for (const auto& status : upgrades.GetLearnedSpells()) sum += status->CurrentCoreLevel();
        for (const auto& status : upgrades.GetSquadUpgrades()) sum += status->CurrentCoreLevel();
        return sum;
    }

    static int AppliedProperties() {
        int properties = 0;
        for (const auto& status : ServiceLocator<PlayerUpgradeStatePart>::Require().GetLearnedSpells()) {
            properties += dynamic_cast<SpellUpgradeStatus&>(*status).AppliedPropertiesCount();
        }
        return properties;
    }

    [[nodiscard]] BuySpellUpgradeWidgetLayout& Offer(int index) const {
        return *At(UI().Find("Offers").GetComponentsInChildren<BuySpellUpgradeWidgetLayout>(), index);
    }
    [[nodiscard]] SceneObject& BuyButton(int index) const { return Offer(index).buyButton->GetSceneObject(); }
    [[nodiscard]] const ShopBetweenStepsLayout& Window() const {
        // Found upwards from the first offer, so it works only while the shop is there.
        return Require(Offer(0).GetComponentInParent<ShopBetweenStepsLayout>());
    }

    /// A button of the shop and its price.
    struct PricedButton {
        const char* name;
        Handle<Button> button;
        Handle<Label> price;
    };
    /// The second offer, the healing and new offers.
    [[nodiscard]] std::vector<PricedButton> PricedButtons() const {
        // The second offer stands for buying because the tests buy the first one, and a bought
        // offer would no longer show the look of one that costs too much.
        const ShopBetweenStepsLayout& window = Window();
        return {{"buy", Offer(1).buyButton, Offer(1).price},
                {"heal", window.healthRecoveryButton, Require(window.healthRecoveryPrice->resource).label},
                {"new offers", window.upgradesUpdateButton, Require(window.upgradesUpdatePrice->resource).label}};
    }

    /// As the player sees it.
    struct Look {
        /// All of it but its price.
        bool isGrey = false;
        bool isPriceRed = false;
    };
    // Draws the screen anew and samples the button on a grid of about 40 by 40 points, from a
    // tenth to nine tenths of each side. Points on the amount decide about red, points outside the
    // price row decide about grey, and the rest of the row decides nothing.
    [[nodiscard]] static Look LookOf(const Button& button, const Label& price) {
        OffscreenDisplay display;
        display.Draw();
        const Bitmap pixels = display.ReadPixels();
        const Rect rect = button.GetRectTransform().ScreenRect();
        const Rect amount = price.GetRectTransform().ScreenRect();
        // With the outline of its digits, which stays in colour too.
        Rect priceRow = RectTransform::Of(Require(price.GetTransform().Parent()).GetSceneObject()).ScreenRect();
        // Grown by 4 on each side: a row from (10, 10) to (50, 30) is left out from (6, 6) to (54,
        // 34).
        priceRow = Rect::FromMinMax(priceRow.Min() - Vec2(4), priceRow.Max() + Vec2(4));
        // Grey is assumed until one coloured point disproves it, while red needs one red point to
        // become true.
        Look look{.isGrey = true};
        // Within its rounded corners.
        for (float x = 0.1f; x < 0.9f; x += 0.02f) {
            for (float y = 0.1f; y < 0.9f; y += 0.02f) {
                const Vec2 point = rect.Min() + Vec2(x, y) * rect.Size();
                const Color32 pixel = pixels.Pixel(IVec2(point));
                if (amount.Contains(point)) {
                    // Red has to lead both other channels by more than 60, so (200, 80, 80) counts
                    // and white does not.
                    look.isPriceRed |= pixel.r > pixel.g + 60 && pixel.r > pixel.b + 60;
                } else if (!priceRow.Contains(point)) {
                    // Channels at most 2 apart pass as grey: (90, 91, 89) does, (90, 95, 89) does
                    // not.
                    look.isGrey &= std::max({pixel.r, pixel.g, pixel.b}) - std::min({pixel.r, pixel.g, pixel.b}) <= 2;
                }
            }
        }
        return look;
    }
    /// And that it can be pressed exactly when it is not grey.
    static void ExpectLook(const PricedButton& control, Look expected) {
        const Look look = LookOf(*control.button, *control.price);
        EXPECT_EQ(look.isGrey, expected.isGrey) << control.name;
        EXPECT_EQ(look.isPriceRed, expected.isPriceRed) << control.name;
        EXPECT_EQ(control.button->Interactable(), !expected.isGrey) << control.name;
    }

    /// NAME_1280x720 and NAME_540x960, back at the phone's shape.
    void ScreenshotInBothShapes(const std::string& name) {
        for (const IVec2 size : {IVec2(1280, 720), Screen::DEFAULT_SIZE}) {
            Screen::ReportSize(size);
            Run(0.5f);
            Screenshot(fmt::format("{}_{}x{}", name, size.x, size.y));
        }
    }
};

TEST_F(Shop, WhatIsBoughtIsPaidOnceAndGoesIntoTheSecondStep) {
    const float fullHealth = Stat(0, StatType::Health);
    // A quarter of the health is left, so that healing by half stops short of full: 100 of 400
    // becomes 300. A second healing from the same double click would show as more than that.
    Wound(0, 0.75f);
    SetShards(500);
    WinStep();
    EXPECT_FALSE(Runtime().CanUpdate());
    ScreenshotInBothLanguages("shop");
    ScreenshotInBothShapes("shop");

    const float wounded = Stat(0, StatType::Health);
    DoubleClick(UI().Find("Heal"));
    EXPECT_NEAR(Stat(0, StatType::Health), wounded + fullHealth / 2, 0.01f);
    int shards = 500 - Prices().HealthRecoveryPrice;
    EXPECT_EQ(Shards(), shards);

    const int levels = UpgradeLevels();
    DoubleClick(BuyButton(0));
    Run(0.5f);
    EXPECT_EQ(UpgradeLevels(), levels + 1);
    // The expectation itself lowers the running total, so each later check starts from what should
    // be left after this one.
    EXPECT_EQ(Shards(), shards -= Prices().UpgradePrice);
    EXPECT_FALSE(Offer(0).buyButton->Interactable());
    EXPECT_EQ(UI().Find<Label>("Purse/Amount").GetText(), std::to_string(shards));
    Screenshot("shop_bought");

    // Two clicks must cost one update, and the new offers make the first place buyable again.
    DoubleClick(UI().Find("Refresh"));
    EXPECT_EQ(Shards(), shards -= Prices().ShopUpdatePrice);
    EXPECT_TRUE(Offer(0).buyButton->Interactable());

    // The buttons are still there while it closes.
    Run(0.5f);
    const float healed = Stat(0, StatType::Health);
    const ShopBetweenStepsLayout& window = Window();
    // Taken before the shop is told to close, then pressed through their events, which a button
    // that can no longer be clicked would not stop. None of them may cost any shards.
    const Handle<Button> late[] = {Offer(0).buyButton, window.upgradesUpdateButton, window.continueButton};
    UI().Click("Continue");
    for (const auto& button : late) button->Clicked.Invoke();
    EXPECT_EQ(Shards(), shards);

    WaitForSecondStep();
    EXPECT_EQ(UpgradeLevels(), levels + 1);
    EXPECT_NEAR(Stat(0, StatType::Health), healed, 1);

    // The second step is the last, so this win leads to the victory and not to another shop.
    WinStep();
    EXPECT_FALSE(Windows().IsShow<ShopBetweenStepsWindow>());
    LeaveVictory();
    LaunchIntoMenu();
    EXPECT_EQ(Levels().PassedLevelsCount(), 3);
}

TEST_F(Shop, WhatCannotBeAffordedCannotBePressedAndShowsItsPriceInRed) {
    Wound(0, 0.5f);
    // One short of new offers. With prices of 50 for an upgrade and 20 for new offers the player
    // gets 69, and the first purchase leaves 19. The test needs new offers to be the cheapest of
    // the three, and healing to be within reach before that purchase.
    const int change = Prices().ShopUpdatePrice - 1;
    SetShards(Prices().UpgradePrice + change);
    WinStep();
    for (const PricedButton& control : PricedButtons()) ExpectLook(control, {});

    UI().Click(BuyButton(0));
    Run(0.5f);
    for (const PricedButton& control : PricedButtons()) ExpectLook(control, {.isGrey = true, .isPriceRed = true});
    // A bought offer is grey for another reason than its price, so the price must not turn red.
    ExpectLook({"bought", Offer(0).buyButton, Offer(0).price}, {.isGrey = true});
    ScreenshotInBothLanguages("shop_too_dear");
    ScreenshotInBothShapes("shop_too_dear");

    const int levels = UpgradeLevels();
    const float health = Stat(0, StatType::Health);
    // All the texts on screen are compared as well, so a press that changed the offers without
    // costing anything would be noticed.
    const std::vector<std::string> texts = UI().Texts();
    for (const PricedButton& control : PricedButtons()) UI().Click(control.button->GetSceneObject());
    Run(0.5f);
    EXPECT_EQ(Shards(), change);
    EXPECT_EQ(UpgradeLevels(), levels);
    EXPECT_EQ(Stat(0, StatType::Health), health);
    EXPECT_EQ(UI().Texts(), texts);

    // Exactly the price has to be enough: only new offers become available, and buying them leaves
    // zero.
    SetShards(Prices().ShopUpdatePrice);
    Run(0.5f);
    const std::vector<PricedButton> controls = PricedButtons();
    ExpectLook(controls[0], {.isGrey = true, .isPriceRed = true});
    ExpectLook(controls[1], {.isGrey = true, .isPriceRed = true});
    ExpectLook(controls[2], {});
    UI().Click(controls[2].button->GetSceneObject());
    EXPECT_EQ(Shards(), 0);
}

TEST_F(Shop, AHealingNotNeededOrUsedIsGreyWithoutARedPrice) {
    SetShards(0);
    WinStep();
    const PricedButton heal = PricedButtons()[1];
    // There are no shards either, but the squad is unhurt, and that comes first: the price stays
    // out of red.
    ExpectLook(heal, {.isGrey = true});

    // As after an upgrade of health, which leaves the squad short of its new full health.
    Wound(0, 0.5f);
    SetShards(Prices().HealthRecoveryPrice);
    Run(0.5f);
    ExpectLook(heal, {});
    UI().Click(heal.button->GetSceneObject());
    EXPECT_EQ(Shards(), 0);
    // Once used, the healing is grey without red although the purse is empty again.
    ExpectLook(heal, {.isGrey = true});
}

TEST_F(Shop, ASpellThatHasEarnedAPropertyGetsThePickOnceAndNotFromATapMeantForTheShop) {
    SetShards(100'000);
    WinStep();
    const auto& screen = *Window().propertyScreen;
    // Taken before the pick covers the button, because no free point on it can be found
    // afterwards.
    const Vec2 refresh = UI().PointOn(UI().Find("Refresh")).value();
    for (int purchase = 0; !screen.GetSceneObject().ActiveSelf(); ++purchase) {
        // Ends the test should no spell ever earn a property; otherwise the loop would have no
        // end.
        ASSERT_LT(purchase, 60);
        // Three purchases use up the three offers, so purchases 0, 3, 6 and so on begin with new
        // ones.
        if (purchase % 3 == 0) UI().Click("Refresh");
        Run(0.4f);
        UI().Click(BuyButton(purchase % 3));
    }
    const auto cards = screen.GetComponentsInChildren<GameSpellPropertyCardInfo>();
    // The tap below proves something only if a card really lies under it, so the layout is checked
    // first.
    ASSERT_TRUE(std::ranges::any_of(cards, [refresh](const GameSpellPropertyCardInfo* card) {
        return RectTransform::Of(card->GetSceneObject()).ScreenRect().Contains(refresh);
    })) << "a card of the pick lies over new offers";

    // The player's next tap, meant for new offers, comes just as the pick opens over them.
    const int shards = Shards();
    // No time has run since the purchase that opened the pick, so this tap comes at its very first
    // moment.
    Frames().Click(refresh);
    EXPECT_EQ(AppliedProperties(), 0);
    EXPECT_TRUE(screen.GetSceneObject().ActiveSelf());
    EXPECT_EQ(Shards(), shards) << "nor does it reach the shop below";

    Run(0.5f);
    Screenshot("shop_property");
    // No point of the shop's continue button can be reached while the pick covers it.
    EXPECT_FALSE(UI().PointOn(UI().Find("Continue")));
    UI().Click(cards.front()->GetSceneObject());
    EXPECT_EQ(AppliedProperties(), 1);
    UI().Click("Continue");
    WaitForSecondStep();
}

TEST_F(Shop, OpensAfterTheChoiceOfTheLevelThatTheStepsLastTickBrings) {
    TimeStatePart& time = ServiceLocator<TimeStatePart>::Require();
    // Due at the current time, so the win and the new level fall into one tick, the win first. The
    // choice of the new level must still come before the shop.
    time.AddAction(time.Time(), [] {
        ServiceLocator<GameCompletionStatePart>::Require().WinGameStage();
        ServiceLocator<PlayerExperienceStatePart>::Require().LevelUp(1);
    });
    WaitFor("the choice", [this] { return UI().TryFind("Cards/Card") != nullptr; });
    // The battle's clock should stand still from here until the shop opens, which is why it is
    // later compared for equality and without a tolerance.
    const float lastTick = time.Time();
    Run(1);
    EXPECT_FALSE(Windows().IsShow(WindowType::SHOP_BETWEEN_STEPS)) << "over the choice";

    const int levels = UpgradeLevels();
    while (UI().TryFind("Cards/Card")) ClickWhenPressable("Cards/Card");
    // The loop goes on until the cards are gone, yet one new level may bring only one upgrade.
    EXPECT_EQ(UpgradeLevels(), levels + 1);
    WaitFor("the shop", [] { return Windows().IsShow(WindowType::SHOP_BETWEEN_STEPS); });
    EXPECT_EQ(time.Time(), lastTick) << "the battle went on between the two";
    EXPECT_FALSE(Runtime().CanUpdate());
    // It came up under the finger that picked the card.
    ClickWhenPressable("Continue");
    WaitForSecondStep();
}

TEST_F(Shop, AWindowThatCoversItDoesNotStartTheNextStep) {
    WinStep();
    EXPECT_FALSE(UI().Find<Button>("Heal").Interactable());
    // Shown straight through the dispatcher, so no day has to pass to get a window over the shop.
    Windows().Show<DailyRewardWindow>();
    Run(1);
    UI().Click("Close");
    Run(1);
    // Neither being covered nor coming back counts as continuing. Exactly one pause must be left,
    // so whatever the other window added has been taken back.
    EXPECT_EQ(ServiceLocator<const LevelConfig>::Require().Name(), "Level3");
    EXPECT_EQ(Runtime().PauseCount(), 1);

    UI().Click("Continue");
    WaitForSecondStep();
}

TEST_F(Shop, AWindowThatCoversItDealsNoNewOffersAndNoSecondHeal) {
    Wound(0, 0.75f);
    SetShards(500);
    WinStep();
    UI().Click("Heal");
    DoubleClick(BuyButton(0));
    Run(0.5f);
    // Read as texts, so the offers before and after can be compared even if their widgets were
    // filled anew.
    const auto titles = [this] {
        std::vector<std::string> texts;
        for (int i = 0; i < 3; ++i) texts.push_back(Offer(i).title->GetText());
        return texts;
    };
    const std::vector<std::string> offered = titles();
    const int shards = Shards();

    Windows().Show<DailyRewardWindow>();
    Run(1);
    UI().Click("Close");
    Run(1);
    EXPECT_EQ(titles(), offered);
    // The bought offer and the used healing must stay spent, while the second offer is still for
    // sale.
    EXPECT_FALSE(Offer(0).buyButton->Interactable());
    EXPECT_TRUE(Offer(1).buyButton->Interactable());
    EXPECT_FALSE(UI().Find<Button>("Heal").Interactable());
    EXPECT_EQ(Shards(), shards);

    UI().Click("Continue");
    WaitForSecondStep();
}

TEST_F(Shop, QuittingInItLeavesNoErrorAndTheNextLaunchWorks) {
    WinStep();
    ASSERT_TRUE(Windows().IsShow(WindowType::SHOP_BETWEEN_STEPS));
    // Launched with the shop still open and the battle paused, instead of going on to the second
    // step.
    Launch();
    WaitForScreen(ScreenType::MAIN_MENU);
}

TEST_F(Shop, AFrenzyThatTheStepCutsShortLeavesNoSpeedBehind) {
    const float speed = Stat(BRANNOC, StatType::MovementSpeed);
    Content::Load<SpellAsset>("spells/Frenzy").Spawn(Squad().characters[BRANNOC]);
    Run(0.5f);
    // Makes sure that the spell works before the step is won; without it the last comparison would
    // also pass for a spell that did nothing.
    ASSERT_GT(Stat(BRANNOC, StatType::MovementSpeed), speed);

    WinStep();
    UI().Click("Continue");
    WaitForSecondStep();
    // Compared with the speed from before the spell, now in a new step whose stats must not carry
    // the boost along.
    EXPECT_FLOAT_EQ(Stat(BRANNOC, StatType::MovementSpeed), speed);
}

}  // namespace
