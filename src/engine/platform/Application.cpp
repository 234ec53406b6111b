#include "engine/platform/Application.h"

#include <algorithm>
#include <array>

#include "runtime/core/Exception.h"
#include "runtime/core/Guid.h"
#include "runtime/core/Log.h"
#include "runtime/core/RaiseCatching.h"
#include "runtime/core/Static.h"
#include "runtime/core/Text.h"
#include "runtime/tasks/Scheduler.h"

namespace Engine::Application {
namespace {

struct ApplicationState {
    Path dataFolder;
    std::shared_ptr<ISystemShell> shell;
    std::string ownClipboard;
    int targetFrameRate = 0;
    bool isFocused = true;
    bool isPaused = false;
    bool isQuitRequested = false;
    std::optional<std::string> failureReason;
    bool isQuitting = false;
    std::optional<Task<std::string>> deviceIdentifier;
    Event<bool> focusChanged;
    Event<bool> pauseChanged;
    Event<> quitting;
};

ApplicationState& State() {
    return Static<ApplicationState>();
}

/// A relative path in these variables is to be ignored, by the XDG rules.
std::optional<Path> AbsolutePathIn(const std::string& variable) {
    const Path path = GetEnvironmentVariable(variable).value_or("");
    return path.is_absolute() ? std::optional(path) : std::nullopt;
}

bool IsWebAddress(std::string_view url) {
    constexpr std::array SCHEMES{"https://", "http://", "mailto:"};
    return std::ranges::any_of(SCHEMES, [url](const char* scheme) { return url.starts_with(scheme); });
}

struct StoredIdentifier {
    std::string identifier;
    std::string warning;
};

/// The identifier that the file holds; else a new one, kept in the file before anybody is given it, so that one that
/// went out never changes. A kill before that leaves the old file, or none, and a `.tmp` that the next write replaces.
StoredIdentifier ReadOrMakeStoredIdentifier(const Path& file) {
    StoredIdentifier stored;
    if (File::Exists(file)) {
        // An identifier is 36 characters; a file that holds many more is no identifier, as one that does not parse.
        constexpr size_t MAX_FILE_LENGTH = 4096;
        std::string text;
        try {
            text = File::ReadAllText(file, MAX_FILE_LENGTH);
        } catch (const InvalidFileException& error) {
            stored.warning = "The device's identifier is replaced. " + error.Message();
        }
        if (const auto identifier = Guid::TryParse(Text::Trim(text))) {
            stored.identifier = identifier->ToString();
            return stored;
        }
    }
    stored.identifier = Guid::NewGuid().ToString();
    File::ReplaceAtomically(file, stored.identifier);
    return stored;
}

/// On a worker, since making the file syncs it and its folder, which a phone's storage may take long to do.
Task<std::string> ReadOrMakeDeviceIdentifier(Path file) {
    const StoredIdentifier stored = co_await RunInBackground([file] { return ReadOrMakeStoredIdentifier(file); });
    if (!stored.warning.empty()) Log::Warning(stored.warning);
    co_return stored.identifier;
}

}  // namespace

std::string Version() {
    return OSTREVAN_VERSION;
}

std::string PlatformName() {
    return "Linux";
}

const Path& DataFolder() {
    if (!HasDataFolder()) throw InvalidOperationException("No data folder is set.");
    return State().dataFolder;
}

bool HasDataFolder() {
    return !State().dataFolder.empty();
}

void SetDataFolder(const Path& folder) {
    File::CreateDirectory(folder);
    // Permission bits do not tell of a full or read-only disk; writing does.
    const Path probe = folder / (".probe-" + Guid::NewGuid().ToString());
    File::WriteAllText(probe, "probe");
    File::Delete(probe);
    State().dataFolder = std::filesystem::absolute(folder);
}

Path DefaultDataFolder() {
    if (const auto data = AbsolutePathIn("XDG_DATA_HOME")) return *data / "ostrevan";
    if (const auto home = AbsolutePathIn("HOME")) return *home / ".local/share/ostrevan";
    throw IOException("Neither XDG_DATA_HOME nor HOME names a folder.");
}

Task<std::string> DeviceIdentifier() {
    std::optional<Task<std::string>>& identifier = State().deviceIdentifier;
    // One that failed, as on a full disk, is tried again.
    if (!identifier || identifier->Status() == TaskStatus::Faulted || identifier->Status() == TaskStatus::Cancelled)
        identifier = ReadOrMakeDeviceIdentifier(DataFolder() / "device-id");
    return *identifier;
}

int TargetFrameRate() {
    return State().targetFrameRate;
}

void SetTargetFrameRate(int framesPerSecond) {
    State().targetFrameRate = framesPerSecond;
}

bool IsFocused() {
    return State().isFocused;
}

Event<bool>& FocusChanged() {
    return State().focusChanged;
}

bool IsPaused() {
    return State().isPaused;
}

Event<bool>& PauseChanged() {
    return State().pauseChanged;
}

void Quit() {
    State().isQuitRequested = true;
}

bool IsQuitRequested() {
    return State().isQuitRequested;
}

void Fail(std::string_view reason) {
    Log::Error(reason);
    if (!State().failureReason) State().failureReason = reason;
    Quit();
}

const std::optional<std::string>& FailureReason() {
    return State().failureReason;
}

Event<>& Quitting() {
    return State().quitting;
}

std::string ClipboardText() {
    return State().shell ? State().shell->ClipboardText() : State().ownClipboard;
}

void SetClipboardText(const std::string& text) {
    if (State().shell) {
        State().shell->SetClipboardText(text);
    } else {
        State().ownClipboard = text;
    }
}

bool OpenUrl(const std::string& url) {
    const bool isOpened = IsWebAddress(url) && State().shell && State().shell->OpenUrl(url);
    if (!isOpened) Log::Warning("The address [ " + url + " ] was not opened.");
    return isOpened;
}

void SetShell(std::shared_ptr<ISystemShell> shell) {
    State().shell = std::move(shell);
}

void ReportFocus(bool isFocused) {
    if (std::exchange(State().isFocused, isFocused) != isFocused) RaiseCatching(FocusChanged(), isFocused);
}

void ReportPause(bool isPaused) {
    if (std::exchange(State().isPaused, isPaused) != isPaused) RaiseCatching(PauseChanged(), isPaused);
}

void ReportQuitting() {
    if (!std::exchange(State().isQuitting, true)) RaiseCatching(Quitting());
}

}  // namespace Engine::Application
