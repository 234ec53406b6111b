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

/// Stands for a message type. An address, because hashing a `type_index` reads the whole name on every send.
using MessageKey = const void*;

template <class TMessage>
[[nodiscard]] MessageKey KeyOf() {
    static constexpr char MARK = 0;
    return &MARK;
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
