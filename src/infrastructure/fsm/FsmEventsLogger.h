#pragma once

#include <memory>
#include <utility>

#include "corvantis/services/QLog.h"
#include "infrastructure/fsm/FsmEvents.h"

namespace Infrastructure {

/// Writes every step of a state machine to a log context: a rejected trigger as an error, the rest as debug lines.
/// Each kind of line carries a fixed line number, which log filters may match.
template <class TState, class TTrigger>
class FsmEventsLogger final : public IFsmEventsHandler<TState, TTrigger> {
public:
    explicit FsmEventsLogger(std::shared_ptr<Corvantis::QLogContext> context) : _context(std::move(context)) {}

    void OnStateChanged(TState oldState, TState newState) override {
        Corvantis::QLog::LogFormat(From(__func__, 13), "{0} -> {1}", oldState, newState);
    }

    void OnProcessTrigger(TTrigger trigger, TState currentState, TState) override {
        Corvantis::QLog::LogFormat(From(__func__, 14), PROCESS_FORMAT, trigger, currentState);
    }

    void OnFireException(const std::exception_ptr& exception) override {
        Corvantis::QLog::LogException(From(__func__, 15), exception);
    }

    void OnUnhandledTransition(TTrigger trigger, TState currentState, const std::string& message) override {
        Corvantis::QLog::LogErrorFormat(From(__func__, 16), "Unhandled transition by trigger: {0} from {1}, ({2})",
                                        trigger, currentState, message);
    }

    void OnFireTrigger(TTrigger trigger) override {
        Corvantis::QLog::LogFormat(From(__func__, 17), "Fire trigger: {0}", trigger);
    }

    /// Fits the `ProcessTrigger` event.
    void OnProcessTrigger(TTrigger trigger, TState currentState) {
        Corvantis::QLog::LogFormat(From(__func__, 18), PROCESS_FORMAT, trigger, currentState);
    }

    void OnIgnoreTrigger(TTrigger trigger, TState currentState) override {
        Corvantis::QLog::LogFormat(From(__func__, 19), "Ignore trigger: {0} from {1}", trigger, currentState);
    }

private:
    static constexpr std::string_view PROCESS_FORMAT = "Process trigger: {0} from {1}";

    [[nodiscard]] Corvantis::QLog::Self From(const char* memberName, unsigned line) const {
        return {Require(_context, "log context"), memberName, line};
    }

    std::shared_ptr<Corvantis::QLogContext> _context;
};

}  // namespace Infrastructure
