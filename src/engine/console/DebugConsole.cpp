/*
 * Runs the developer console, with its views for the log, the commands and the settings. Clicks
 * change `_view` and `_picked` and ask for a redraw; `LateUpdate` then builds the whole page anew
 * from that state. A picked command runs at once if it has no variables, and otherwise shows a
 * form from which it is executed. Its instance is made on first use and kept, so its values are
 * still there the next time.
 */
#include "engine/console/DebugConsole.h"

#include <algorithm>

#include "engine/ui/controls/Button.h"

namespace Engine {
namespace {

using ConsoleCommands::Page;

Color ColorOf(LogLevel level) {
    if (level == LogLevel::Info) return {0.8f, 0.82f, 0.9f, 1};
    return level == LogLevel::Warning ? Color{1, 0.84f, 0.37f, 1} : Color{1, 0.48f, 0.48f, 1};
}

}  // namespace

void DebugConsole::Awake() {
    _logLines = Log::Written().Subscribe(this, &DebugConsole::Remember);
    for (const ConsoleCommands::Entry& entry : ConsoleCommands::All()) _commands.push_back({.entry = entry});
    // Puts paths with the same beginning side by side, as `DrawCommandList` adds a heading
    // wherever the category changes. Buttons and `_picked` later point into `_commands`, so it
    // must not be sorted or grow after this.
    std::ranges::sort(_commands, {}, [](const Command& command) { return command.entry.path; });

    _logButton->Clicked.Add([this] { Open(View::Log); });
    _commandsButton->Clicked.Add([this] { Open(View::Commands); });
    _settingsButton->Clicked.Add([this] { Open(View::Settings); });
    _closeButton->Clicked.Add({this, &DebugConsole::Toggle});
}

void DebugConsole::Remember(const LogEntry& entry) {
    // At the limit the oldest line makes room for the new one.
    if (_log.size() == MAX_LOG_LINES) _log.pop_front();
    _log.push_back(entry);
    if (_view == View::Log) Redraw();
}

void DebugConsole::Toggle() {
    _panel->SetActive(!IsVisible());
    Redraw();
    VisibilityChanged.Invoke(IsVisible());
}

void DebugConsole::Open(View view) {
    _view = view;
    // Without this, the "Back" button would show the same form again instead of the list.
    _picked = nullptr;
    Redraw();
}

void DebugConsole::LateUpdate() {
    // Visibility is tested first, so that a hidden console keeps its stale mark and is redrawn
    // once it is shown.
    if (!IsVisible() || !std::exchange(_isStale, false)) return;
    _page->Clear();
    if (_view == View::Log) return DrawLog();

    if (_view == View::Settings) {
        DrawSettings();
    } else {
        _picked ? DrawForm(*_picked) : DrawCommandList();
    }
    _page->ScrollToTop();
}

void DebugConsole::DrawLog() const {
    for (const LogEntry& entry : _log) _page->AddLine(entry.message, ColorOf(entry.level));
    _page->ScrollToEnd();
}

void DebugConsole::DrawCommandList() {
    std::string category;
    for (Command& command : _commands) {
        if (command.entry.page != Page::Commands) continue;
        const std::string& path = command.entry.path;
        // "Battle/Units/Kill" is split at 13 into "Battle/Units/" and "Kill". Without a slash,
        // `rfind` returns `npos`, which wraps to 0 when 1 is added: the category is empty and the
        // name is the whole path.
        const size_t nameStart = path.rfind('/') + 1;
        // The exchange returns the previous category and stores the new one, which the heading
        // then shows. As it starts out empty, leading commands without a category get no heading.
        if (std::exchange(category, path.substr(0, nameStart)) != path.substr(0, nameStart))
            _page->AddHeading(category);
        _page->AddButton(path.substr(nameStart), [this, &command] { Pick(command); });
    }
}

void DebugConsole::DrawForm(Command& command) {
    DrawVariables(command);
    _page->AddButton("Execute", [this, &command] { Execute(command); });
    _page->AddButton("Back", [this] { Open(View::Commands); });
}

void DebugConsole::DrawSettings() {
    for (Command& command : _commands) {
        if (command.entry.page == Page::Settings) DrawVariables(command);
    }
}

void DebugConsole::DrawVariables(Command& command) {
    _page->AddHeading(command.entry.path);
    // Asking for options fails where the command cannot work, as outside a battle.
    for (const CommandVariable& variable : Instance(command).Variables())
        Log::Catching([&] { _page->AddVariable(variable); });
}

ConsoleCommand& DebugConsole::Instance(Command& command) {
    if (!command.instance) {
        command.instance = command.entry.create();
        // Set before the default values, so that the command can already ask for a redraw while it
        // sets them.
        command.instance->redraw = {this, &DebugConsole::Redraw};
        command.instance->SetDefaultValues();
    }
    return *command.instance;
}

void DebugConsole::Pick(Command& command) {
    // `Instance` also creates the command here, which `Execute` relies on: it uses the instance
    // without a test. For a form, `DrawVariables` has done so.
    if (Instance(command).Variables().empty()) return Execute(command);
    _picked = &command;
    Redraw();
}

void DebugConsole::Execute(Command& command) {
    try {
        // Takes in texts that are still being edited. Thrown inside the `try`, a bad number ends
        // like a failing command: it is logged, the log opens and nothing is executed.
        if (const std::string name = _page->ReadInputs(); !name.empty())
            throw FormatException("[ " + name + " ] is not a number.");
        command.instance->Execute();
    } catch (const std::exception& error) {
        Log::Error(command.entry.path + ": " + error.what());
        return Open(View::Log);
    }

    const AfterExecution after = command.instance->afterExecution;
    // `CloseConsole` leaves the form as well, so the console next opens on the list. A command
    // that ran straight from the list has no form to leave.
    if (after != AfterExecution::DoNothing && _picked) Open(View::Commands);
    // The command may have hidden the console itself, and `Toggle` would then bring it back.
    if (after == AfterExecution::CloseConsole && IsVisible()) Toggle();
}

}  // namespace Engine
