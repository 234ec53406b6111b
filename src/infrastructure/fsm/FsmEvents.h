#pragma once

#include <algorithm>
#include <exception>
#include <memory>
#include <string>
#include <vector>

#include "runtime/core/Event.h"

namespace Infrastructure {

/// Hears every step of a `StateMachine`.
template <class TState, class TTrigger>
class IFsmEventsHandler {
public:
    virtual ~IFsmEventsHandler() = default;

    /// `Fire` was called; the trigger is not queued yet.
    virtual void OnFireTrigger(TTrigger trigger) = 0;
    virtual void OnStateChanged(TState oldState, TState newState) = 0;
    /// A queued trigger is accepted, and its change of state is about to begin.
    virtual void OnProcessTrigger(TTrigger trigger, TState currentState, TState nextState) = 0;
    virtual void OnFireException(const std::exception_ptr& exception) = 0;
    virtual void OnUnhandledTransition(TTrigger trigger, TState currentState, const std::string& message) = 0;
    virtual void OnIgnoreTrigger(TTrigger trigger, TState currentState) = 0;
};

/// The same steps, for plain subscribers.
template <class TState, class TTrigger>
struct FsmActions {
    Event<TTrigger> FireTrigger;
    /// With the old and the new state.
    Event<TState, TState> StateChanged;
    /// With the current state; only handlers learn the destination.
    Event<TTrigger, TState> ProcessTrigger;
    Event<const std::exception_ptr&> FireException;
    Event<TTrigger, TState, const std::string&> UnhandledTransition;
    Event<TTrigger, TState> IgnoreTrigger;
};

/// Passes each step of a machine to the subscribers of its event and then to the handlers, as the machine's own enums.
template <class TState, class TTrigger>
class FsmEvents final : public FsmActions<TState, TTrigger>, public IFsmEventsHandler<int, int> {
public:
    using Handler = IFsmEventsHandler<TState, TTrigger>;

    /// One may be added several times. Adding or removing from inside a handler makes that dispatch fail.
    void AddHandler(std::shared_ptr<Handler> handler) {
        _handlers.push_back(std::move(handler));
        ++_version;
    }

    void RemoveHandler(const std::shared_ptr<Handler>& handler) {
        const auto found = std::ranges::find(_handlers, handler);
        if (found == _handlers.end()) return;
        _handlers.erase(found);
        ++_version;
    }

private:
    void OnFireTrigger(int trigger) override { Raise(this->FireTrigger, &Handler::OnFireTrigger, TTrigger(trigger)); }

    void OnStateChanged(int oldState, int newState) override {
        Raise(this->StateChanged, &Handler::OnStateChanged, TState(oldState), TState(newState));
    }

    void OnProcessTrigger(int trigger, int currentState, int nextState) override {
        this->ProcessTrigger.Invoke(TTrigger(trigger), TState(currentState));
        CallHandlers(&Handler::OnProcessTrigger, TTrigger(trigger), TState(currentState), TState(nextState));
    }

    void OnFireException(const std::exception_ptr& exception) override {
        Raise(this->FireException, &Handler::OnFireException, exception);
    }

    void OnUnhandledTransition(int trigger, int currentState, const std::string& message) override {
        Raise(this->UnhandledTransition, &Handler::OnUnhandledTransition, TTrigger(trigger), TState(currentState),
              message);
    }

    void OnIgnoreTrigger(int trigger, int currentState) override {
        Raise(this->IgnoreTrigger, &Handler::OnIgnoreTrigger, TTrigger(trigger), TState(currentState));
    }

    void Raise(const auto& event, auto method, const auto&... arguments) {
        event.Invoke(arguments...);
        CallHandlers(method, arguments...);
    }

    void CallHandlers(auto method, const auto&... arguments) {
        const unsigned version = _version;
        // Each is held by value, since it may remove itself.
        for (const std::shared_ptr<Handler> handler : _handlers) {
            (Require(handler, "handler").*method)(arguments...);
            if (_version != version) throw InvalidOperationException("The handlers were changed during a dispatch.");
        }
    }

    std::vector<std::shared_ptr<Handler>> _handlers;
    unsigned _version = 0;
};

}  // namespace Infrastructure
