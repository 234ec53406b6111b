/*
 * Keeps the subscriptions to a message type in a map keyed by token and, after a change, rebuilds
 * the flat snapshot that sends walk. The hub's methods take the busy scope, find the group by
 * message key and pass the change on. A change made during a send leaves the pinned snapshot
 * intact and shows only in later sends.
 */
#include "corvantis/messaging/MessengerHub.h"

#include <vector>

#include "runtime/core/OrderedMap.h"

namespace Corvantis {

using Internal::IMessageSubscription;
using Internal::MessageKey;

void MessengerHub::SubscriptionGroup::Add(std::shared_ptr<IMessageSubscriptionToken> token,
                                          std::shared_ptr<IMessageSubscription> subscription) {
    // Taken out first: within a single call, the move could empty `token` before `get` is
    // evaluated.
    const IMessageSubscriptionToken* key = token.get();
    _tokenToSubscription.Add(key, {std::move(token), std::move(subscription)});
    Refresh();
}

void MessengerHub::SubscriptionGroup::Remove(const IMessageSubscriptionToken* token) {
    if (_tokenToSubscription.Remove(token)) Refresh();
}

void MessengerHub::SubscriptionGroup::Clear() {
    _tokenToSubscription.Clear();
    Refresh();
}

void MessengerHub::SubscriptionGroup::Refresh() {
    auto list = std::make_shared<List>();
    list->reserve(_tokenToSubscription.Count());
    for (const auto& [token, entry] : _tokenToSubscription) list->push_back(entry.subscription);
    // A send in progress walks a bare span into the old snapshot, which would dangle if its last
    // owner went here.
    if (_pins > 0) _retired.push_back(std::move(_snapshot));
    _snapshot = std::move(list);
}

void MessengerHub::SubscriptionGroup::DropRetired() {
    _retired.clear();
}

MessengerHub::MessengerHub() = default;
MessengerHub::~MessengerHub() = default;

void MessengerHub::AddSubscription(MessageKey key, std::shared_ptr<IMessageSubscriptionToken> token,
                                   std::shared_ptr<IMessageSubscription> subscription) {
    const BusyScope hold = GetBusyScope();
    // Key 5 in a hub with three slots grows it to six, with the new ones null. A send in progress
    // keeps its group pointer, since growth moves only the owning pointers.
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

}  // namespace Corvantis
