/*
 * Checks when two delegates are equal and what an event does when its handlers change or destroy
 * it during a call. Listeners write their ids to one shared log, so its contents show which
 * handlers ran and in what order.
 */
#include <gmock/gmock.h>

#include "runtime/core/Event.h"

using testing::ElementsAre;

namespace {

struct Listener : Guarded {
    Listener(std::vector<int>& log, int id) : log(log), id(id) {}

    void Hear() { log.push_back(id); }
    void Other() {}

    std::vector<int>& log;
    int id;
};

TEST(Delegate, IsEqualByTargetAndMethodOrByBeingACopy) {
    std::vector<int> log;
    Listener a(log, 1);
    Listener b(log, 2);
    EXPECT_EQ(Action(&a, &Listener::Hear), Action(&a, &Listener::Hear));
    EXPECT_NE(Action(&a, &Listener::Hear), Action(&b, &Listener::Hear));
    EXPECT_NE(Action(&a, &Listener::Hear), Action(&a, &Listener::Other));

    // A lambda offers no target and method to compare, so wrapping it twice gives unequal actions.
    const auto lambda = [&log] { log.clear(); };
    const Action first = lambda;
    EXPECT_EQ(first, Action(first));
    EXPECT_NE(first, Action(lambda));
    EXPECT_THROW(Action()(), NullReferenceException);
}

TEST(Delegate, MayOverwriteItselfWhileRunning) {
    std::string seen;
    Action action;
    // The text is too long for a string's inline buffer, so freeing the closure at the assignment
    // would leave the next line reading freed memory.
    action = [&, text = std::string(100, 'x')] {
        action = nullptr;
        seen = text;
    };
    action();
    EXPECT_EQ(seen.size(), 100u);
}

TEST(Event, SkipsDestroyedAndEndedHandlersButNotMerelyRemovedOnes) {
    std::vector<int> log;
    auto destroyed = std::make_unique<Listener>(log, 1);
    Listener ended(log, 2);
    Listener removed(log, 3);
    Listener added(log, 4);
    Event<> event;
    Subscription subscription;

    // Changes the list in the middle of a call: 1 and 2 fall silent, 3 still hears, and 4 waits
    // for the next call. The second call adds 4 once more, too late to be heard in it.
    event.Add([&] {
        destroyed.reset();
        subscription.Dispose();
        event.Remove({&removed, &Listener::Hear});
        event.Add({&added, &Listener::Hear});
    });
    event.Add({destroyed.get(), &Listener::Hear});
    subscription = event.Subscribe(&ended, &Listener::Hear);
    event.Add({&removed, &Listener::Hear});

    event.Invoke();
    EXPECT_THAT(log, ElementsAre(3));
    event.Invoke();
    EXPECT_THAT(log, ElementsAre(3, 4));
}

TEST(Event, RemovesTheLastOfEqualHandlers) {
    std::vector<int> log;
    Listener a(log, 1);
    Listener b(log, 2);
    Event<> event;
    for (Listener* listener : {&a, &b, &a}) event.Add({listener, &Listener::Hear});
    // The list is a, b, a: dropping the last leaves 1, 2, where dropping the first would give 2,
    // 1.
    event.Remove({&a, &Listener::Hear});
    event.Invoke();
    EXPECT_THAT(log, ElementsAre(1, 2));
}

TEST(Event, MayBeDestroyedByItsHandlerAndBeforeItsSubscriptions) {
    auto event = std::make_unique<Event<std::string>>();
    std::string heard;
    Subscriptions subscriptions;
    subscriptions += event->Subscribe([&](std::string) { event.reset(); });
    subscriptions += event->Subscribe([&](std::string text) { heard = std::move(text); });
    event->Invoke("still delivered");
    EXPECT_EQ(heard, "still delivered");
}

}  // namespace
