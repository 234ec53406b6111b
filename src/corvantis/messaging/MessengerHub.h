#pragma once

#include <memory>
#include <span>
#include <utility>
#include <vector>

#include "corvantis/messaging/MessageSubscription.h"
#include "corvantis/messaging/MessageSubscriptionToken.h"
#include "corvantis/threading/AsyncClass.h"
#include "runtime/core/OrderedMap.h"

namespace Corvantis {

/// Publish and subscribe by the exact type of a message. Own the hub by `shared_ptr`: its tokens watch it.
///
/// A send runs on the sender's thread and reaches the subscriptions that exist when it starts, even one removed
/// meanwhile. They are called in the order of subscribing, except that a new one takes the place freed most recently.
/// An exception stops the send. Receivers may use the hub; other threads wait until the send is over.
class MessengerHub final : public AsyncClass, public std::enable_shared_from_this<MessengerHub> {
public:
    template <class TMessage>
    using Token = std::shared_ptr<MessageSubscriptionToken<TMessage>>;

    MessengerHub();
    ~MessengerHub();

    template <class TMessage>
    Token<TMessage> Subscribe(Receiver<TMessage> receiver, Filter<TMessage> filter = {}) {
        if (receiver == Receiver<TMessage>()) throw ArgumentNullException("receiver");
        // Most subscriptions have no filter, and a send to them is the hot path.
        if (filter == Filter<TMessage>()) {
            return Add<TMessage, Internal::StrongMessageSubscription>(std::move(receiver));
        }
        return Add<TMessage, Internal::FilteredMessageSubscription>(std::move(receiver), std::move(filter));
    }

    /// Without `useStrongReferences`, delivery lasts only as long as the caller keeps the callables.
    template <class TMessage>
    Token<TMessage> Subscribe(const std::shared_ptr<Receiver<TMessage>>& receiver,
                              const std::shared_ptr<Filter<TMessage>>& filter, bool useStrongReferences) {
        if (!receiver || *receiver == Receiver<TMessage>()) throw ArgumentNullException("receiver");
        if (useStrongReferences) return Subscribe<TMessage>(*receiver, filter ? *filter : Filter<TMessage>());
        return Add<TMessage, Internal::WeakMessageSubscription>(receiver, filter);
    }

    template <class TMessage>
    Token<TMessage> Subscribe(const std::shared_ptr<Receiver<TMessage>>& receiver, bool useStrongReferences) {
        return Subscribe<TMessage>(receiver, nullptr, useStrongReferences);
    }

    /// A token that this hub does not know changes nothing.
    template <class TMessage>
    void Unsubscribe(const Token<TMessage>& subscriptionToken) {
        if (!subscriptionToken) throw ArgumentNullException("subscriptionToken");
        RemoveSubscription(Internal::KeyOf<TMessage>(), subscriptionToken.get());
    }

    template <class TMessage>
    void UnsubscribeAll() {
        RemoveAllSubscriptions(Internal::KeyOf<TMessage>());
    }

    template <class TMessage>
    void Send(const TMessage& msg) {
        Deliver(msg, AfterSend::KeepSubscriptions);
    }

    /// The subscriptions go before the first delivery, so those that the receivers make stay.
    template <class TMessage>
    void SendAndUnsubscribeAll(const TMessage& msg) {
        Deliver(msg, AfterSend::DropSubscriptions);
    }

private:
    friend class Internal::MessageSubscriptionTokenBase;

    enum class AfterSend { KeepSubscriptions, DropSubscriptions };
    using SubscriptionList = std::span<const std::shared_ptr<Internal::IMessageSubscription>>;

    /// The subscriptions to one message type. Each change prepares the next snapshot, so that a send allocates
    /// nothing. The hub's busy counter keeps other threads out, so the pins need no atomic count. What a send does
    /// here is inline, so that it costs no call.
    class SubscriptionGroup {
    public:
        using List = std::vector<std::shared_ptr<Internal::IMessageSubscription>>;

        /// Keeps the present snapshot, and any that replaces it, until the send that pinned it is over.
        [[nodiscard]] const List& Pin() {
            ++_pins;
            return *_snapshot;
        }
        void Unpin() {
            if (--_pins == 0 && !_retired.empty()) [[unlikely]]
                DropRetired();
        }

        void Add(std::shared_ptr<IMessageSubscriptionToken> token,
                 std::shared_ptr<Internal::IMessageSubscription> subscription);
        void Remove(const IMessageSubscriptionToken* token);
        void Clear();

    private:
        struct Entry {
            /// Held so that its address, the key, cannot come back as another token.
            std::shared_ptr<IMessageSubscriptionToken> token;
            std::shared_ptr<Internal::IMessageSubscription> subscription;
        };

        void Refresh();
        [[gnu::noinline]] void DropRetired();

        OrderedMap<const IMessageSubscriptionToken*, Entry> _tokenToSubscription;
        std::shared_ptr<const List> _snapshot = std::make_shared<List>();
        int _pins = 0;                                      // sends in progress, nested within one another
        std::vector<std::shared_ptr<const List>> _retired;  // snapshots replaced during those sends
    };

    /// One send: the hub stays busy, and the snapshot of the type's subscriptions stays alive, while it lasts.
    class [[nodiscard]] Delivery {
    public:
        Delivery(MessengerHub& hub, Internal::MessageKey key, AfterSend afterSend)
            : _hold(hub.GetBusyScope()), _group(hub.FindGroup(key)) {
            if (!_group) return;
            _subscriptions = _group->Pin();
            if (afterSend == AfterSend::DropSubscriptions) _group->Clear();
        }
        Delivery(const Delivery&) = delete;
        Delivery& operator=(const Delivery&) = delete;
        [[gnu::always_inline]] ~Delivery() {
            if (_group) _group->Unpin();
        }

        [[nodiscard]] SubscriptionList Subscriptions() const { return _subscriptions; }

    private:
        BusyScope _hold;
        SubscriptionGroup* _group;
        SubscriptionList _subscriptions;
    };

    /// The walk is typed, so that most subscriptions are called without a virtual step.
    template <class TMessage>
    void Deliver(const TMessage& msg, AfterSend afterSend) {
        const Delivery delivery(*this, Internal::KeyOf<TMessage>(), afterSend);
        for (const auto& subscription : delivery.Subscriptions()) Internal::DeliverTo(*subscription, msg);
    }

    template <class TMessage, template <class> class Kind>
    Token<TMessage> Add(auto... callables) {
        auto token = std::make_shared<MessageSubscriptionToken<TMessage>>(weak_from_this().lock());
        AddSubscription(Internal::KeyOf<TMessage>(), token, std::make_shared<Kind<TMessage>>(std::move(callables)...));
        return token;
    }

    void AddSubscription(Internal::MessageKey key, std::shared_ptr<IMessageSubscriptionToken> token,
                         std::shared_ptr<Internal::IMessageSubscription> subscription);
    void RemoveSubscription(Internal::MessageKey key, const IMessageSubscriptionToken* token);
    void RemoveAllSubscriptions(Internal::MessageKey key);
    [[nodiscard]] SubscriptionGroup* FindGroup(Internal::MessageKey key) {
        return key < std::ssize(_typeToSubscriptionGroup) ? _typeToSubscriptionGroup[key].get() : nullptr;
    }

    std::vector<std::unique_ptr<SubscriptionGroup>>
        _typeToSubscriptionGroup;  // by message key; null for a type unused here
};

}  // namespace Corvantis
