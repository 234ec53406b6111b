#pragma once

#include <memory>

#include "runtime/core/Disposable.h"

namespace Corvantis {

class MessengerHub;

/// Ends a subscription when it is disposed. Merely letting go of it leaves the subscription in place.
class IMessageSubscriptionToken : public IDisposable {
public:
    void Unsubscribe() { Dispose(); }
};

namespace Internal {

/// Stands for a message type: a small number, given out in the order in which the types are first used, so that a
/// hub finds a type's subscriptions by indexing. Nothing sees the numbers but the hubs.
using MessageKey = int;

[[nodiscard]] MessageKey NextMessageKey();

template <class TMessage>
[[nodiscard]] MessageKey KeyOf() {
    static const MessageKey KEY = NextMessageKey();
    return KEY;
}

class MessageSubscriptionTokenBase : public IMessageSubscriptionToken {
public:
    /// Does nothing when the subscription or its hub is gone.
    void Dispose() final;

protected:
    MessageSubscriptionTokenBase(const std::shared_ptr<MessengerHub>& hub, MessageKey key);

private:
    std::weak_ptr<MessengerHub> _hub;
    MessageKey _key;
};

}  // namespace Internal

template <class T>
class MessageSubscriptionToken final : public Internal::MessageSubscriptionTokenBase {
public:
    explicit MessageSubscriptionToken(const std::shared_ptr<MessengerHub>& hub)
        : MessageSubscriptionTokenBase(hub, Internal::KeyOf<T>()) {}
};

}  // namespace Corvantis
