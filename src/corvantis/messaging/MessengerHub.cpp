#include "corvantis/messaging/MessengerHub.h"

#include <vector>

#include "runtime/core/OrderedMap.h"

namespace Corvantis {

using Internal::IMessageSubscription;
using Internal::MessageKey;

/// The subscriptions to one message type. Each change prepares the next snapshot, so that a send allocates nothing.
/// The hub's busy counter keeps other threads out, so the pins need no atomic count.
class MessengerHub::SubscriptionGroup {
public:
    using List = std::vector<std::shared_ptr<IMessageSubscription>>;

    /// Keeps the present snapshot, and any that replaces it, until the send that pinned it is over.
    [[nodiscard]] const List& Pin() {
        ++_pins;
        return *_snapshot;
    }
    void Unpin() {
        if (--_pins == 0) _retired.clear();
    }

    void Add(std::shared_ptr<IMessageSubscriptionToken> token, std::shared_ptr<IMessageSubscription> subscription) {
        const IMessageSubscriptionToken* key = token.get();
        _tokenToSubscription.Add(key, {std::move(token), std::move(subscription)});
        Refresh();
    }

    void Remove(const IMessageSubscriptionToken* token) {
        if (_tokenToSubscription.Remove(token)) Refresh();
    }

    void Clear() {
        _tokenToSubscription.Clear();
        Refresh();
    }

private:
    struct Entry {
        /// Held so that its address, the key, cannot come back as another token.
        std::shared_ptr<IMessageSubscriptionToken> token;
        std::shared_ptr<IMessageSubscription> subscription;
    };

    void Refresh() {
        auto list = std::make_shared<List>();
        list->reserve(_tokenToSubscription.Count());
        for (const auto& [token, entry] : _tokenToSubscription) list->push_back(entry.subscription);
        if (_pins > 0) _retired.push_back(std::move(_snapshot));
        _snapshot = std::move(list);
    }

    OrderedMap<const IMessageSubscriptionToken*, Entry> _tokenToSubscription;
    std::shared_ptr<const List> _snapshot = std::make_shared<List>();
    int _pins = 0;                                      // sends in progress, nested within one another
    std::vector<std::shared_ptr<const List>> _retired;  // snapshots replaced during those sends
};

MessengerHub::MessengerHub() = default;
MessengerHub::~MessengerHub() = default;

void MessengerHub::AddSubscription(MessageKey key, std::shared_ptr<IMessageSubscriptionToken> token,
                                   std::shared_ptr<IMessageSubscription> subscription) {
    const BusyScope hold = GetBusyScope();
    if (key >= std::ssize(_typeToSubscriptionGroup)) _typeToSubscriptionGroup.resize(key + 1);
    auto& group = _typeToSubscriptionGroup[key];
    if (!group) group = std::make_unique<SubscriptionGroup>();
    group->Add(std::move(token), std::move(subscription));
}

void MessengerHub::RemoveSubscription(MessageKey key, const IMessageSubscriptionToken* token) {
    const BusyScope hold = GetBusyScope();
    if (SubscriptionGroup* group = FindGroup(key)) group->Remove(token);
}

void MessengerHub::RemoveAllSubscriptions(MessageKey key) {
    const BusyScope hold = GetBusyScope();
    if (SubscriptionGroup* group = FindGroup(key)) group->Clear();
}

MessengerHub::Delivery::Delivery(MessengerHub& hub, MessageKey key, AfterSend afterSend)
    : _hold(hub.GetBusyScope()), _group(hub.FindGroup(key)) {
    if (!_group) return;
    _subscriptions = _group->Pin();
    if (afterSend == AfterSend::DropSubscriptions) _group->Clear();
}

MessengerHub::Delivery::~Delivery() {
    if (_group) _group->Unpin();
}

MessengerHub::SubscriptionGroup* MessengerHub::FindGroup(MessageKey key) {
    return key < std::ssize(_typeToSubscriptionGroup) ? _typeToSubscriptionGroup[key].get() : nullptr;
}

}  // namespace Corvantis
