#include "engine/platform/Application.h"

#include <algorithm>
#include <array>
#include <functional>
#include <system_error>

#include <fmt/format.h>

#include "runtime/core/Exception.h"
#include "runtime/core/Guid.h"
#include "runtime/core/Log.h"
#include "runtime/core/RaiseCatching.h"
#include "runtime/core/Static.h"
#include "runtime/core/Text.h"
#include "runtime/crypto/Crypto.h"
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
    MachineIdentifierSource machineIdentifier;
    std::optional<Task<Place>> place;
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

/// A file that holds an identifier is 36 characters; one that holds many more holds none, as one that does not parse.
constexpr size_t MAX_IDENTIFIER_FILE_LENGTH = 4096;

struct StoredRecord {
    /// What the file holds, or what was made and kept in it: the device's identifier, or the digest of a place.
    Guid recorded;
    std::vector<std::string> warnings;
};

/// What the file holds; none where none is there, also where what stands there is no file. Why a file that is there
/// cannot be read goes to `warnings`.
std::optional<std::string> TryReadRecord(const Path& file, std::string_view what, std::vector<std::string>& warnings) {
    if (File::Obstruction(file, SIZE_MAX) || !File::Exists(file)) return std::nullopt;
    try {
        return File::ReadAllText(file, MAX_IDENTIFIER_FILE_LENGTH);
    } catch (const InvalidFileException& error) {
        warnings.push_back(fmt::format("{} is replaced. {}", what, error.Message()));
        return std::nullopt;
    }
}

/// A kill before the file holds `text` leaves the old file, or none, and a `.tmp` that the next write replaces. What
/// stands in the file's place that no file can be, as a folder, is set aside as `.bad`: it could hold no record, and
/// left there it would fail every write.
void KeepRecord(const Path& file, const std::string& text, std::string_view what, std::vector<std::string>& warnings) {
    if (const std::optional<std::string> obstruction = File::Obstruction(file, SIZE_MAX)) {
        warnings.push_back(fmt::format("{} is replaced: [ {} ] {}. {}.", what, file.string(),
                                       File::SetAside(file, MAX_IDENTIFIER_FILE_LENGTH), *obstruction));
    }
    File::ReplaceAtomically(file, text);
}

/// The identifier, or the digest, that the file holds; else the one that `make` gives, kept in the file before anybody
/// is given it, so that one that went out never changes.
StoredRecord ReadOrKeepRecord(const Path& file, const std::function<Guid()>& make, std::string_view what) {
    StoredRecord stored;
    const std::optional<std::string> text = TryReadRecord(file, what, stored.warnings);
    if (const std::optional<Guid> recorded = text ? Guid::TryParse(Text::Trim(*text)) : std::nullopt) {
        stored.recorded = *recorded;
        return stored;
    }
    stored.recorded = make();
    KeepRecord(file, stored.recorded.ToString(), what, stored.warnings);
    return stored;
}

void LogWarnings(const std::vector<std::string>& warnings) {
    for (const std::string& warning : warnings) Log::Warning(warning);
}

/// On a worker, since making the file syncs it and its folder, which a phone's storage may take long to do.
Task<std::string> ReadOrMakeDeviceIdentifier(Path file) {
    const StoredRecord stored =
        co_await RunInBackground([file] { return ReadOrKeepRecord(file, Guid::NewGuid, "The device's identifier"); });
    LogWarnings(stored.warnings);
    co_return stored.recorded.ToString();
}

/// A machine's identifier is meant for no use but as the key of a digest for one program, from which nobody can tell
/// it, nor match it with another program's. The program's own identifier, which the digest is of, is no secret.
Guid PlaceOf(std::string_view folder, const std::optional<std::string>& machine) {
    constexpr std::string_view PROGRAM_IDENTIFIER = "62c20ed7-424a-4bf4-95e5-bed01ec5a4c8";
    Bytes text = machine ? HmacSha256(AsBytes(*machine), AsBytes(PROGRAM_IDENTIFIER)) : Bytes();
    text.insert(text.end(), folder.begin(), folder.end());
    const Bytes digest = Sha256(text);
    Guid place;
    for (size_t index = 0; index < sizeof(uint64_t); ++index) {
        place.high = place.high << 8U | digest[index];
        place.low = place.low << 8U | digest[sizeof(uint64_t) + index];
    }
    return place;
}

/// The folder's path with every link, `.`, `..` and separator at its end resolved, so that each spelling of the
/// folder is one place.
Path CanonicalPathOf(const Path& folder) {
    std::error_code error;
    Path path = std::filesystem::canonical(folder, error);
    if (error)
        throw IOException(fmt::format("[ {} ] has no path to tell its place by: {}", folder.string(), error.message()));
    return path;
}

struct FoundPlace {
    Place place;
    std::vector<std::string> warnings;
};

constexpr std::string_view HOME_PATH_RECORD = "The record of the home's path";

/// At home, the folder keeps beside the record of its home the path that that digests, by which another path that shows
/// the same folder at the same time, as a bind mount does, is at home too, in the same place. What fails to keep it
/// costs no more than that.
void KeepHomePath(const Path& folder, const Path& home, std::vector<std::string>& warnings) {
    const Path file = folder / "home-path";
    if (TryReadRecord(file, HOME_PATH_RECORD, warnings) == home.string()) return;
    try {
        KeepRecord(file, home.string(), HOME_PATH_RECORD, warnings);
    } catch (const IOException& error) {
        warnings.push_back(fmt::format("{} is not kept. {}", HOME_PATH_RECORD, error.Message()));
    }
}

/// The canonical path of the folder's home, where the path that its record digests on this machine shows this very
/// folder; none where the folder is not there, as a copy of it is not, nor one moved away from it, nor one on another
/// machine. Away from home nothing is written, nor told.
std::optional<Path> HomePathThatShows(const Path& folder, Guid home, const std::optional<std::string>& machine) {
    std::vector<std::string> unheard;
    const Path path = TryReadRecord(folder / "home-path", HOME_PATH_RECORD, unheard).value_or("");
    std::error_code error;
    if (!path.is_absolute() || PlaceOf(path.string(), machine) != home ||
        !std::filesystem::equivalent(path, folder, error))
        return std::nullopt;
    Path canonical = std::filesystem::canonical(path, error);
    return error ? std::nullopt : std::optional(std::move(canonical));
}

/// On a worker, as the identifier is: recording the home syncs. A record of the home that an earlier version made
/// digests the folder's path as it was given, which stays home when it is given so again.
FoundPlace ReadOrRecordPlace(const Path& folder, const MachineIdentifierSource& machineIdentifier) {
    std::optional<std::string> machine = machineIdentifier ? machineIdentifier() : std::nullopt;
    if (machine && machine->empty()) machine.reset();
    const Path canonical = CanonicalPathOf(folder);
    const Guid here = PlaceOf(canonical.string(), machine);
    StoredRecord home =
        ReadOrKeepRecord(folder / "home-place", [here] { return here; }, "The record of the folder's home");
    FoundPlace found{.place = {.digest = here, .isOfThisMachine = machine.has_value()},
                     .warnings = std::move(home.warnings)};
    if (home.recorded == here) {
        found.place.isHome = true;
        KeepHomePath(folder, canonical, found.warnings);
    } else if (home.recorded == PlaceOf(folder.string(), machine)) {
        found.place.isHome = true;
        KeepHomePath(folder, folder, found.warnings);
    } else if (const std::optional<Path> homePath = HomePathThatShows(folder, home.recorded, machine)) {
        found.place.digest = PlaceOf(homePath->string(), machine);
        found.place.isHome = true;
    }
    return found;
}

Task<Place> FindPlace(Path folder, MachineIdentifierSource machineIdentifier) {
    const FoundPlace found =
        co_await RunInBackground([folder, machineIdentifier] { return ReadOrRecordPlace(folder, machineIdentifier); });
    LogWarnings(found.warnings);
    // Told once a run: the place that this finds is every later caller's.
    if (!found.place.isOfThisMachine) {
        Log::Warning(
            "This device gives no identifier of its own that no backup carries, so a copy of the data folder "
            "restored onto another device in the same folder sends its lists as this one does: what the folder had "
            "sent without an answer when it was copied counts once, or twice where a version that named no lists "
            "sent it, but a sync whose answer is lost, or comes late, counts twice where the other copy has synced "
            "before it goes again.");
    }
    co_return found.place;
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

Task<Place> DataFolderPlace() {
    std::optional<Task<Place>>& place = State().place;
    // One that failed, as on a full disk at the first record of the home, is tried again.
    if (!place || place->Status() == TaskStatus::Faulted || place->Status() == TaskStatus::Cancelled)
        place = FindPlace(DataFolder(), State().machineIdentifier);
    return *place;
}

void SetMachineIdentifier(MachineIdentifierSource source) {
    State().machineIdentifier = std::move(source);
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
    Fail(reason, {});
}

void Fail(std::string_view reason, std::string_view detail) {
    Log::Error(detail.empty() ? std::string(reason) : Text::Format("{0} {1}", reason, detail));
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
