/*
 * Numbers message types and lets a token end its subscription through a weak reference to its hub.
 */
#include "corvantis/messaging/MessageSubscriptionToken.h"

#include <atomic>

#include "corvantis/messaging/MessengerHub.h"

namespace Corvantis::Internal {

MessageKey NextMessageKey() {
    // Atomic, because two threads may first use different message types at once.
    static std::atomic<MessageKey> next = 0;
    return next++;
}

MessageSubscriptionTokenBase::MessageSubscriptionTokenBase(const std::shared_ptr<MessengerHub>& hub, MessageKey key)
    : _hub(hub), _key(key) {
    if (!hub) throw ArgumentNullException("hub");
}

void MessageSubscriptionTokenBase::Dispose() {
    if (const auto hub = _hub.lock()) hub->RemoveSubscription(_key, this);
}

}  // namespace Corvantis::Internal
