#pragma once

#include <memory>
#include <optional>
#include <utility>

#include "runtime/core/Delegate.h"

namespace Corvantis {

template <class T>
using Receiver = Delegate<void(const T&)>;

/// Returns true to let a message through to its receiver.
template <class T>
using Filter = Delegate<bool(const T&)>;

namespace Internal {

class IMessageSubscription {
public:
    virtual ~IMessageSubscription() = default;

    /// The hub files subscriptions by message type, so `message` is always of the right one.
    virtual void Deliver(const void* message) const = 0;

    /// A `StrongMessageSubscription`, which a send of the known message type calls without the virtual step.
    [[nodiscard]] bool IsStrongWithoutFilter() const { return _isStrongWithoutFilter; }

protected:
    explicit IMessageSubscription(bool isStrongWithoutFilter = false) : _isStrongWithoutFilter(isStrongWithoutFilter) {}

private:
    bool _isStrongWithoutFilter;
};

/// An empty filter passes everything; one whose owner is gone passes nothing.
template <class TMessage>
[[nodiscard]] bool Passes(const Filter<TMessage>& filter, const TMessage& message) {
    return filter ? filter(message) : filter == Filter<TMessage>();
}

template <class TMessage>
class StrongMessageSubscription final : public IMessageSubscription {
public:
    explicit StrongMessageSubscription(Receiver<TMessage> receiver)
        : IMessageSubscription(true), _receiver(std::move(receiver)) {}

    void Deliver(const void* rawMessage) const override { Receive(*static_cast<const TMessage*>(rawMessage)); }
    void Receive(const TMessage& message) const { _receiver(message); }

private:
    Receiver<TMessage> _receiver;
};

template <class TMessage>
class FilteredMessageSubscription final : public IMessageSubscription {
public:
    FilteredMessageSubscription(Receiver<TMessage> receiver, Filter<TMessage> filter)
        : _receiver(std::move(receiver)), _filter(std::move(filter)) {}

    void Deliver(const void* rawMessage) const override {
        const auto& message = *static_cast<const TMessage*>(rawMessage);
        if (Passes(_filter, message)) _receiver(message);
    }

private:
    Receiver<TMessage> _receiver;
    Filter<TMessage> _filter;
};

/// Falls silent once nothing else holds its receiver, or the filter that it was given.
template <class TMessage>
class WeakMessageSubscription final : public IMessageSubscription {
public:
    WeakMessageSubscription(const std::shared_ptr<Receiver<TMessage>>& receiver,
                            const std::shared_ptr<Filter<TMessage>>& filter)
        : _weakReceiver(receiver) {
        if (filter) _weakFilter = filter;
    }

    void Deliver(const void* rawMessage) const override {
        const auto receiver = _weakReceiver.lock();
        if (!receiver) return;
        const auto& message = *static_cast<const TMessage*>(rawMessage);
        if (_weakFilter) {
            const auto filter = _weakFilter->lock();
            if (!filter || !Passes(*filter, message)) return;
        }
        (*receiver)(message);
    }

private:
    std::weak_ptr<Receiver<TMessage>> _weakReceiver;
    std::optional<std::weak_ptr<Filter<TMessage>>> _weakFilter;
};

/// One subscription's delivery, for a subscription filed under `TMessage`.
template <class TMessage>
void DeliverTo(const IMessageSubscription& subscription, const TMessage& message) {
    if (subscription.IsStrongWithoutFilter()) {
        static_cast<const StrongMessageSubscription<TMessage>&>(subscription).Receive(message);
    } else {
        subscription.Deliver(&message);
    }
}

}  // namespace Internal
}  // namespace Corvantis
