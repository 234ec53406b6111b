/*
 * Leads the daily reward service through several dates under a clock that the tests own, and
 * checks which days open, what can be claimed and what is announced. The fixture listens both to
 * the days and to the service and writes their events into one string. A single comparison thus
 * covers which events came, for which day and in what order.
 */
#include "ClientFixture.h"
#include "engine/platform/Application.h"
#include "game/client/DailyRewardService.h"

using namespace Game;
using testing::ElementsAre;

namespace {

class DailyRewards : public ClientFixture {
protected:
    DailyRewards() {
        // Reads the member at each call, so assigning to now is enough to move time.
        DateTime::SetClock([this] { return now; });
        service = &Get<DailyRewardService>();
        for (const auto& day : service->Days()) {
            listeners += day.Updated.Subscribe([this](const auto& day) { heard += 'a' + day.Index(); });
        }
        listeners += service->Updated.Subscribe([this](const auto& day) { heard += 'A' + day.Index(); });
    }

    /// What was announced: a day's own event in lower case, and the service's in upper case.
    std::string ComeBackAfter(double hours) {
        heard.clear();
        // The clock moves before the focus returns, so the service finds the new date when it
        // looks.
        now = now + TimeSpan::FromHours(hours);
        Engine::Application::ReportFocus(false);
        Engine::Application::ReportFocus(true);
        return heard;
    }

    const RewardDayClientModel& Day(int index) const { return service->Days()[index]; }

    DateTime now = DateTime::FromDate(2030, 5, 1);
    DailyRewardService* service = nullptr;
    std::string heard;
    Subscriptions listeners;
};

}  // namespace

TEST_F(DailyRewards, OpensADayAtTheStartAndOneOnEachLaterDate) {
    EXPECT_EQ(service->Current(), &Day(0));
    EXPECT_EQ(ComeBackAfter(5), "");
    EXPECT_EQ(service->RemainingTimeToNextReward(), TimeSpan::FromHours(19));
    // From 5:00 on 1 May to 5:00 on 2 May: day 0 changes and day 1 opens, each heard from the day
    // first and then from the service.
    EXPECT_EQ(ComeBackAfter(24), "aAbB");
    EXPECT_EQ(ComeBackAfter(24), "bBcC");

    ASSERT_TRUE(service->ClaimAll());
    EXPECT_EQ(ComeBackAfter(24), "") << "a new cycle is not announced";
    EXPECT_EQ(service->Current(), &Day(0));
}

TEST_F(DailyRewards, ClaimsOpenedDaysOnce) {
    ComeBackAfter(24);
    heard.clear();
    EXPECT_TRUE(service->Claim(Day(1)));
    EXPECT_THAT([&] { service->Claim(Day(1)); }, Fails("Error on claim day rewards by index [ 1 ] (code: Claimed)"));
    EXPECT_THAT([&] { service->Claim(Day(2)); }, Fails("(code: NotAvailableByOrderDay)"));

    EXPECT_TRUE(service->CanAnyClaim());
    EXPECT_TRUE(service->ClaimAll());
    EXPECT_FALSE(service->CanAnyClaim());
    EXPECT_TRUE(service->ClaimAll());
    // Day 1 from its own claim, then day 0 from the first ClaimAll(). The refused claims and the
    // second ClaimAll(), which succeeds with nothing left, are not heard.
    EXPECT_EQ(heard, "bBaA");
    // The 100 coins of a new player, 20 from day 1 and 50 from day 0.
    EXPECT_EQ(Coins(), 100 + 20 + 50);
    ASSERT_EQ(Day(0).Rewards().size(), 1);
    EXPECT_EQ(Day(0).Rewards()[0].rewardEvent->Count(), 50) << "it goes on showing what it gave";
}

TEST_F(DailyRewards, AModelWithoutTheseDaysHasNothingToClaim) {
    ChangeModel([](auto& model) { model.DailyRewardsGameModel = {}; });
    EXPECT_EQ(service->Current(), nullptr);
    EXPECT_FALSE(service->CanAnyClaim());

    ChangeModel([](auto& model) { model.DailyRewardsGameModel.DailyReward.CurrentRewardDayIndex = 7; });
    EXPECT_EQ(service->Current(), nullptr);
    EXPECT_FALSE(service->CanAnyClaim());
}
