#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/core/Event.h"
#include "runtime/core/Guid.h"
#include "runtime/io/File.h"
#include "runtime/tasks/Task.h"

namespace Engine {

/// What only the system that shows the game can do.
class ISystemShell {
public:
    virtual ~ISystemShell() = default;

    [[nodiscard]] virtual std::string ClipboardText() = 0;
    virtual void SetClipboardText(const std::string& text) = 0;
    virtual bool OpenUrl(const std::string& url) = 0;
};

/// The running program, as the game sees it. The host, or a test, reports what happens to it.
namespace Application {

[[nodiscard]] std::string Version();
[[nodiscard]] std::string PlatformName();
[[nodiscard]] constexpr bool IsEditor() {
    return false;
}

/// The writable folder of this player. Throws until it is set, so that no test can touch a real player's files.
[[nodiscard]] const Path& DataFolder();
[[nodiscard]] bool HasDataFolder();
/// Creates the folder. Throws an `IOException` when it cannot be written.
void SetDataFolder(const Path& folder);
/// "ostrevan" in $XDG_DATA_HOME, or else in ~/.local/share.
[[nodiscard]] Path DefaultDataFolder();
/// Random, made once and kept in the data folder. It is read, or made, on a worker the first time, and every call after
/// that is the same task.
[[nodiscard]] Task<std::string> DeviceIdentifier();

/// Where the data folder runs, which the device's identifier cannot tell: a copy of the whole folder on another machine
/// or in another place, as a phone's backup restores an app's data onto a new phone, takes the identifier along.
struct Place {
    /// Of the machine's identifier, for this program alone, and of the folder, however its path is spelled, also at a
    /// second path where a bind mount shows the folder at home.
    Guid digest;
    /// Whether the folder runs where it first ran, which it keeps a record of. A folder of an earlier version, which
    /// kept none, takes the place where it first runs this one for its home.
    bool isHome = false;
    /// Whether the host gave the machine's identifier, which no copy of the folder takes along: without it a copy at
    /// the same path on another machine has the same place.
    bool isOfThisMachine = false;
};
/// Read, or its home recorded, on a worker the first time, as the identifier is, and every call after that is the same
/// task, unless it failed.
[[nodiscard]] Task<Place> DataFolderPlace();

/// Gives the machine's identifier, or none. It keys a digest for this program and is never stored or sent.
using MachineIdentifierSource = std::function<std::optional<std::string>()>;
/// The host gives an identifier of this device that no backup or restore carries, as a phone keeps one in its folder
/// for app files that are never backed up, or as a secret of the class that never leaves this device; it is called on
/// a worker. Without one, a copy of the data folder restored onto another device in the same folder names its lists by
/// the same device's part as this device does, and a sync that either sends again after a lost answer counts twice
/// where the other has synced in between. None until the host, or a test, sets it, and its absence is told in the log
/// once a run.
void SetMachineIdentifier(MachineIdentifierSource source);

/// Frames a second; zero or less, the default, follows the display.
[[nodiscard]] int TargetFrameRate();
void SetTargetFrameRate(int framesPerSecond);

/// Whether the keyboard's input comes to the game, as its host reads it from the window from the start and then from
/// each change; true where no host says otherwise.
[[nodiscard]] bool IsFocused();
[[nodiscard]] Event<bool>& FocusChanged();
/// Paused means out of sight (minimized): no frames run until it is back.
[[nodiscard]] bool IsPaused();
[[nodiscard]] Event<bool>& PauseChanged();

/// Ends the program after this frame.
void Quit();
[[nodiscard]] bool IsQuitRequested();
/// Ends the program after this frame because it cannot go on: logs the reason as an error, and the host shows it to the
/// player and ends with a failure. Only the first reason is kept.
void Fail(std::string_view reason);
/// The same, where the reason is told in the player's words, and `detail`, for whoever reads the log, goes after it
/// there alone.
void Fail(std::string_view reason, std::string_view detail);
/// None unless the program has failed.
[[nodiscard]] const std::optional<std::string>& FailureReason();
/// Raised once, before the scenes are destroyed.
[[nodiscard]] Event<>& Quitting();

/// Without a shell the clipboard is the program's own, and nothing opens.
[[nodiscard]] std::string ClipboardText();
void SetClipboardText(const std::string& text);
/// Opens an http, https or mailto address. Anything else, and a failure, is a warning and gives false.
bool OpenUrl(const std::string& url);

// For the host. The events are raised only on a change, and a handler's exception is logged.

void SetShell(std::shared_ptr<ISystemShell> shell);
void ReportFocus(bool isFocused);
void ReportPause(bool isPaused);
void ReportQuitting();

}  // namespace Application
}  // namespace Engine
