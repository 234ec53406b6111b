/*
 * Drives delayed events, replaying containers and composite actions, and records who was called as
 * letters in one string. A test raises or queues something, then compares the letters gathered
 * since the last look, so both the order and the number of calls are checked. Delivery is also
 * disturbed from within: listeners queue more requests, subscribe others or throw.
 */
#include <gtest/gtest.h>

#include "corvantis/events/ComplexAction.h"
#include "corvantis/events/DelayableAction.h"

namespace {

using namespace Corvantis;

class Events : public testing::Test {
protected:
    // The action captures the fixture, and two calls give two separate actions. A test that
    // unsubscribes later has to keep the one it subscribed.
    Action Note(char name) {
        return [this, name] { heard += name; };
    }

    // Reading also empties the text, so the next expectation sees later calls alone.
    std::string Heard() { return std::exchange(heard, {}); }

    static ComplexAction::Executor NewExecutor(bool replays = false) {
        return std::make_shared<ActionContainer<>>(replays);
    }
    static void Act(const ComplexAction::Executor& executor) { executor->Invoke(executor.get()); }

    std::string heard;
};

TEST_F(Events, RequestsAreDeliveredEachOrOnceAndDroppedWithoutListeners) {
    DelayableAction<> event;
    event.DelayInvoke();
    // The request made without listeners is gone; if it had stayed, four letters would be heard
    // below instead of three.
    EXPECT_FALSE(event.InvokeDelayed());

    event.DelayInvoke();
    event.DelayInvoke();
    event.Subscribe([&] {
        heard += 'a';
        if (heard.size() == 1) event.DelayInvoke();
    });
    // Two requests are waiting and the first call adds a third, which the same delivery still
    // picks up: "aaa".
    EXPECT_TRUE(event.InvokeDelayedInterlocked());
    EXPECT_EQ(Heard(), "aaa");

    event.DelayInvoke();
    event.DelayInvoke();
    // Two requests become one call. That call queues another, since the text is empty again, and
    // the false below shows that it was cleared too.
    EXPECT_TRUE(event.InvokeDelayedOnce());
    EXPECT_FALSE(event.InvokeDelayed());
    EXPECT_EQ(Heard(), "a");
}

TEST_F(Events, AQueueGrowsDuringDeliveryAndIsRepeatedAfterAFailure) {
    DelayableAction<std::string> event;
    bool fails = true;
    event.Subscribe([&](const std::string& context) {
        if (context == "b" && std::exchange(fails, false)) throw IOException("lost");
        if (context == "b") event.DelayInvokeInterlocked("c");
        heard += context;
    });
    for (const char* context : {"a", "b"}) event.DelayInvokeInterlocked(context);
    EXPECT_THROW(event.InvokeDelayedInterlocked(), IOException);
    // The failed run left its queue whole, so "a" is delivered a second time before "b", and "b"
    // adds "c": a, then a, b, c.
    event.InvokeDelayedInterlocked();
    EXPECT_EQ(Heard(), "aabc");

    for (const char* context : {"x", "y"}) event.DelayInvokeInterlocked(context);
    // Of several queued contexts the last one wins, so "x" is lost.
    EXPECT_TRUE(event.InvokeDelayedOnce());
    EXPECT_FALSE(event.InvokeDelayedOnce());
    EXPECT_EQ(Heard(), "y");
}

TEST_F(Events, AnotherEventJoinsAndLeavesAsOneRun) {
    DelayableAction<> event, other;
    const Action a = Note('a'), b = Note('b'), c = Note('c');
    other.Subscribe(a);
    other.Subscribe(b);
    event.Subscribe(other);
    Subscription scoped = event.SubscribeScoped(c);
    event.Subscribe(other);

    // The event took over the listeners that other had when it was subscribed. This later c is in
    // neither run, and removing the run a, b, c takes nothing away.
    other.Subscribe(c);
    event.UnSubscribe(other);
    event.ImmediatelyInvoke();
    EXPECT_EQ(Heard(), "abcab");

    other.UnSubscribe(c);
    // The last run a, b goes, leaving a, b, c for the first raise. Disposing then takes c, so
    // "abc" and "ab" are heard.
    event.UnSubscribe(other);
    event.ImmediatelyInvoke();
    scoped.Dispose();
    event.ImmediatelyInvoke();
    EXPECT_EQ(Heard(), "abcab");
}

TEST_F(Events, AContainerReplaysOnlyWhatWasRecorded) {
    ActionContainer<char> container(true);
    const ActionOf<const char&> note = [this](char context) { heard += context; };
    const Subscription early = container.SubscribeScoped([&](char) { container.Subscribe(note); });
    const ActionOf<const char&> raise = container;
    // A listener added while 'x' is being delivered gets it neither from this run nor as a replay;
    // one added afterwards does.
    raise('x');
    EXPECT_EQ(Heard(), "");
    container.Subscribe(note);
    EXPECT_EQ(Heard(), "x");

    std::shared_ptr<ActionContainer<char>> made;
    // Removing from a null pointer is allowed, and adding to it makes the container. That one does
    // not replay: the second += hears nothing of 'y'.
    made -= note;
    made += note;
    made->Invoke('y');
    made += note;
    EXPECT_EQ(Heard(), "y");
}

TEST_F(Events, AOneShotFiresOnceAndLetsGoOfEveryRegistration) {
    const auto twice = NewExecutor(), late = NewExecutor(true);
    Act(late);
    ComplexAction all(true);
    all.Subscribe(Note('!'));
    // The late executor has already acted, and its replay counts at once. The other is registered
    // twice, and both registrations must be released for use_count to be 1 at the end.
    all.AddExecutors(std::array{late, twice, twice});
    EXPECT_EQ(Heard(), "");

    Act(twice);
    Act(twice);
    // A listener that comes after the shot is called immediately.
    all.Subscribe(Note('?'));
    EXPECT_EQ(Heard(), "!?");
    EXPECT_EQ(twice.use_count(), 1);
}

TEST_F(Events, ARepeatingCompositeCountsAfresh) {
    const auto a = NewExecutor(), b = NewExecutor(), gone = NewExecutor();
    {
        ComplexAction all(false);
        all.Subscribe(Note('!'));
        all.AddExecutors(std::array{a, b, gone});
        Act(gone);
        // From here a and b alone complete a round, whatever gone did before.
        all.RemoveExecutor(gone);
        for (int round = 0; round < 2; ++round) {
            Act(a);
            // A repeated act of a does not stand in for b, and the second round shows that the
            // counts start again.
            Act(a);
            EXPECT_EQ(Heard(), "");
            Act(b);
            EXPECT_EQ(Heard(), "!");
        }
    }
    // The composite has been destroyed, so a must hold no registration that still leads to it.
    Act(a);
}

}  // namespace
