#pragma once

#include <deque>
#include <memory>
#include <vector>

#include "engine/console/ConsolePage.h"
#include "runtime/core/Log.h"

namespace Engine {

/// A developer's overlay: the recent log, the `ConsoleCommands` by category, and a page of settings. It starts hidden,
/// listens to the log from its waking on, and has no keys of its own.
class DebugConsole final : public Component {
public:
    enum class View { Log, Commands, Settings };

    static constexpr size_t MAX_LOG_LINES = 200;

    Event<bool> VisibilityChanged;

    [[nodiscard]] bool IsVisible() const { return _panel->ActiveSelf(); }
    void Toggle();

    /// The view that it shows now, or when it next opens.
    void Open(View view);
    /// Goes back to the log.
    void CloseAllSubViews() { Open(View::Log); }

private:
    struct Command {
        ConsoleCommands::Entry entry;
        std::unique_ptr<ConsoleCommand> instance;
    };

    void Awake() override;
    void LateUpdate() override;

    void Remember(const LogEntry& entry);
    void Redraw() { _isStale = true; }
    void DrawLog() const;
    void DrawCommandList();
    void DrawForm(Command& command);
    void DrawSettings();
    void DrawVariables(Command& command);

    ConsoleCommand& Instance(Command& command);
    void Pick(Command& command);
    void Execute(Command& command);

    Handle<SceneObject> _panel;
    Handle<ConsolePage> _page;
    Handle<Button> _logButton;
    Handle<Button> _commandsButton;
    Handle<Button> _settingsButton;
    Handle<Button> _closeButton;

    std::deque<LogEntry> _log;
    Subscription _logLines;
    std::vector<Command> _commands;
    View _view = View::Log;
    /// The command whose form stands in place of the list.
    Command* _picked = nullptr;
    bool _isStale = true;

    REFLECT(DebugConsole, (Component), _panel, _page, _logButton, _commandsButton, _settingsButton, _closeButton)
};

}  // namespace Engine
