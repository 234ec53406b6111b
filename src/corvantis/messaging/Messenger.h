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
    /// Unlike the base's, these keep a hub that a send on this thread is in until that send is over.
    static void Initialize(std::shared_ptr<MessengerHub> instance);
    static void Terminate();

    template <class TMessage>
    static void Send(const TMessage& msg) {
        const SendPin pin;
        Instance().Send(msg);
    }

    template <class TMessage>
    static void SendAndUnsubscribeAll(const TMessage& msg) {
        const SendPin pin;
        Instance().SendAndUnsubscribeAll(msg);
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

private:
    /// Marks a send through the facade on this thread: a counter, where a copy of the owner would cost two atomic
    /// operations. A hub removed during a send is kept until the outermost one is over.
    class [[nodiscard]] SendPin {
    public:
        SendPin() { ++sendDepth; }
        SendPin(const SendPin&) = delete;
        SendPin& operator=(const SendPin&) = delete;
        ~SendPin() {
            if (--sendDepth == 0 && hasRetired) [[unlikely]]
                DropRetired();
        }
    };

    /// Keeps the present hub for the sends in progress on this thread, if there are any.
    static void RetireForSends();
    static void DropRetired();

    static inline thread_local int sendDepth = 0;
    static inline thread_local bool hasRetired = false;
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
