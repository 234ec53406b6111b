/*
 * Exercises services stored per context, where one current context, shared by the locators of a
 * context type, picks the service that is read. The tests switch, replace and remove that context
 * and watch the locators follow. The locators are static, so a test counts on finding no entries
 * from the one before.
 */
#include <thread>

#include <gtest/gtest.h>

#include "corvantis/services/ContextServiceLocator.h"

namespace {

using namespace Corvantis;
using Zones = ServiceContext<int>;
using Names = ServiceLocator<int, std::string>;

TEST(ContextServices, SwitchingTheContextSwitchesEveryLocator) {
    Zones::SetContext(1);
    Names::SetService("one");
    ServiceLocator<float>::SetService<int>(std::make_shared<float>(1.5f));
    {
        const auto scope = Zones::GetContextScope(2);
        EXPECT_EQ(Names::GetService(), "");
        EXPECT_EQ(ServiceLocator<float>::GetService<int>(), nullptr);
        EXPECT_EQ(Names::GetService(1), "one");
    }
    EXPECT_EQ(Zones::GetService<std::string>(), "one");
    EXPECT_EQ(*ServiceLocator<float>::GetService(1), 1.5f);
}

TEST(ContextServices, TheCurrentContextNeedsNoEntry) {
    Zones::SetContext(1);
    EXPECT_EQ(Names::GetServicesEnumerable(), std::vector<std::string>{""});
    // The current context counts as having a service before one is set: reads give the default "",
    // though no entry is stored to replace.
    EXPECT_TRUE(Names::HasService(1));
    EXPECT_FALSE(Names::HasContext(1));
    EXPECT_FALSE(Names::TryReplaceContext(1, 2));
    EXPECT_FALSE(Names::HasService(2));
}

TEST(ContextServices, ReplacingMovesTheLiveServiceAndRemovingFallsBackToTheEmptyContext) {
    Names::SetService("empty");
    Zones::SetContext(1);
    Names::SetService("live");
    Zones::ReplaceContext(1, 2);
    EXPECT_EQ(Zones::CurrentContext(), 2);
    EXPECT_EQ(Names::GetService(2), "live");
    EXPECT_FALSE(Names::HasService(1));

    // Neither 7 nor 8 has a service here, yet the replacement still leaves an entry for 8.
    Zones::ReplaceContext(7, 8);
    EXPECT_TRUE(Names::HasContext(8));

    Zones::RemoveContext(2);
    EXPECT_EQ(Names::GetService(), "empty");
    Zones::RemoveAllContext();
    EXPECT_EQ(Names::GetService(), "");
    EXPECT_TRUE(Names::GetServicesEnumerable().empty());
}

TEST(ContextServices, AScopeKeepsOtherThreadsOut) {
    EXPECT_FALSE(Names::GetServiceScope(5));
    Names::SetService(5, "before");
    auto scope = Names::GetServiceScope(5);
    std::thread reader([] { EXPECT_EQ(Names::GetService(5), "after"); });
    // Gives the reader time to reach the lock. If it started only after the write below, it would
    // read "after" even without one.
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
    Names::SetService(5, "after");
    scope.Dispose();
    reader.join();
}

}  // namespace
