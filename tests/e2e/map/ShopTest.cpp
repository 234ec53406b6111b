#include "e2e/map/MenuTest.h"
#include "engine/assets/Content.h"
#include "game/battle/driver/GameRuntime.h"
#include "game/battle/squad/PlayerStatePart.h"
#include "game/battle/stats/StatsContext.h"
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
    static constexpr int BRANNOC = 1;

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

    void WinStep() const {
        ServiceLocator<GameCompletionStatePart>::Require().WinGameStage();
        Run(1);
    }

    void WaitForSecondStep() const {
        WaitFor("the second step", [] {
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
    static void Wound(int member, float share) {
        UniversalStat health = StatsContext().Read(Squad().characters[member], StatType::Health);
        health.limitedStat.value *= 1 - share;
        StatsContext().Set(Squad().characters[member], StatType::Health, health);
    }

    static int Shards() {
        const auto& collected = Model().LocationLevelsGameModel.ActiveLevel->ReadCollectedResources();
        const int* count = collected.Find(Prices().UpgradeResource->GetResourceId());
        return count ? *count : 0;
    }
    static void SetShards(int count) {
        GameMeta::GameModelHandler::SendEvent(Ostrevan::PickUpResourceEvent(
            Prices().UpgradeResource->GetResourceId(), count - Shards(), Ostrevan::EventPriority::Passive));
    }

    /// The sum of the levels of all that the run has upgraded.
    static int UpgradeLevels() {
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
        return Require(Offer(0).GetComponentInParent<ShopBetweenStepsLayout>());
    }
    [[nodiscard]] bool IsTooDear(int index) const {
        return Offer(index).price->GetColor() == Offer(index).notEnoughMoneyTextColor;
    }

    /// Whether the middle of the object, and all that lies on it there, is drawn without colour.
    [[nodiscard]] static bool IsDrawnGrey(SceneObject& object) {
        OffscreenDisplay display;
        display.Draw();
        const Bitmap pixels = display.ReadPixels();
        const Rect rect = RectTransform::Of(object).ScreenRect();
        for (float x = 0.15f; x < 0.9f; x += 0.05f) {
            for (float y = 0.15f; y < 0.9f; y += 0.05f) {
                const Color32 pixel = pixels.Pixel(IVec2(rect.Min() + Vec2(x, y) * rect.Size()));
                if (std::max({pixel.r, pixel.g, pixel.b}) - std::min({pixel.r, pixel.g, pixel.b}) > 2) return false;
            }
        }
        return true;
    }
};

TEST_F(Shop, WhatIsBoughtIsPaidOnceAndGoesIntoTheSecondStep) {
    const float fullHealth = Stat(0, StatType::Health);
    Wound(0, 0.75f);
    SetShards(500);
    WinStep();
    EXPECT_FALSE(Runtime().CanUpdate());
    ScreenshotInBothLanguages("shop");

    const float wounded = Stat(0, StatType::Health);
    DoubleClick(UI().Find("Heal"));
    EXPECT_NEAR(Stat(0, StatType::Health), wounded + fullHealth / 2, 0.01f);
    int shards = 500 - Prices().HealthRecoveryPrice;
    EXPECT_EQ(Shards(), shards);

    const int levels = UpgradeLevels();
    DoubleClick(BuyButton(0));
    Run(0.5f);
    EXPECT_EQ(UpgradeLevels(), levels + 1);
    EXPECT_EQ(Shards(), shards -= Prices().UpgradePrice);
    EXPECT_FALSE(Offer(0).buyButton->Interactable());
    EXPECT_EQ(UI().Find<Label>("Purse/Amount").GetText(), std::to_string(shards));
    Screenshot("shop_bought");

    DoubleClick(UI().Find("Refresh"));
    EXPECT_EQ(Shards(), shards -= Prices().ShopUpdatePrice);
    EXPECT_TRUE(Offer(0).buyButton->Interactable());

    // The buttons are still there while it closes.
    Run(0.5f);
    const float healed = Stat(0, StatType::Health);
    const ShopBetweenStepsLayout& window = Require(Offer(0).GetComponentInParent<ShopBetweenStepsLayout>());
    const Handle<Button> late[] = {Offer(0).buyButton, window.upgradesUpdateButton, window.continueButton};
    UI().Click("Continue");
    for (const auto& button : late) button->Clicked.Invoke();
    EXPECT_EQ(Shards(), shards);

    WaitForSecondStep();
    EXPECT_EQ(UpgradeLevels(), levels + 1);
    EXPECT_NEAR(Stat(0, StatType::Health), healed, 1);

    WinStep();
    EXPECT_FALSE(Windows().IsShow<ShopBetweenStepsWindow>());
    LeaveVictory();
    LaunchIntoMenu();
    EXPECT_EQ(Levels().PassedLevelsCount(), 3);
}

TEST_F(Shop, WhatCannotBeAffordedIsShownSoAndChangesNothing) {
    Wound(0, 0.5f);
    const int change = Prices().ShopUpdatePrice - 1;
    SetShards(Prices().UpgradePrice + change);
    WinStep();
    EXPECT_FALSE(IsTooDear(1));
    SceneObject& refresh = UI().Find("Refresh");
    EXPECT_FALSE(IsDrawnGrey(refresh));
    UI().Click(BuyButton(0));
    Run(0.5f);
    EXPECT_TRUE(IsTooDear(1));
    EXPECT_TRUE(IsDrawnGrey(refresh)) << "the refresh costs more than is left";
    ScreenshotInBothLanguages("shop_too_dear");

    const int levels = UpgradeLevels();
    const float health = Stat(0, StatType::Health);
    const std::vector<std::string> texts = UI().Texts();
    UI().Click(BuyButton(1));
    UI().Click("Heal");
    UI().Click("Refresh");
    Run(0.5f);
    EXPECT_EQ(Shards(), change);
    EXPECT_EQ(UpgradeLevels(), levels);
    EXPECT_EQ(Stat(0, StatType::Health), health);
    EXPECT_EQ(UI().Texts(), texts);

    SetShards(Prices().ShopUpdatePrice);
    Run(0.5f);
    EXPECT_FALSE(IsDrawnGrey(refresh)) << "enough again";
    UI().Click(refresh);
    EXPECT_EQ(Shards(), 0);
}

TEST_F(Shop, ASpellThatHasEarnedAPropertyGetsThePickOnceAndNotFromATapMeantForTheShop) {
    SetShards(100'000);
    WinStep();
    const auto& screen = *Window().propertyScreen;
    const Vec2 refresh = UI().PointOn(UI().Find("Refresh")).value();
    for (int purchase = 0; !screen.GetSceneObject().ActiveSelf(); ++purchase) {
        ASSERT_LT(purchase, 60);
        if (purchase % 3 == 0) UI().Click("Refresh");
        Run(0.4f);
        UI().Click(BuyButton(purchase % 3));
    }
    const auto cards = screen.GetComponentsInChildren<GameSpellPropertyCardInfo>();
    ASSERT_TRUE(std::ranges::any_of(cards, [refresh](const GameSpellPropertyCardInfo* card) {
        return RectTransform::Of(card->GetSceneObject()).ScreenRect().Contains(refresh);
    })) << "a card of the pick lies over new offers";

    // The player's next tap, meant for new offers, comes just as the pick opens over them.
    const int shards = Shards();
    Frames().Click(refresh);
    EXPECT_EQ(AppliedProperties(), 0);
    EXPECT_TRUE(screen.GetSceneObject().ActiveSelf());
    EXPECT_EQ(Shards(), shards) << "nor does it reach the shop below";

    Run(0.5f);
    Screenshot("shop_property");
    EXPECT_FALSE(UI().PointOn(UI().Find("Continue")));
    UI().Click(cards.front()->GetSceneObject());
    EXPECT_EQ(AppliedProperties(), 1);
    UI().Click("Continue");
    WaitForSecondStep();
}

TEST_F(Shop, AWindowThatCoversItDoesNotStartTheNextStep) {
    WinStep();
    EXPECT_FALSE(UI().Find<Button>("Heal").Interactable());
    Windows().Show<DailyRewardWindow>();
    Run(1);
    UI().Click("Close");
    Run(1);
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
    Launch();
    WaitForScreen(ScreenType::MAIN_MENU);
}

TEST_F(Shop, AFrenzyThatTheStepCutsShortLeavesNoSpeedBehind) {
    const float speed = Stat(BRANNOC, StatType::MovementSpeed);
    Content::Load<SpellAsset>("spells/Frenzy").Spawn(Squad().characters[BRANNOC]);
    Run(0.5f);
    ASSERT_GT(Stat(BRANNOC, StatType::MovementSpeed), speed);

    WinStep();
    UI().Click("Continue");
    WaitForSecondStep();
    EXPECT_FLOAT_EQ(Stat(BRANNOC, StatType::MovementSpeed), speed);
}

}  // namespace
