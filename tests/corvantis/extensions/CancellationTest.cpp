/*
 * Triggers an optional cancellation source from outside and from its own callback: the callback
 * runs once, and the variable ends up empty.
 */
#include <gtest/gtest.h>

#include "corvantis/extensions/CancellationTokenSourceExt.h"

namespace {

using Corvantis::CancellationTokenSourceExt::Trigger;

TEST(Trigger, ACallbackMayTriggerTheSameVariable) {
    std::optional<CancellationTokenSource> source(std::in_place);
    int calls = 0;
    const Subscription registration = source->Token().Register([&] {
        ++calls;
        // This nested call happens while the outer one is still at work on the same variable.
        Trigger(source);
    });
    Trigger(source);
    Trigger(source);
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(source);
}

}  // namespace
