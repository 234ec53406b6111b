#pragma once

#include <memory>

#include "interop/rules/ServerTimeService.h"

namespace Ostrevan {

class GameModelConfig;

/// What an event reads besides its model: the rules, the backend's clock, and whether anybody hears of a change. On
/// the main thread the events find them in the process's services. A worker that applies events is handed a context
/// made on the main thread, and installs it on its own thread for as long as it applies them: there every lookup of an
/// event prefers it, and nobody hears of a change, since the worker's models are its own. So the worker reads nothing
/// that the main thread may replace or tear down meanwhile, and creates no service of the process's.
class EventContext {
public:
    /// What is in force now. On the main thread; throws when no rules are.
    [[nodiscard]] static EventContext OfMainThread();
    /// The one installed on this thread; none on the main thread.
    [[nodiscard]] static const EventContext* Installed();

    EventContext(std::shared_ptr<const GameModelConfig> rules, ServerTimeService serverTime);

    [[nodiscard]] const std::shared_ptr<const GameModelConfig>& Rules() const { return _rules; }
    [[nodiscard]] const ServerTimeService& ServerTime() const { return _serverTime; }

    /// Installs the context on the thread that makes it, for as long as it lives, which the context must outlive.
    class [[nodiscard]] Scope {
    public:
        explicit Scope(const EventContext& context);
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;
        ~Scope();

    private:
        struct Previous;
        std::unique_ptr<Previous> _previous;
    };

private:
    std::shared_ptr<const GameModelConfig> _rules;
    ServerTimeService _serverTime;
};

}  // namespace Ostrevan
