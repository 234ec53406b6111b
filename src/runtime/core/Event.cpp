#include "runtime/core/Event.h"

#include <algorithm>

inline namespace Runtime {

Subscription& Subscription::operator=(Subscription&& other) noexcept {
    const Subscription previous(std::exchange(_end, std::move(other._end)));
    return *this;
}

void Subscription::Dispose() {
    std::exchange(_end, {}).TryInvoke();
}

void Subscriptions::Clear() {
    auto items = std::exchange(_items, {});
    while (!items.empty()) items.pop_back();
}

namespace Detail {

EventBase::EventBase(const EventBase& other) {
    if (other._state) _state = std::make_shared<State>(*other._state);
}

EventBase& EventBase::operator=(EventBase other) noexcept {
    std::swap(_state, other._state);
    return *this;
}

int EventBase::Count() const {
    const auto handlers = Snapshot();
    return handlers ? static_cast<int>(std::ranges::count_if(*handlers, &Handler::IsAlive)) : 0;
}

bool EventBase::HasHandlers() const {
    const auto handlers = Snapshot();
    return handlers && std::ranges::any_of(*handlers, &Handler::IsAlive);
}

void EventBase::Clear() {
    const auto dropped = std::exchange(_state, nullptr);
}

void EventBase::AddCall(BoundCall call) {
    if (call.thunk) EnsureState().Append({.call = std::move(call)});
}

void EventBase::RemoveCall(const BoundCall& call) {
    if (!_state || !_state->handlers) return;
    const HandlerList& handlers = *_state->handlers;
    for (size_t i = handlers.size(); i-- > 0;) {
        if (handlers[i].call == call) return _state->RemoveAt(i);
    }
}

Subscription EventBase::SubscribeCall(BoundCall call) {
    if (!call.thunk) return {};
    auto subscribed = std::make_shared<bool>(true);
    EnsureState().Append({.call = std::move(call), .subscribed = subscribed});

    return Subscription([weakState = std::weak_ptr(_state), subscribed] {
        *subscribed = false;
        const auto state = weakState.lock();
        if (!state) return;
        const HandlerList& handlers = *state->handlers;
        for (size_t i = handlers.size(); i-- > 0;) {
            if (handlers[i].subscribed == subscribed) return state->RemoveAt(i);
        }
    });
}

EventBase::State& EventBase::EnsureState() {
    if (!_state) _state = std::make_shared<State>(State{std::make_shared<HandlerList>()});
    return *_state;
}

void EventBase::State::Append(Handler handler) {
    // Sweeping only when the list would have to grow keeps adding cheap and the dead bounded.
    if (handlers.use_count() > 1 || handlers->size() == handlers->capacity()) DropDead();
    if (handlers.use_count() > 1) handlers = std::make_shared<HandlerList>(*handlers);
    handlers->push_back(std::move(handler));
}

// A dying closure can end further subscriptions, so both of these let it die only once the list is whole again.

void EventBase::State::RemoveAt(size_t index) {
    if (handlers.use_count() > 1) handlers = std::make_shared<HandlerList>(*handlers);
    const Handler removed = std::move((*handlers)[index]);
    handlers->erase(handlers->begin() + static_cast<ptrdiff_t>(index));
}

void EventBase::State::DropDead() {
    auto living = std::make_shared<HandlerList>();
    living->reserve(handlers->size() + handlers->size() / 2 + 1);
    std::ranges::copy_if(*handlers, std::back_inserter(*living), &Handler::IsAlive);
    const auto previous = std::exchange(handlers, std::move(living));
}

}  // namespace Detail
}  // namespace Runtime
