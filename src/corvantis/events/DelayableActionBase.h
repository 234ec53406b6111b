#pragma once

#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

#include "corvantis/threading/AsyncClass.h"
#include "runtime/core/Event.h"

namespace Corvantis::Internal {

/// The handler list of a `DelayableAction`. Every change and every call of the list takes the busy counter, so that
/// two threads never lose each other's subscriptions; the `Interlocked` forms are therefore the plain ones.
template <class... Args>
class DelayableActionBase : public AsyncClass, private Event<Args...> {
    using Handlers = Event<Args...>;

public:
    using Callback = typename Handlers::Callback;

    [[nodiscard]] bool HasSubscribers() const { return this->HasHandlers(); }

    /// Adds a handler until it is unsubscribed or its guard dies. One may be added several times.
    void Subscribe(Callback action) {
        const BusyScope hold = GetBusyScope();
        this->Add(std::move(action));
    }

    /// Removes the last equal handler, if there is one.
    void UnSubscribe(const Callback& action) {
        const BusyScope hold = GetBusyScope();
        this->Remove(action);
    }

    /// Adds a handler for as long as the result lives.
    Subscription SubscribeScoped(Callback action) {
        if (!action) return {};
        const auto lifetime = std::make_shared<Lifetime>();
        Subscribe({lifetime->Guard(), [action = std::move(action)](Args... args) { action(args...); }});
        return Subscription([lifetime] { lifetime->Renew(); });
    }

    /// Appends the handlers that the other event has now.
    void Subscribe(DelayableActionBase& action) {
        const BusyScope hold = GetBusyScope();
        AddCalls(action.LiveCalls());
    }

    /// Removes the handlers that the other event has now, where they last occur as one run.
    void UnSubscribe(DelayableActionBase& action) {
        const BusyScope hold = GetBusyScope();
        Calls calls = LiveCalls();
        const auto run = std::ranges::find_end(calls, action.LiveCalls());
        if (run.empty()) return;
        calls.erase(run.begin(), run.end());
        this->Clear();
        AddCalls(calls);
    }

    void SubscribeInterlocked(Callback action) { Subscribe(std::move(action)); }
    void SubscribeInterlocked(DelayableActionBase& action) { Subscribe(action); }
    void UnSubscribeInterlocked(const Callback& action) { UnSubscribe(action); }
    void UnSubscribeInterlocked(DelayableActionBase& action) { UnSubscribe(action); }

    /// Calls the handlers now; what is pending stays so.
    void ImmediatelyInvoke(Args... args) {
        const BusyScope hold = GetBusyScope();
        this->Invoke(args...);
    }

protected:
    DelayableActionBase() = default;
    ~DelayableActionBase() = default;

    void ClearHandlers() { this->Clear(); }

private:
    using Calls = std::vector<Runtime::Detail::BoundCall>;

    Calls LiveCalls() {
        const BusyScope hold = GetBusyScope();
        Calls calls;
        if (const auto handlers = this->Snapshot()) {
            for (const auto& handler : *handlers) {
                if (handler.IsAlive()) calls.push_back(handler.call);
            }
        }
        return calls;
    }

    void AddCalls(const Calls& calls) {
        for (const auto& call : calls) this->AddCall(call);
    }
};

}  // namespace Corvantis::Internal
