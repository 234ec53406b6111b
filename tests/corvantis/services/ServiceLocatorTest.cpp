/*
 * Covers registering, replacing and removing services, held by pointer, by shared ownership or by
 * value, and the static wrapper that disposes what it replaces. Slots belong to types and are
 * static, so the order of calls within a test matters: a check depends on what the calls above it
 * left registered.
 */
#include <gtest/gtest.h>

#include "corvantis/services/ServiceLocator.h"
#include "corvantis/services/StaticWrapper.h"

namespace Sample {

struct IClock {
    virtual ~IClock() = default;
};

// As first base it pushes IClock away from the start of Clock, so converting between the two
// pointers has to shift the address.
struct Padding {
    virtual ~Padding() = default;
};

struct Clock : Padding, IClock {};

struct Settings {
    int speed = 0;

    bool operator==(const Settings&) const = default;
};

}  // namespace Sample

// Makes the locator store Settings by value. It has to stand before the first use of the locator
// with that type.
template <>
inline constexpr bool Corvantis::IS_VALUE_SERVICE<Sample::Settings> = true;

namespace {

using namespace Corvantis;
using namespace Sample;
using Clocks = ServiceLocator<Clock>;

std::string FailureOf(const std::function<void()>& call) {
    try {
        call();
    } catch (const Exception& error) {
        return error.Message();
    }
    return "no failure";
}

TEST(ServiceLocator, AMissingServiceIsNullOrNamedInFull) {
    Clock* clock = nullptr;
    EXPECT_FALSE(ServiceLocator<>::TryGet(clock));
    EXPECT_FALSE(Clocks::IsRegistered(nullptr));
    EXPECT_EQ(FailureOf([&] { ServiceLocator<>::Get(clock); }), "Not have target service [ Sample.Clock ]");
}

TEST(ServiceLocator, OnlyTheRegisteredServiceUnregistersItself) {
    Clock a, b;
    Clocks::Register(&a);
    EXPECT_FALSE(Clocks::TryRegister(&b));
    EXPECT_EQ(Clocks::ReplaceService(&b).get(), &a);
    // Does nothing, because b has already taken the slot. The check below also shows that const
    // Clock shares the slot of Clock.
    Clocks::UnRegister(&a);
    EXPECT_EQ(ServiceLocator<const Clock>::Instance(), &b);
    EXPECT_TRUE(Clocks::TryUnRegister(&b));
    EXPECT_FALSE(Clocks::TryUnRegister(&b));
    EXPECT_FALSE(Clocks::HasInstance());
}

TEST(ServiceLocator, OwnsSharedServicesUnderTheNamedTypeOnly) {
    auto clock = std::make_shared<Clock>();
    const std::weak_ptr<Clock> watched = clock;
    // Hands over the only owning pointer, so from here on the weak pointer tells whether the
    // locator still keeps the clock alive.
    ServiceLocator<>::RegisterAsService<IClock>(std::move(clock));
    EXPECT_FALSE(Clocks::HasInstance());
    EXPECT_EQ((&ServiceLocator<>::Get<IClock, Clock>()), watched.lock().get());

    ServiceLocator<>::Create<IClock, Clock>();
    EXPECT_TRUE(watched.expired());
    EXPECT_TRUE(ServiceLocator<IClock>::HasInstance());
}

TEST(ServiceLocator, AValueSlotIsNeverEmpty) {
    using Slot = ServiceLocator<Settings>;
    // Refused because the slot holds a default Settings from the start. For the same reason
    // unregistering {3} leaves {2} in place, and unregistering the matching {2} puts the default
    // back.
    EXPECT_FALSE(Slot::TryRegister({1}));
    EXPECT_EQ(Slot::ReplaceService({2}), Settings{});
    Slot::UnRegister({3});
    EXPECT_EQ(Slot::Get(), Settings{2});
    Slot::UnRegister({2});
    EXPECT_EQ(Slot::Instance(), Settings{});
}

struct Radio : IClock, IDisposable {
    int disposals = 0;
    bool fails = false;

    void Dispose() override {
        // Throws before counting, so a failed disposal does not show up in disposals.
        if (fails) throw IOException("stuck");
        ++disposals;
    }
};

struct Facade : StaticWrapper<IClock> {
    using StaticWrapper::Instance;
};

TEST(StaticWrapper, DisposesWhatItReplacesAndKeepsWhatFailsToDispose) {
    EXPECT_EQ(FailureOf([] { (void)Facade::Instance(); }),
              "Trying to access [ IClock ] functions while its not initialized!");

    const auto first = std::make_shared<Radio>(), second = std::make_shared<Radio>();
    Facade::Initialize(first);
    Facade::Initialize(second);
    EXPECT_EQ(first->disposals, 1);

    second->fails = true;
    // The old instance is disposed before the new one is stored, so a throw leaves second in
    // place, ready for another try.
    EXPECT_THROW(Facade::Initialize(first), IOException);
    EXPECT_EQ(&Facade::Instance(), second.get());

    second->fails = false;
    Facade::Terminate();
    Facade::Terminate();
    EXPECT_EQ(second->disposals, 1);
    EXPECT_FALSE(Facade::IsInitialized());
}

}  // namespace
