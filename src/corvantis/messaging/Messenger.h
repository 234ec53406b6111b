#pragma once

#include <memory>
#include <utility>

#include "corvantis/messaging/MessengerHub.h"
#include "corvantis/services/StaticWrapper.h"
#include "runtime/core/Event.h"

namespace Corvantis {

/// The process-wide hub; every call throws until one is installed. The game's messages are in `game/messages`.
class Messenger : public StaticWrapper<MessengerHub> {
public:
    template <class TMessage>
    static void Send(const TMessage& msg) {
        SharedInstance()->Send(msg);
    }

    template <class TMessage>
    static void SendAndUnsubscribeAll(const TMessage& msg) {
        SharedInstance()->SendAndUnsubscribeAll(msg);
    }

    /// Lasts until the token is disposed, not until it is dropped.
    template <class TMessage>
    static std::shared_ptr<IMessageSubscriptionToken> Subscribe(Receiver<TMessage> receiver,
                                                                Filter<TMessage> filter = {}) {
        return Instance().Subscribe<TMessage>(std::move(receiver), std::move(filter));
    }

    /// Lasts as long as the result. After that the receiver is never called, not even by a send in progress.
    template <class TMessage>
    static Subscription SubscribeScoped(Receiver<TMessage> receiver) {
        const auto active = std::make_shared<bool>(true);
        const auto token = Subscribe<TMessage>(std::move(receiver), [active](const TMessage&) { return *active; });
        return Subscription([active, token] {
            *active = false;
            token->Dispose();
        });
    }

    template <class TMessage>
    static void UnsubscribeAll() {
        SharedInstance()->UnsubscribeAll<TMessage>();
    }
};

/// Sends a copy, so that receivers see the message as it was at the call even if one of them changes its source.
namespace MessengerExt {

template <class TMessage>
void Send(TMessage msg) {
    Messenger::Send(msg);
}

template <class TMessage>
void Send(TMessage msg, MessengerHub& hub) {
    hub.Send(msg);
}

template <class TMessage>
void SendAndUnsubscribeAll(TMessage msg) {
    Messenger::SendAndUnsubscribeAll(msg);
}

}  // namespace MessengerExt
}  // namespace Corvantis
