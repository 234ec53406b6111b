/*
 * Checks that the installers find schedulers, overriders and aggregators by their registered types
 * and attach them to the centers in the service locator. The types made for the test note their
 * steps in one shared list. One test compares the whole order of pairing, starting and disposing,
 * and the other expects errors without a center and no steps at all for an inactive one.
 */
#include <gmock/gmock.h>

#include "corvantis/services/ServiceLocator.h"
#include "game/app/tasks/AnalyticsBootTask.h"
#include "game/app/tasks/NotificationBootTask.h"
#include "infrastructure/analytics/AnalyticsCenter.h"
#include "infrastructure/notifications/EditorNotificationPlatform.h"
#include "infrastructure/notifications/NotificationCenter.h"
#include "infrastructure/notifications/PlatformNotificationSchedulerOverrider.h"
#include "runtime/reflection/TypeOf.h"

namespace {

using namespace Game;
using namespace Infrastructure;
using Corvantis::ServiceLocator;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::ThrowsMessage;

std::vector<std::string>& Calls() {
    return Static<std::vector<std::string>>();
}

struct Bell final : NotificationScheduler {
    void OnInitialize() override { Calls().emplace_back("bell started"); }
    REFLECT(Bell, (NotificationScheduler))
};

struct Gong final : NotificationScheduler {
    void OnInitialize() override { Calls().emplace_back("gong started"); }
    REFLECT(Gong, (NotificationScheduler))
};

// The tag tells the instances apart in the notes, and the platform decides whether one is used.
template <class TPlatform, char TAG>
struct BellOverrider : BasePlatformNotificationSchedulerOverrider<Bell, TPlatform> {
    void Override(NotificationArgs&) override {}
    // The literal must become a string first, since adding a char to a bare literal would move its
    // pointer.
    void OnInitialize() override { Calls().push_back(TAG + std::string(" paired")); }
    void OnDispose() override { Calls().push_back(TAG + std::string(" disposed")); }
    REFLECT(BellOverrider, (IPlatformNotificationSchedulerOverrider))
};

struct Counter final : AnalyticsAggregator {
    // Notes its construction, so even an aggregator that is made and then dropped would show.
    Counter() { Calls().emplace_back("counter made"); }
    REFLECT(Counter, (AnalyticsAggregator))
};

struct Installers : testing::Test {
    Installers() {
        // The order counts: 'a' and 'b' serve the same platform, and the later one is taken.
        TypeModule("Game")
            .Add<Bell, Gong, Counter>("Tower")
            .AddAs<BellOverrider<EditorNotificationPlatform, 'a'>>("Tower.Replaced")
            .AddAs<BellOverrider<EditorNotificationPlatform, 'b'>>("Tower.Chosen")
            .AddAs<BellOverrider<AndroidNotificationPlatform, 'c'>>("Tower.Foreign");
    }
};

TEST_F(Installers, PairASchedulerWithTheLastOverriderForThePlatform) {
    ServiceLocator<NotificationCenter>::Register(
        std::make_shared<NotificationCenter>(NotificationSettings(), std::make_shared<EditorNotificationPlatform>()));
    NotificationsInstaller().Install();
    ServiceLocator<NotificationCenter>::Require().Dispose();
    // The overrider for the foreign platform is disposed, and 'a' is neither paired nor disposed.
    // Pairing comes before its scheduler starts, the scheduler without an overrider starts all the
    // same, and 'b' lives until the center is disposed.
    EXPECT_THAT(Calls(), ElementsAre("c disposed", "b paired", "bell started", "gong started", "b disposed"));
}

TEST_F(Installers, NeedTheirCenterAndMakeNothingForAnInactiveOne) {
    EXPECT_THAT([] { AnalyticsInstaller().Install(); }, ThrowsMessage<Exception>("Not found AnalyticsCenter!"));
    EXPECT_THAT([] { NotificationsInstaller().Install(); }, ThrowsMessage<Exception>("Not found NotificationCenter!"));

    ServiceLocator<AnalyticsCenter>::Register(std::make_shared<AnalyticsCenter>(AnalyticsSettings()));
    // The null platform makes this center inactive; the settings are the same as in the test
    // above.
    ServiceLocator<NotificationCenter>::Register(std::make_shared<NotificationCenter>(NotificationSettings(), nullptr));
    AnalyticsInstaller().Install();
    NotificationsInstaller().Install();
    EXPECT_THAT(Calls(), IsEmpty());
}

}  // namespace
