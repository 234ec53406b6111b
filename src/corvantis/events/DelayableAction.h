#pragma once

#include <utility>
#include <vector>

#include "corvantis/events/DelayableActionBase.h"

namespace Corvantis {

template <class TContext = void>
class DelayableAction;

/// An event that is requested at any time and delivered when its owner chooses, typically once per frame.
/// A delivery drops the requests that nobody listens to; one that a handler's exception stops keeps them.
/// The `Interlocked` forms may be called from any thread. A handler must not destroy the event.
template <>
class DelayableAction<void> : public Internal::DelayableActionBase<> {
public:
    void DelayInvoke() { ++_invocationCount; }
    void DelayInvokeInterlocked();

    /// Calls the handlers once per request, also for those that they make meanwhile. False when nobody was called.
    bool InvokeDelayed();
    bool InvokeDelayedInterlocked();

    /// Calls the handlers once for all requests, and drops those that they make meanwhile.
    bool InvokeDelayedOnce();
    bool InvokeDelayedOnceInterlocked();

    /// Removes the handlers; what is pending stays so.
    void ResetInterlocked();

private:
    [[nodiscard]] bool CanDeliver() const { return _invocationCount > 0 && HasSubscribers(); }

    int _invocationCount = 0;
};

/// The same with a context per request. After a handler's exception the whole queue is delivered again.
template <class TContext>
class DelayableAction : public Internal::DelayableActionBase<const TContext&> {
public:
    void DelayInvokeInterlocked(TContext context) {
        const BusyScope hold = this->GetBusyScope();
        _invocationContextList.push_back(std::move(context));
    }

    /// Delivers every context in order, also those that the handlers queue meanwhile.
    void InvokeDelayedInterlocked() {
        const BusyScope hold = this->GetBusyScope();
        for (size_t i = 0; i < _invocationContextList.size() && this->HasSubscribers(); ++i) Deliver(i);
        _invocationContextList.clear();
    }

    /// Delivers the newest context and drops the others. False when nobody was called.
    bool InvokeDelayedOnce() {
        const bool delivers = !_invocationContextList.empty() && this->HasSubscribers();
        if (delivers) Deliver(_invocationContextList.size() - 1);
        _invocationContextList.clear();
        return delivers;
    }

    bool InvokeDelayedOnceInterlocked() {
        const BusyScope hold = this->GetBusyScope();
        return InvokeDelayedOnce();
    }

private:
    void Deliver(size_t index) {
        // A copy, because a handler may grow the queue.
        const TContext context = _invocationContextList[index];
        this->ImmediatelyInvoke(context);
    }

    std::vector<TContext> _invocationContextList;
};

}  // namespace Corvantis
