/*
 * Sends messages through a hub and records the receivers as letters, which shows who was called
 * and in what order. Receivers change the subscriptions, send again, throw or replace the global
 * hub while a send is running. The expectations rest on one rule: a send works on the
 * subscriptions it found at its start, and changes show in sends that begin later, nested ones
 * included.
 */
#include <thread>

#include <gtest/gtest.h>

#include "corvantis/messaging/Messenger.h"

namespace {

using namespace Corvantis;

struct Ping {
    int value = 0;
};
struct Pong {};

class Hub : public testing::Test {
protected:
    /// Subscribes a receiver that notes its name and then runs `then`.
    MessengerHub::Token<Ping> Listen(char name, Action then = {}) {
        // The letter is noted before the follow-up runs, so letters from nested sends come after
        // it. An empty follow-up is allowed. Dropping the returned token does not end the
        // subscription.
        return hub->Subscribe<Ping>([this, name, then](const Ping&) {
            heard += name;
            then.TryInvoke();
        });
    }

    std::string Send(int value = 0) {
        // Because of this, receivers that send again call the hub directly; going through here
        // would wipe the letters of the outer send.
        heard.clear();
        hub->Send(Ping{value});
        return heard;
    }

    std::shared_ptr<MessengerHub> hub = std::make_shared<MessengerHub>();
    std::string heard;
};

TEST_F(Hub, ANewSubscriptionTakesThePlaceFreedLast) {
    const auto a = Listen('a'), b = Listen('b');
    Listen('c');
    a->Dispose();
    b->Unsubscribe();
    // The second release must not free the place again. Places 0 and 1 were freed in that order,
    // so d takes 1 and e takes 0: "edc".
    b->Dispose();
    Listen('d');
    Listen('e');
    EXPECT_EQ(Send(), "edc");

    // After clearing, places are filled from the start again.
    hub->UnsubscribeAll<Ping>();
    Listen('f');
    Listen('g');
    EXPECT_EQ(Send(), "fg");
}

TEST_F(Hub, ASendKeepsItsSnapshotAndFinishesNestedSendsFirst) {
    // Declared before the receivers, which refer to them and use them once the send has begun.
    MessengerHub::Token<Ping> a, b;
    hub->Subscribe<Pong>([this](const Pong&) { heard += '!'; });
    a = Listen('a', [&] {
        Listen('c');
        a->Dispose();
        hub->Unsubscribe<Ping>(b);
        hub->Send(Pong{});
    });
    b = Listen('b');
    // b was unsubscribed by a but is still in the snapshot; c came too late for it. The '!' shows
    // that the nested send ended before b was reached.
    EXPECT_EQ(Send(), "a!b");
    EXPECT_EQ(Send(), "c");
}

TEST_F(Hub, ANestedSendOfTheSameTypeSeesTheChangesThatTheOuterOneDoesNot) {
    MessengerHub::Token<Ping> a, b;
    a = Listen('a', [&] {
        if (heard.size() > 1) return;
        a->Dispose();
        b->Dispose();
        // b's place was freed last, so c takes place 1 and d later takes place 0. The nested sends
        // hear "c" and then "dc", and the outer one still ends with b.
        Listen('c');
        hub->Send(Ping{});  // replaces the snapshot again while both sends hold one
        b = Listen('d');
        hub->Send(Ping{});
    });
    b = Listen('b');
    EXPECT_EQ(Send(), "acdcb");
    EXPECT_EQ(Send(), "dc");  // d took the place that a freed
}

TEST_F(Hub, SendAndUnsubscribeAllSparesWhatItsReceiversSubscribe) {
    Listen('a', [this] { Listen('c'); });
    Listen('b');
    // c is neither called by this send nor removed by it.
    hub->SendAndUnsubscribeAll(Ping{});
    EXPECT_EQ(heard, "ab");
    EXPECT_EQ(Send(), "c");
}

TEST_F(Hub, AFailingReceiverStopsTheSendButFreesTheHub) {
    const auto failing = Listen('a', [] { throw IOException("lost"); });
    Listen('b');
    EXPECT_THROW(Send(), IOException);
    EXPECT_EQ(heard, "a");

    // A lock left behind by the failed send could go unnoticed on the same thread if it may be
    // re-entered; another thread would wait here forever.
    std::thread([&] {
        failing->Dispose();
        EXPECT_EQ(Send(), "b");
    }).join();
}

TEST_F(Hub, WeakSubscriptionsFallSilentWithTheirReceiverOrFilter) {
    auto first = std::make_shared<Receiver<Ping>>([this](const Ping&) { heard += 'a'; });
    const auto second = std::make_shared<Receiver<Ping>>([this](const Ping&) { heard += 'b'; });
    auto positive = std::make_shared<Filter<Ping>>([](const Ping& ping) { return ping.value > 0; });
    // The last argument tells whether the hub keeps receiver and filter alive; false leaves that
    // to the caller.
    hub->Subscribe<Ping>(first, false);
    hub->Subscribe<Ping>(second, positive, false);
    hub->Subscribe<Ping>(second, positive, true);
    EXPECT_EQ(Send(0), "a");
    EXPECT_EQ(Send(1), "abb");

    first.reset();
    positive.reset();
    // The first receiver is gone, and the weak subscription of the second has lost its filter. The
    // strong one still holds both and gives the single b.
    EXPECT_EQ(Send(1), "b");
}

TEST_F(Hub, RefusesNullsAndLetsTokensOutliveIt) {
    EXPECT_THROW(hub->Subscribe<Ping>(nullptr), ArgumentNullException);
    EXPECT_THROW(hub->Unsubscribe<Ping>(nullptr), ArgumentNullException);
    const auto token = Listen('a');
    hub.reset();
    // The hub no longer exists, and the token has to cope with that.
    token->Dispose();
}

TEST_F(Hub, TheGlobalHubSurvivesItsRemovalDuringASend) {
    // Holds just while no global hub is set, so a test that sets one must also end with Terminate.
    EXPECT_THROW(MessengerExt::Send(Ping{}), Exception);

    Subscription scoped;
    Listen('a', [&] {
        // Unlike a plain token, the scoped subscription silences its receiver within the running
        // send: c is not heard.
        scoped.Dispose();
        Messenger::Terminate();
    });
    Listen('b');
    // The global hub becomes the sole owner, so Terminate inside the receiver drops the last
    // outside reference, and the send itself must keep the hub alive for b.
    Messenger::Initialize(std::move(hub));
    scoped = Messenger::SubscribeScoped<Ping>([this](const Ping&) { heard += 'c'; });
    MessengerExt::Send(Ping{});
    EXPECT_EQ(heard, "ab");
}

// The replaced hub lives until the outer send is over, through a nested send to its successor.
TEST_F(Hub, TheGlobalHubSurvivesItsReplacementDuringASend) {
    const auto successor = std::make_shared<MessengerHub>();
    successor->Subscribe<Pong>([this](const Pong&) { heard += 'p'; });
    Listen('a', [&] {
        Messenger::Initialize(successor);
        Messenger::Send(Pong{});
    });
    Listen('b');
    Messenger::Initialize(std::move(hub));
    MessengerExt::Send(Ping{});
    EXPECT_EQ(heard, "apb");

    Messenger::Send(Pong{});
    EXPECT_EQ(heard, "apbp");
    Messenger::Terminate();
}

}  // namespace
