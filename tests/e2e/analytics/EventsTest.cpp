/*
 * Plays battles on a fake phone and compares the events its analytics services receive, as names
 * and JSON, with text built from the battle's own state. A test launches with an analytics
 * database it has written, acts through the UI or the battle's parts, then drains the new events
 * and checks them. A drain moves a mark forward, so a check covers what has happened since the
 * previous drain, and events left undrained show up in the next one. The last test writes no
 * database and expects silence.
 */
#include <fmt/format.h>

#include "e2e/battle/BattleTest.h"
#include "engine/platform/Application.h"
#include "game/analytics/aggregators/BaseGameAnalyticsAggregator.h"
#include "game/battle/squad/GameStatisticsStatePart.h"
#include "game/battle/squad/PlayerExperienceStatePart.h"
#include "game/battle/upgrades/PlayerUpgradeStatePart.h"
#include "game/battle/world/GameCompletionStatePart.h"
#include "game/config/common/IUpgradeConfig.h"
#include "game/screens/common/EntryIds.h"
#include "infrastructure/analytics/AnalyticsCenter.h"
#include "support/device/FakeDevice.h"

using namespace GameLogic;
using GameUI::ScreenType::HUD;
using GameUI::ScreenType::MAIN_MENU;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::StartsWith;

namespace {

/// The game on a phone that has all three services.
class Analytics : public BattleTest {
protected:
    void LaunchOnPhone(std::string_view disableAggregators = "") {
        Launch();
        // The argument is pasted into a JSON list as it stands, so a caller passes names already
        // quoted and parted by commas, and the empty default gives []. The doubled braces are
        // fmt's way to write single ones.
        Frames().WriteContent("analytics/database/Analytics.json", fmt::format(R"({{
            "$type": "AnalyticsDatabase", "entry": {{"value": {{"disableAggregators": [{}], "integrations": [
                {{"$type": "AppMetricaAnalyticsIntegration", "apiKey": "the-key"}},
                {{"$type": "FacebookAnalyticsIntegration"}},
                {{"$type": "FirebaseAnalyticsIntegration"}}]}}}}}})",
                                                                               disableAggregators));
        WaitForScreen(HUD);
    }

    /// What the metrics service has got since the last call, each as its name and JSON.
    std::vector<std::string> TakeEvents() {
        std::vector<std::string> lines;
        // The service's list keeps growing and _taken counts what earlier calls have returned:
        // after a call that saw five events, the next one starts at index 5. The list must not
        // shrink in between, or the span would start past its end.
        for (const auto& [name, json] : std::span(device.metrics->events).subspan(_taken)) {
            lines.push_back(name + " " + json);
        }
        _taken = device.metrics->events.size();
        return lines;
    }

    /// Leaves out how many level-ups that takes, which is a matter of balance.
    void FightUntilBothSidesAreHurt() {
        const auto& statistics = Part<GameStatisticsStatePart>();
        // Cards are picked within the condition because a level-up pauses the battle, and without
        // a pick neither the kill nor the wound might come. The zero pause count keeps the wait
        // from ending under an open window.
        const auto isEnough = [&] {
            PickCards();
            return statistics.EnemiesDefeatedCount() > 0 && statistics.ReceivedDamage() > 0 && PauseCount() == 0;
        };
        WaitFor("a kill and a wound", isEnough, 90);
        // Drains the list too, so that the caller's next check starts with what follows the fight.
        // An empty list passes.
        EXPECT_THAT(TakeEvents(), testing::Each(StartsWith("LevelUp")));
    }

    static std::string SquadLevel() {
        return fmt::format(R"("SquadLevel":"{}")", Part<PlayerExperienceStatePart>().CurrentLevel());
    }

    // Built from live state, so it has to be called while the battle still stands as it did at the
    // event. The spells count from 1, unlike the characters and resources, which count from 0.
    static std::string BattleResult() {
        std::string json = "{" + SquadLevel();
        int number = 0;
        for (const auto& spell : Part<PlayerUpgradeStatePart>().GetLearnedSpells()) {
            json += fmt::format(R"(,"{0}_UpgradeConfigName":"{1}","{0}_UpgradeLevel":{2})", ++number,
                                spell->UpgradeConfig().ConfigName(), spell->CurrentCoreLevel());
        }
        const auto& statistics = Part<GameStatisticsStatePart>();
        // The damage goes through Json so that its digits are written as a JSON number and not in
        // fmt's format.
        return json + fmt::format(R"(,"ReceivedDamage":{},"EnemiesDefeatedCount":{}}})",
                                  Json(statistics.ReceivedDamage()).ToString(), statistics.EnemiesDefeatedCount());
    }

    static std::string SquadInfo() {
        return R"("0_CharacterName":"Ilvane","1_CharacterName":"Brannoc","Health":)" +
               Json(Squad().squadStats.Read(StatType::Health).GetStatValue()).ToString();
    }

    static std::string PickUps() {
        const auto& statistics = Part<GameStatisticsStatePart>();
        return fmt::format(R"("PickedUpHealCount":{:.1f},"PickedUpExperienceCount":{:.1f})",
                           statistics.PickedUpHealCount(), statistics.PickedUpExperienceCount());
    }

    // Made before the test body launches the game and destroyed after TearDown has quit it. The
    // const covers the device itself, not the services behind its pointers, so a test can still
    // set their data.
    const FakeDevice device;

private:
    size_t _taken = 0;
};

std::vector<std::string> NamesOf(const auto& events) {
    std::vector<std::string> names;
    for (const auto& event : events) names.push_back(event.first);
    return names;
}

TEST_F(Analytics, ABattleIsToldFromItsFirstCardThroughARevivalToItsVictory) {
    LaunchOnPhone();
    EXPECT_THAT(TakeEvents(),
                ElementsAre(R"(InstallInfo {"InstallPackageName":"org.example.store","InstallReferrer":"source=test"})",
                            "LevelUp_window_shown {}", "GameStarted {" + SquadInfo() + "}",
                            StartsWith(R"(SignInEnd {"Duration":)"), "HUD_screen_shown {}"));

    // The first cards came up a moment ago, with the battle.
    Run(6);
    // Six seconds and a moment after the cards came up, screen_time reads 6s or 7s. Five more
    // before the pick make it 11s or 12s, which is what the two patterns allow.
    UI().Click("Reroll");
    Run(5);
    PickCards();
    const std::string spell =
        (*Part<PlayerUpgradeStatePart>().GetLearnedSpells().begin())->UpgradeConfig().ConfigName();
    EXPECT_THAT(
        TakeEvents(),
        ElementsAre(testing::MatchesRegex(R"(LevelUpSpellsRefreshed \{"SquadLevel":"1","screen_time":"[67]s"\})"),
                    R"(LevelUpSpellSelected {"UpgradeConfigName":")" + spell +
                        R"(","UpgradeLevel":1,"ExecutionInterval":"10-15","SquadLevel":"1"})",
                    testing::MatchesRegex(R"(LevelUp_window_hidden \{"screen_time":"1[12]s"\})")));

    FightUntilBothSidesAreHurt();
    KillSquad();
    // The screen opens once the tick in which the squad fell is over.
    EXPECT_THAT(TakeEvents(), ElementsAre("PlayerCharacterDeath {" + SquadInfo() + "," + SquadLevel() + "}",
                                          "Defeat " + BattleResult(), "Defeat_window_shown {}"));

    UI().Click("Revive");
    EXPECT_THAT(TakeEvents(), ElementsAre("PlayerCharacterRevive {" + SquadLevel() + "}",
                                          R"(Defeat_window_hidden {"screen_time":"1s"})"));

    Part<GameCompletionStatePart>().WinGame();
    EXPECT_THAT(TakeEvents(), ElementsAre("Victory " + BattleResult(), "Victory_window_shown " + BattleResult()));

    // Read before the click on Menu, because the statistics belong to the battle that this click
    // leaves.
    const std::string pickUps = PickUps();
    Run(2.2f);
    UI().Click("Menu");
    WaitForScreen(MAIN_MENU);
    Run(2.2f);
    UI().Click("Close");
    Run(1);
    EXPECT_THAT(TakeEvents(),
                ElementsAre("Loading_screen_shown {}", R"(Victory_window_hidden {"screen_time":"2s"})",
                            "GameEnded {" + pickUps + "}", "MainMenu_screen_shown {}", "DailyReward_window_shown {}",
                            StartsWith(R"(DailyReward_window_hidden {"screen_time":")")));

    // The social SDK, which has been getting ready all the while, catches up.
    device.social->FinishInitialization();
    // TakeEvents removes nothing, so the lists compared below still hold the whole run from the
    // launch on. Names and their order are compared, not parameters.
    Engine::Application::ReportPause(true);
    Engine::Application::ReportPause(false);
    EXPECT_EQ(NamesOf(device.social->events), NamesOf(device.metrics->events));
    EXPECT_EQ(NamesOf(device.platformAnalytics->events), NamesOf(device.metrics->events));
}

struct Surrender : Analytics, testing::WithParamInterface<std::pair<int /* gems */, bool /* enough */>> {};

TEST_P(Surrender, SaysWhetherThePlayerCouldHaveGoneOn) {
    const auto [gems, isEnough] = GetParam();
    LaunchOnPhone();
    PickCards();
    WaitForResume();
    SetOwned("Gems", gems);
    KillSquad();
    // The time shown is cut to whole seconds, so 3.2 gives "3s" with some room for the frames
    // around it.
    Run(3.2f);
    // Throws away the events of the launch, the pick and the defeat, so that the surrender is the
    // first one left for at(0).
    TakeEvents();

    UI().Click("Surrender");
    EXPECT_EQ(
        TakeEvents().at(0),
        fmt::format(R"(PlayerCharacterSurrender {{"screen_time":"3s","IsRevivePossible":{},"HardCurrency":"{}"}})",
                    isEnough, gems));
}

// The second pair holds as long as 500 gems pay for a revive.
INSTANTIATE_TEST_SUITE_P(Analytics, Surrender, testing::Values(std::pair{0, false}, std::pair{500, true}));

TEST_F(Analytics, ABattleThatIsQuitListsWhatItHadCollected) {
    LaunchOnPhone();
    Collect("Tomes", 2);
    Collect("Coins", 57);
    // Ends the battle, which sends GameEnded with the resources in the order of their collection.
    // TearDown quits once more, so a second Quit has to do no harm.
    Quit();
    EXPECT_THAT(TakeEvents(), Contains(R"(GameEnded {"PickedUpHealCount":0.0,"PickedUpExperienceCount":0.0,)"
                                       R"("0_ResourceName":"Tomes","0_ResourceCount":2,)"
                                       R"("1_ResourceName":"Coins","1_ResourceCount":57})"));
}

TEST_F(Analytics, ATapOnAReminderIsReportedAndADisabledAggregatorIsSilent) {
    // Has to be set before the launch, as the game reports the tapped reminder ahead of the
    // battle's start.
    device.notifications->launchData = "DailyReward";
    LaunchOnPhone(R"("Game.Analytics.UIAnalyticsAggregator", "Game.Analytics.AuthAnalyticsAggregator")");
    // ElementsAre takes no extra events, so this also shows that the windows, screens and sign-in
    // of the first test are now missing.
    EXPECT_THAT(TakeEvents(),
                ElementsAre(R"(NotificationIntent {"NotificationName":"DailyReward"})", StartsWith("GameStarted ")));
}

TEST_F(Analytics, AsShippedNothingIsSent) {
    StartFighting();
    EXPECT_FALSE(Part<Infrastructure::AnalyticsCenter>().Active());
    EXPECT_FALSE(device.metrics->config);
    EXPECT_THAT(device.platformAnalytics->events, IsEmpty());

    // The parameters are filled in by hand because no event is sent here to carry them. The times
    // are given as ranges, so the check holds for a battle in its first seconds, whatever the
    // exact moment.
    Infrastructure::AnalyticsEventArgs args{"Unsent"};
    Game::BaseGameAnalyticsAggregator::AddGameInfo(args.parameters);
    EXPECT_THAT(args.ToString(), testing::EndsWith("GameTime=0-5;\n\tGameEventTime=0-5;\n\tLevelName=Level1;"));
}

}  // namespace
