/*
 * Follows reminders from a request through NotificationCenter and AndroidNotificationPlatform to a
 * fake device, whose scheduled requests, channels and recorded calls the tests inspect. The
 * fixture registers types, writes a small notification database, loads it and pins the clock
 * before it creates the center. Requests come either from a test directly or from TeaScheduler,
 * which reacts to a message and whose request an overrider may change on the way. Several tests
 * replace the center while keeping the platform, to see what a new start does to reminders already
 * scheduled.
 */
#include <gmock/gmock.h>

#include "engine/assets/Content.h"
#include "infrastructure/assets/AssetLoader.h"
#include "infrastructure/content/ClientContentConfigurer.h"
#include "infrastructure/localization/Localization.h"
#include "infrastructure/notifications/AndroidNotificationEntries.h"
#include "infrastructure/notifications/NotificationCenter.h"
#include "infrastructure/notifications/PlatformNotificationSchedulerOverrider.h"
#include "infrastructure/notifications/RegisterTypes.h"
#include "runtime/reflection/TypeOf.h"
#include "support/core/LogCapture.h"
#include "support/device/FakeDevice.h"
#include "support/engine/EngineHarness.h"

namespace {

using namespace Engine;
using namespace Infrastructure;
using testing::ElementsAre;
using testing::IsEmpty;

// The clock is pinned to this moment, so a remaining time turns into an exact fire time.
const DateTime NOW = DateTime::FromDate(2030, 3, 1);
constexpr TimeSpan HOUR = TimeSpan::FromHours(1);

struct KettleBoiled {};

// Subscribes when it is initialized and answers a KettleBoiled message with a request one hour
// ahead. The request passes through the overrider, if one was given, before it reaches the system.
struct TeaScheduler final : NotificationScheduler {
    void OnInitialize() override {
        Subscribe<KettleBoiled>([this](const KettleBoiled&) {
            NotificationArgs args{.id = "Tea", .remainingTime = HOUR};
            Schedule(args);
        });
    }

    REFLECT(TeaScheduler, (NotificationScheduler))
};

// Adds an hour to what the scheduler asked for. It dereferences remainingTime, so it suits
// requests that carry one, as TeaScheduler's does.
struct StrongTea final : AndroidNotificationSchedulerOverrider<TeaScheduler> {
    void Override(NotificationArgs& args) override {
        if (GetScheduler()) args.remainingTime = *args.remainingTime + HOUR;
    }
};

class NotificationsTest : public testing::Test {
protected:
    NotificationsTest() {
        // The types must be known before the database is read, since its JSON names them by $type.
        RegisterNotificationTypes();
        // The name given here makes the full name Kitchen.TeaScheduler, by which the settings can
        // switch the scheduler off.
        TypeModule("Test").Add<TeaScheduler>("Kitchen");
        // Without the game's own databases, whose types are not registered here.
        Content::SetRoot(emptyRoot.GetPath());
        engine.WriteContent("languages.raw.json", R"([{"name": "English", "code": "en"}])");
        engine.WriteContent("texts/Channels.json", R"({"loud": {"en": "Alarms"}})");
        // Default has no values of its own, to exercise the fallbacks. Loud sets a name key, an
        // importance and a vibration pattern, and Raid has an Android entry that points at Loud.
        engine.WriteContent("database/Notifications.json", R"({"$type": "NotificationDatabase", "assets": [
            {"$type": "AndroidNotificationChannelAsset", "entry": {"id": "Default"}},
            {"$type": "AndroidNotificationChannelAsset", "entry": {"id": "Loud", "value": {
                "nameLocKey": "loud", "importance": "High", "vibrationPattern": [0, 200]}}},
            {"$type": "NotificationAsset", "entry": {"id": "Raid", "value": {"showInForeground": true, "platforms": [
                {"$type": "AndroidPlatformNotificationEntry", "channel": "Loud", "smallIcon": "axe", "largeIcon": "ship",
                 "useCustomSmallIconColor": true, "smallIconColor": "#FFFFFF"}]}}}]})");
        AssetLoader::Initialize(std::make_shared<AssetManagementSystem>());
        const auto content =
            std::make_shared<ContentManagementSystem>(std::make_shared<ClientRuntimeContentConfigurer>());
        engine.Await(content->InitializeAsync());
        ContentManager::Initialize(content);
        Localization::Initialize(std::make_shared<LocalizationManagement>());
        DateTime::SetClock([] { return NOW; });
        platform = std::make_shared<AndroidNotificationPlatform>();
        center.emplace(NotificationSettings(), platform);
    }

    /// Returns what the system has then, which must be this one alone.
    DesktopNotifications::Request Schedule(NotificationArgs args) {
        center->Schedule(args);
        EXPECT_EQ(system.Scheduled().size(), 1);
        return system.Scheduled().rbegin()->second;
    }

    // Members are destroyed in reverse order of declaration, so the center and the platform go
    // before the device that owns what system refers to.
    LogCapture log;
    TempDirectory emptyRoot;
    EngineHarness engine;
    FakeDevice device;
    FakeNotifications& system = *device.notifications;
    std::shared_ptr<AndroidNotificationPlatform> platform;
    // Optional so that it can be built at the end of the constructor, and so that a test can
    // emplace another center over the same platform.
    std::optional<NotificationCenter> center;
};

TEST_F(NotificationsTest, ARequestNeedsATimeAndReplacesTheOneWithItsId) {
    EXPECT_EQ(Schedule({.id = "Tea", .remainingTime = HOUR}).notification.fireTime, NOW + HOUR);
    // With both times given, the delivery time wins over the remaining time. The id is the same as
    // before, so the helper's check for a single request also proves the replacement.
    EXPECT_EQ(Schedule({.id = "Tea", .deliveryTime = NOW, .remainingTime = HOUR}).notification.fireTime, NOW);
    EXPECT_THROW(Schedule({.id = "Tea"}), ArgumentException);

    system.calls.clear();
    // Coffee was not scheduled, so neither call reaches the system. The one call recorded below
    // carries 1, the number by which the system knows Tea.
    center->Cancel("Coffee");
    center->Remove("Coffee");
    EXPECT_EQ(system.Scheduled().size(), 1);
    center->Remove("Tea");
    center->Cancel("Tea");
    EXPECT_THAT(system.calls, ElementsAre("RemoveDisplayed:1"));
    EXPECT_THAT(system.Scheduled(), IsEmpty());
}

TEST_F(NotificationsTest, TheLookComesFromTheRequestThenTheEntryThenTheSystem) {
    NotificationArgs args{.id = "Raid", .remainingTime = HOUR, .repeatInterval = HOUR};
    // The request shares its id with the Raid entry but does not carry the entry, and the id alone
    // brings in none of its look.
    auto sent = Schedule(args);
    EXPECT_EQ(sent.channelId, "Default");
    EXPECT_EQ(sent.notification.smallIcon, "");
    EXPECT_EQ(sent.notification.color, std::nullopt);
    EXPECT_EQ(sent.notification.repeatInterval, HOUR);

    args.entry = ContentManager::Get<NotificationEntry>("Raid");
    sent = Schedule(args);
    EXPECT_EQ(sent.channelId, "Loud");
    EXPECT_EQ(sent.notification.largeIcon, "ship");
    EXPECT_EQ(sent.notification.color, Color::White());
    EXPECT_TRUE(sent.notification.showInForeground);

    const auto own = std::make_shared<AndroidPlatformNotificationArgs>();
    own->largeIcon = "";
    own->smallIconColor = Color::Black();
    args.platform = own;
    sent = Schedule(args);
    // Fields are resolved one by one: the request leaves the small icon unset, so the entry's axe
    // remains, while its own black replaces the entry's white.
    EXPECT_EQ(sent.notification.smallIcon, "axe");
    EXPECT_EQ(sent.notification.largeIcon, "");
    EXPECT_EQ(sent.notification.color, Color::Black());

    // Platform arguments of another type than the Android ones are refused with an exception
    // rather than ignored.
    args.platform = std::make_shared<IPlatformNotificationArgs>();
    EXPECT_THROW(Schedule(args), InvalidCastException);
}

TEST_F(NotificationsTest, ChannelsFallBackOnTheirIdAndName) {
    // The database gives Default no name key, so its id serves as the name.
    EXPECT_EQ(system.Channels().at("Default").name, "Default");
    const NotificationChannel& loud = system.Channels().at("Loud");
    // Loud has a name key but no description, so the translated name, Alarms, stands in for it.
    EXPECT_EQ(loud.description, "Alarms");
    EXPECT_EQ(loud.importance, NotificationImportance::High);
    EXPECT_THAT(loud.vibrationPattern, ElementsAre(0, 200));
}

TEST_F(NotificationsTest, AsksForAMissingPermissionAndSchedulesAllTheSame) {
    system.calls.clear();
    Schedule({.id = "Tea", .remainingTime = HOUR});
    // The request before this one left no call, as the permission was there. Once it is denied the
    // system is asked once, and the reminder is still replaced without waiting for an answer.
    system.permission = PermissionStatus::Denied;
    EXPECT_EQ(Schedule({.id = "Tea", .title = "Second", .remainingTime = HOUR}).notification.title, "Second");
    EXPECT_THAT(system.calls, ElementsAre("RequestPermission:android.permission.POST_NOTIFICATIONS"));
}

TEST_F(NotificationsTest, AStartClearsEarlierRemindersUnlessToldNotTo) {
    Schedule({.id = "Tea", .remainingTime = HOUR});
    // Emplace destroys the old center first, so the surviving reminder also shows that destroying
    // a center cancels nothing.
    center.emplace(NotificationSettings{.disableClearAllOnStart = true}, platform);
    EXPECT_EQ(system.Scheduled().size(), 1);

    system.calls.clear();
    // With default settings a new center clears the scheduled reminders as well as those on
    // display.
    center.emplace(NotificationSettings(), platform);
    EXPECT_THAT(system.Scheduled(), IsEmpty());
    EXPECT_THAT(system.calls, ElementsAre("RemoveAllDisplayed"));
}

TEST_F(NotificationsTest, AnArrivalIsNamedByItsIdOrElseByItsData) {
    Schedule({.id = "Tea", .remainingTime = HOUR});
    std::vector<std::string> arrived;
    platform->NotificationReceived.Add([&](const auto& id, const auto& data) { arrived.push_back(id + ":" + data); });
    system.Received.Invoke(1, {.data = "Green"});
    // No reminder of this run has the number 7, so the data serves as the name; the number 1 above
    // leads back to Tea.
    system.Received.Invoke(7, {.data = "Raid"});

    // After this the platform passes on no arrivals, and a cancel through the center no longer
    // reaches the system, so Tea stays scheduled.
    platform->Dispose();
    system.Received.Invoke(1, {.data = "Late"});
    center->Cancel("Tea");
    EXPECT_THAT(arrived, ElementsAre("Tea:Green", "Raid:Raid"));
    EXPECT_EQ(system.Scheduled().size(), 1) << "a reminder outlives the run";
}

TEST_F(NotificationsTest, ASchedulerGoesThroughItsOverriderUntilTheCenterIsDisposed) {
    Corvantis::Messenger::Initialize(std::make_shared<Corvantis::MessengerHub>());
    // The messenger has to exist by now, because Initialize makes the scheduler subscribe. One
    // hour of the expected time comes from TeaScheduler and the other from StrongTea.
    center->TryRegisterScheduler(TypeOf<TeaScheduler>())->Initialize(std::make_unique<StrongTea>());
    Corvantis::Messenger::Send(KettleBoiled());
    EXPECT_EQ(system.Scheduled().at(1).notification.fireTime, NOW + HOUR + HOUR);

    // Empties the list first, so that a scheduler still listening after Dispose would show up as a
    // new reminder.
    center->CancelAll();
    center->Dispose();
    Corvantis::Messenger::Send(KettleBoiled());
    EXPECT_THAT(system.Scheduled(), IsEmpty());

    center.emplace(NotificationSettings{.disableSchedulers = {"Kitchen.TeaScheduler"}}, platform);
    EXPECT_FALSE(center->TryRegisterScheduler(TypeOf<TeaScheduler>()));
}

}  // namespace
