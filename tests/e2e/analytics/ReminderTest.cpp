/*
 * Checks when the daily reward's reminder falls due and what it says. The fixture puts its own
 * field now in place of the game's clock and holds the fake phone whose pending notification the
 * tests read. NewPhone has to come before a launch, and ComeBackAfter then moves the time while
 * the game is out of focus.
 */
#include "corvantis/services/ServiceLocator.h"
#include "e2e/GameTest.h"
#include "engine/localization/Translations.h"
#include "engine/platform/Application.h"
#include "game/client/DailyRewardService.h"
#include "game/screens/common/EntryIds.h"
#include "support/device/FakeDevice.h"

using namespace Engine;

namespace {

constexpr TimeSpan HALF_HOUR = TimeSpan::FromMinutes(30);
constexpr TimeSpan DAY = TimeSpan::FromDays(1);

class Reminder : public GameTest {
protected:
    /// Quits, and sets up a phone for the next run.
    FakeNotifications& NewPhone() {
        Quit();
        // The lambda reads now at each call, so a test moves the game's date by changing the
        // field.
        DateTime::SetClock([this] { return now; });
        // Destroys the phone before it, so the game has to have quit first, and a reference from
        // an earlier call is dead from here on.
        _device.emplace();
        return *_device->notifications;
    }

    /// The one that is pending.
    [[nodiscard]] const DesktopNotifications::Request& Pending() const {
        const auto& scheduled = _device->notifications->Scheduled();
        // A reminder added beside the old one, and not in its place, ends the test here.
        if (scheduled.size() != 1) throw Exception(std::to_string(scheduled.size()) + " reminders are pending.");
        return scheduled.begin()->second;
    }
    [[nodiscard]] DateTime DueTime() const { return Pending().notification.fireTime; }

    void ComeBackAfter(TimeSpan time) {
        Application::ReportFocus(false);
        now = now + time;
        Application::ReportFocus(true);
        Run(1);
    }

    DateTime now = DateTime::FromDate(2030, 3, 1) + TimeSpan::FromHours(9);

private:
    std::optional<FakeDevice> _device;
};

TEST_F(Reminder, FollowsTheClaimsThroughAWholeCycle) {
    NewPhone();
    LaunchIntoBattle();
    EXPECT_EQ(DueTime(), now + HALF_HOUR);
    const DateTime firstDay = now;
    auto& rewards = Corvantis::ServiceLocator<Game::DailyRewardService>::Require();

    ComeBackAfter(TimeSpan::FromHours(2));
    ASSERT_TRUE(rewards.ClaimAll());
    // Launched at 9:00 and claimed at 11:00, the next reward is due at 9:00 the next day: the day
    // counts from the launch, not from the claim.
    EXPECT_EQ(DueTime(), firstDay + DAY);

    for (int day = 1; day < rewards.Days().Length(); ++day) {
        ComeBackAfter(DAY);
        EXPECT_EQ(DueTime(), now + HALF_HOUR) << "day " << day;
        ASSERT_TRUE(rewards.ClaimAll());
        const bool isLast = day + 1 == rewards.Days().Length();
        // After the last day's claim the reminder is half an hour away again, not a day.
        EXPECT_EQ(DueTime(), now + (isLast ? HALF_HOUR : DAY)) << "day " << day;
    }
}

TEST_F(Reminder, ReplacesThatOfTheLastRunAndSpeaksThePlayersLanguage) {
    const struct {
        const char* language;
        const char* title;
        const char* channel;
    } cases[] = {
        {"English", "Your daily reward is waiting", "Reminders"},
        {"Русский", "Ежедневная награда ждёт вас", "Напоминания"},
    };
    for (const auto& c : cases) {
        FakeNotifications& phone = NewPhone();
        // Plays the reminder left by an earlier run. If the launch did not replace it, Pending
        // would find two and throw.
        phone.Send({.data = "DailyReward"}, "Default");
        Launch();
        Translations::SetLanguage(c.language, false);
        WaitForScreen(GameUI::ScreenType::HUD);

        const auto& [notification, channelId] = Pending();
        EXPECT_EQ(notification.title, c.title);
        EXPECT_EQ(notification.data, "DailyReward");
        EXPECT_FALSE(notification.showInForeground);
        EXPECT_EQ(phone.Channels().at(channelId).name, c.channel);
        for (const std::string& text : {notification.text, phone.Channels().at(channelId).description}) {
            EXPECT_THAT(text, testing::HasSubstr(" ")) << "a raw key";
        }
    }
}

}  // namespace
