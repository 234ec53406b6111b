/*
 * Adds the developer commands that concern the program around the battle: HUD, review request,
 * push token, log levels and frame rate. `AddAppCommands` hands the command types to the console
 * under a path. A command with parameters returns pointers to its own fields from `Variables`, so
 * an edit in the console lands in the member that `Execute` or a change handler reads afterwards.
 */
#include <algorithm>
#include <array>

#include <fmt/ranges.h>

#include "corvantis/messaging/Messenger.h"
#include "corvantis/services/QLog.h"
#include "engine/console/ConsoleCommand.h"
#include "engine/device/DeviceServices.h"
#include "engine/device/SignIn.h"
#include "engine/platform/Application.h"
#include "game/app/cheats/Cheats.h"
#include "game/legacy_ui/battle/GameScreen.h"
#include "game/messages/Messages.h"
#include "runtime/tasks/TaskScope.h"

using namespace Corvantis;
using namespace Engine;

namespace Game::Cheats {
namespace {

struct ShowOrHideHUDCheat final : ConsoleCommand {
    ShowOrHideHUDCheat() { afterExecution = AfterExecution::CloseConsole; }

    void Execute() override {
        // The check on the screen's object comes before the flip, so outside a battle the command
        // throws and leaves the HUD as it was.
        const GameUI::GameScreen& screen = ServiceLocator<GameUI::GameScreen>::Require();
        if (!screen.GetSceneObject().ActiveSelf()) throw Exception("No battle is running.");
        screen.hud->SetActive(!screen.hud->ActiveSelf());
    }
};

struct InAppReviewCheats final : ConsoleCommand {
    InAppReviewCheats() { afterExecution = AfterExecution::CloseConsole; }

    // The command does no more than send the message; the request itself is up to whoever listens
    // for it.
    void Execute() override { Messenger::Send(InAppReviewMessage()); }
};

class FirebaseMessagingCheats final : public ConsoleCommand {
public:
    FirebaseMessagingCheats() { afterExecution = AfterExecution::DoNothing; }

    // The token arrives asynchronously, so `Execute` returns before anything is copied or logged.
    void Execute() override { _requests.Run(LogAsync()); }

private:
    static constexpr size_t SHOWN_CHARACTERS = 4;

    Task<> LogAsync() const {
        const std::string token = co_await DeviceServices::Current().appPlatform->RequestPushToken();
        // Logs get passed around, and the token lets its holder send to this device.
        Application::SetClipboardText(token);
        // The smaller of the two sizes keeps `substr` in range: a token of 10 characters is cut
        // from index 6, and one of 3 from index 0, while a plain subtraction would wrap around.
        QLog::Log(this,
                  "Firebase Messaging Token: " + token.substr(token.size() - std::min(token.size(), SHOWN_CHARACTERS)));
    }

    TaskScope _requests;
};

/// Sets the levels that one log context lets through.
class LogCheat final : public ConsoleCommand {
public:
    LogCheat() { afterExecution = AfterExecution::DoNothing; }

    std::vector<CommandVariable> Variables() override {
        std::vector<CommandVariable> variables{
            {"logName", &_logName, &GetAllContexts, {this, &LogCheat::OnLogNameChanged}}};
        // The loop must take references: the console gets the address of `isTicked` inside
        // `_levels`, and the address of a copy would dangle once the loop moves on.
        for (Level& level : _levels) variables.push_back({level.variableName, &level.isTicked});
        return variables;
    }

    // Joins the ticked levels into one mask, which replaces the context's old one as a whole. With
    // only warning and error ticked the mask is `Warning | Error`, the log shows "Warning, Error",
    // and the other levels are shut off. With nothing ticked the mask is 0, logged as "None".
    void Execute() override {
        int mask = 0;
        std::vector<std::string_view> names;
        for (const Level& level : _levels) {
            if (!level.isTicked) continue;
            mask |= static_cast<int>(level.type);
            names.push_back(level.flagName);
        }
        const auto logType = static_cast<QLogType>(mask);
        QLog::LogFormat(this, "{0} {1}", _logName, names.empty() ? "None" : fmt::to_string(fmt::join(names, ", ")));
        ChosenContext().SetLogType(logType);
    }

private:
    struct Level {
        const char* variableName;
        std::string_view flagName;
        QLogType type;
        bool isTicked = false;
    };

    static std::vector<std::string> GetAllContexts() {
        std::vector<std::string> names;
        for (const auto& context : QLogContextHolder::GetAllContexts()) names.push_back(context->Name());
        std::ranges::sort(names);
        return names;
    }

    // Looks the context up by name again at each call, and throws when the typed name matches
    // none.
    [[nodiscard]] QLogContext& ChosenContext() const {
        for (const auto& context : QLogContextHolder::GetAllContexts()) {
            if (context->Name() == _logName) return *context;
        }
        throw ArgumentException("No log context is named [ " + _logName + " ].");
    }

    // Loads the ticks from the newly chosen context, so that `Execute` starts from its present
    // levels and not from those of the context chosen before. An unknown name throws before a tick
    // has changed.
    void OnLogNameChanged() {
        const QLogContext& context = ChosenContext();
        for (Level& level : _levels) level.isTicked = context.IsLogTypeAllowed(level.type);
        redraw.TryInvoke();
    }

    std::string _logName;
    std::array<Level, 5> _levels{{{"assert", "Assert", QLogType::Assert},
                                  {"debug", "Debug", QLogType::Debug},
                                  {"warning", "Warning", QLogType::Warning},
                                  {"error", "Error", QLogType::Error},
                                  {"exception", "Exception", QLogType::Exception}}};
};

// A settings entry without an `Execute` of its own: a new value takes effect through the change
// handler.
struct SystemSettings final : ConsoleCommand {
    int targetFrameRate = 0;

    std::vector<CommandVariable> Variables() override {
        return {{.name = "targetFrameRate",
                 .value = &targetFrameRate,
                 .onChanged = {this, &SystemSettings::SetTargetFrameRate}}};
    }

    // Shows the rate in force in place of the initial 0.
    void SetDefaultValues() override { targetFrameRate = Application::TargetFrameRate(); }

    void SetTargetFrameRate() const {
        QLog::Log(this, targetFrameRate);
        Application::SetTargetFrameRate(targetFrameRate);
    }
};

}  // namespace

void AddAppCommands() {
    ConsoleCommands::Add<ShowOrHideHUDCheat>("UI/HUD/Show or Hide");
    ConsoleCommands::Add<InAppReviewCheats>("App/In App Review/Request");
    ConsoleCommands::Add<FirebaseMessagingCheats>("App/Firebase/Log Messaging Token");
    ConsoleCommands::Add<LogCheat>("App/Log...");
    ConsoleCommands::Add<SystemSettings>("System/App", ConsoleCommands::Page::Settings);
}

}  // namespace Game::Cheats
