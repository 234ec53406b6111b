#pragma once

#include <utility>

#include "corvantis/messaging/Messenger.h"

namespace Corvantis {

/// A base for what listens to messages and events from its start to its disposal.
class Subscriber : public Guarded {
protected:
    Subscriber() = default;
    ~Subscriber() = default;

    /// These two last until `StopListening`.
    void Keep(Subscription subscription) { _subscriptions += std::move(subscription); }
    template <class TMessage>
    void Subscribe(Receiver<TMessage> receiver) {
        Keep(ControlledSubscribe<TMessage>(std::move(receiver)));
    }

    /// For a subscription that the caller ends.
    template <class TMessage>
    static Subscription ControlledSubscribe(Receiver<TMessage> receiver) {
        return Messenger::SubscribeScoped<TMessage>(std::move(receiver));
    }

    /// Also silences every other delegate that has been bound to this object.
    void StopListening() {
        _subscriptions.Clear();
        DropCallbacks();
    }

private:
    Subscriptions _subscriptions;
};

}  // namespace Corvantis
