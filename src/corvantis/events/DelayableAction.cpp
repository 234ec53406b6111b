#include "corvantis/events/DelayableAction.h"

namespace Corvantis {

void DelayableAction<void>::DelayInvokeInterlocked() {
    const BusyScope hold = GetBusyScope();
    DelayInvoke();
}

bool DelayableAction<void>::InvokeDelayed() {
    const bool delivers = CanDeliver();
    while (CanDeliver()) {
        ImmediatelyInvoke();
        --_invocationCount;
    }
    _invocationCount = 0;
    return delivers;
}

bool DelayableAction<void>::InvokeDelayedInterlocked() {
    const BusyScope hold = GetBusyScope();
    return InvokeDelayed();
}

bool DelayableAction<void>::InvokeDelayedOnce() {
    const bool delivers = CanDeliver();
    if (delivers) ImmediatelyInvoke();
    _invocationCount = 0;
    return delivers;
}

bool DelayableAction<void>::InvokeDelayedOnceInterlocked() {
    const BusyScope hold = GetBusyScope();
    return InvokeDelayedOnce();
}

void DelayableAction<void>::ResetInterlocked() {
    const BusyScope hold = GetBusyScope();
    ClearHandlers();
}

}  // namespace Corvantis
