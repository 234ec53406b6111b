/*
 * Checks through the log that the messaging task holds at most one subscription and that none
 * outlives it.
 */
#include <memory>

#include <gmock/gmock.h>

#include "corvantis/messaging/Messenger.h"
#include "game/app/tasks/ServiceBootTasks.h"
#include "support/core/LogCapture.h"

namespace {

using namespace Game;
using Corvantis::Messenger;
using testing::ElementsAre;
using testing::EndsWith;
using testing::IsEmpty;

// Keeps just the lines about deliveries, so other information in the log cannot disturb the
// comparison.
std::vector<std::string> Deliveries(const LogCapture& log) {
    std::vector<std::string> found;
    for (const std::string& line : log.Messages(LogLevel::Info)) {
        if (line.find("OnDelivery:") != std::string::npos) found.push_back(line);
    }
    return found;
}

TEST(MessagingBootTask, DeliversItsTestMessageToOneSubscriptionAtATime) {
    MessagingBootTask task;
    ASSERT_TRUE(task.RunAsync({}).IsCompleted());
    LogCapture log;

    task.Subscribe();
    // The second call must not add a subscription, or the message would be logged twice.
    task.Subscribe();
    task.SendMessage("hello");
    EXPECT_THAT(Deliveries(log), ElementsAre(EndsWith("OnDelivery:hello")));

    log.Clear();
    task.Unsubscribe();
    // Unsubscribing again is allowed and changes nothing.
    task.Unsubscribe();
    task.SendMessage("again");
    EXPECT_THAT(Deliveries(log), IsEmpty());

    task.Dispose();
    EXPECT_FALSE(Messenger::IsInitialized());
}

TEST(MessagingBootTask, AFreedTaskIsNoLongerDeliveredTo) {
    auto task = std::make_unique<MessagingBootTask>();
    ASSERT_TRUE(task->RunAsync({}).IsCompleted());
    task->Subscribe();
    // Freed without Unsubscribe or Dispose, so its destruction alone has to end the subscription.
    task.reset();

    LogCapture log;
    Messenger::Send(MessagingBootTask::TestPlayerMessage{.test = "late"});
    EXPECT_THAT(Deliveries(log), IsEmpty());
    // Dispose, which ends the messenger in the test above, was not called here.
    Messenger::Terminate();
}

}  // namespace
