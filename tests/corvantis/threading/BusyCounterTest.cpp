/*
 * Tests a lock that counts its holds per thread, taken directly or through scopes, and its
 * variants that carry a value. Since the holding thread may enter again, whether it is free can
 * only be judged from another thread.
 */
#include <thread>

#include <gtest/gtest.h>

#include "corvantis/threading/AsyncClass.h"
#include "corvantis/threading/AsyncValueClass.h"

namespace {

using namespace Corvantis;

bool IsFreeForOthers(auto& counter) {
    bool taken = false;
    std::thread([&] {
        taken = counter.TrySetBusy();
        // Has to run on the thread that took the hold, before it ends.
        if (taken) counter.SetFree();
    }).join();
    return taken;
}

TEST(BusyCounter, IsFreeOnlyAfterEveryHoldAndAScopeReleasesOnce) {
    AsyncClass counter;
    auto outer = counter.GetBusyScope();
    auto inner = counter.TryGetBusyScope();
    EXPECT_TRUE(inner);
    EXPECT_FALSE(counter.TryGetBusyScope(true));

    inner.Dispose();
    // A second release would use up the outer hold, and the check below would find the counter
    // free.
    inner.Dispose();
    EXPECT_FALSE(IsFreeForOthers(counter));
    // A hold may be given back by a thread that did not take it, as long as the scope itself is
    // moved there.
    std::thread([scope = std::move(outer)]() mutable { scope.Dispose(); }).join();
    EXPECT_TRUE(IsFreeForOthers(counter));
}

TEST(BusyCounter, AnAnonymousHoldIsNeverReentered) {
    AsyncValue<> counter;
    counter.SetBusyIgnoreThread();
    EXPECT_FALSE(counter.TrySetBusyIgnoreThread());
    counter.SetFreeIgnoreThread();
    EXPECT_TRUE(counter.TrySetBusyIgnoreThread());
}

TEST(BusyCounter, AScopeBornDisposedNeitherTakesNorReleases) {
    AsyncValueClass<int> holder(7);
    EXPECT_EQ(holder.GetBusyScope(true).Value(), 7);
    EXPECT_TRUE(holder.TryGetBusyScope());
    EXPECT_TRUE(IsFreeForOthers(holder));
    EXPECT_TRUE(holder.TryGetBusyScope(true));
    // The hold taken with true outlives its temporary scope, unlike the one two checks earlier.
    EXPECT_FALSE(IsFreeForOthers(holder));
}

TEST(BusyCounter, KeepsThreadsApart) {
    AsyncValueClass<int> total(0, 0);
    {
        // The threads are joined when the vector leaves this block, so the total is read only
        // after all 4 x 200 steps.
        std::vector<std::jthread> threads;
        for (int i = 0; i < 4; ++i) {
            threads.emplace_back([&total] {
                for (int step = 0; step < 200; ++step) {
                    const auto scope = total.GetBusyScope();
                    const int before = total.ReadValue();
                    std::this_thread::yield();
                    scope.Value() = before + 1;
                }
            });
        }
    }
    EXPECT_EQ(total.ReadValue(), 800);
}

}  // namespace
