/*
 * Checks that subscriptions move along when their context is replaced, here twice, and that
 * delayed calls reach only subscribers of the context they were raised for.
 */
#include <gtest/gtest.h>

#include "corvantis/services/CallbackService.h"

namespace {

using Callbacks = Corvantis::CallbackService<char>;

TEST(CallbackService, SubscribersFollowTheirContextAndHearOnlyIt) {
    const std::shared_ptr<int> none, first = std::make_shared<int>(), second = std::make_shared<int>();
    std::string heard;
    Callbacks::DelayInvoke(none, 'x');
    Callbacks::Subscribe(none, [&] { heard += '.'; });
    Callbacks::Subscribe(none, [&](char context) { heard += context; });
    Callbacks::ReplaceServiceContext(none, first);
    Callbacks::ReplaceServiceContext(first, second);

    const auto raiseTwice = [](const auto& model) {
        Callbacks::DelayInvoke(model, 'a');
        Callbacks::DelayInvoke(model, 'b');
    };
    raiseTwice(first);
    Callbacks::InvokeDelayed(first);
    EXPECT_EQ(heard, "");
    raiseTwice(second);
    Callbacks::InvokeDelayed(second);
    raiseTwice(second);
    Callbacks::InvokeDelayedOnce(second);
    // InvokeDelayed plays both raises, "ab" to the handler with a parameter and then ".." to the
    // plain one. InvokeDelayedOnce plays the last raise alone, adding "b.".
    EXPECT_EQ(heard, "ab..b.");
}

}  // namespace
