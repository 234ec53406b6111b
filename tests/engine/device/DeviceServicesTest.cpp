/*
 * Checks that device services on a desktop report failure rather than feign success, that
 * scheduled notifications keep their ids apart, and that the dependency check is shared. The last
 * test puts a fake device in place to hold the check open while callers gather.
 */
#include <gtest/gtest.h>

#include "engine/device/DeviceServices.h"
#include "engine/device/FirebaseSDK.h"
#include "support/core/Await.h"
#include "support/device/FakeDevice.h"

using namespace Engine;

TEST(DesktopDevice, InventsNoTokenAndPretendsNoSuccess) {
    const DeviceServices& device = DeviceServices::Current();
    EXPECT_NE(Await(FirebaseSDK::CheckAndFixDependenciesAsync()), DependencyStatus::Available);
    EXPECT_THROW(Await(device.auth->SignInAnonymously()), NotSupportedException);
    EXPECT_THROW(Await(device.appPlatform->RequestPushToken()), NotSupportedException);
    EXPECT_NE(Await(device.review->RequestReviewFlow()).error, ReviewErrorCode::NoError);
    EXPECT_NE(Await(device.installSource->RequestReferrer()).responseCode, InstallReferrer::OK);

    // Starts as success, so the test also fails if the callback is not called before the method
    // returns.
    SignInStatus status = SignInStatus::Success;
    device.gameService->AuthenticateManually([&](SignInStatus result) { status = result; });
    EXPECT_NE(status, SignInStatus::Success);
}

// Id 1 is taken by hand, so the id that the service picks next has to differ from it. Sending
// again with that id replaces the text, which leaves two entries and not three.
TEST(DesktopNotifications, AKnownIdReplacesAndANewOneNeverDoes) {
    DesktopNotifications service;
    service.SendWithId({.title = "chosen id"}, "Default", 1);
    const int id = service.Send({.title = "first"}, "Default");
    service.SendWithId({.title = "second"}, "Default", id);

    ASSERT_EQ(service.Scheduled().size(), 2u);
    EXPECT_EQ(service.Scheduled().at(id).notification.title, "second");
    service.CancelScheduled(id);
    EXPECT_EQ(service.Scheduled().at(1).notification.title, "chosen id");
}

TEST(DependencyCheck, RunsOnceForAllCallersAndKeepsAFailure) {
    const FakeDevice device;
    const TaskCompletionSource<DependencyStatus> check;
    device.appPlatform->status = check.GetTask();

    // Both calls come before the result and the third after it, yet all share one check and its
    // failure.
    const auto first = FirebaseSDK::CheckAndFixDependenciesAsync();
    const auto second = FirebaseSDK::CheckAndFixDependenciesAsync();
    EXPECT_FALSE(second.IsCompleted());
    check.TrySetResult(DependencyStatus::UnavailableOther);

    for (const auto& task : {first, second, FirebaseSDK::CheckAndFixDependenciesAsync()}) {
        EXPECT_EQ(task.Result(), DependencyStatus::UnavailableOther);
    }
    EXPECT_EQ(device.appPlatform->checkCount, 1);
}
