#include "game/meta/cache/CacheFile.h"

#include <algorithm>
#include <map>

#include <fmt/format.h>

#include "corvantis/encryption/AesEncryptionExt.h"
#include "runtime/core/Disposable.h"
#include "runtime/core/Log.h"
#include "runtime/core/Static.h"
#include "runtime/io/Stream.h"
#include "runtime/tasks/Scheduler.h"

namespace GameMeta {

using namespace Corvantis;

namespace {

/// A line that a crash or a full disk cut short would otherwise spoil the next one too.
void CutTornTail(const Path& path, size_t maxLength) {
    if (!File::Exists(path)) return;
    FileStream stream(path, FileMode::Read);
    if (stream.Length() == 0) return;

    stream.SetPosition(stream.Length() - 1);
    if (AsText(stream.ReadToEnd()) == "\n") return;

    const size_t lastBreak = AsText(File::ReadAllBytes(path, maxLength)).rfind('\n');
    File::Truncate(path, lastBreak == std::string_view::npos ? 0 : static_cast<int64_t>(lastBreak) + 1);
}

/// The mutexes of two files, or the one that they share, taken without a deadlock against a move the other way.
class BothLocked {
public:
    BothLocked(std::mutex& own, std::mutex& other) : _own(own, std::defer_lock), _other(other, std::defer_lock) {
        if (&own == &other) {
            _own.lock();
        } else {
            std::lock(_own, _other);
        }
    }

private:
    std::unique_lock<std::mutex> _own;
    std::unique_lock<std::mutex> _other;
};

/// Makes the folder of the file again where it is gone, as when the player, or an app that frees space, removed it
/// while the game ran: every write would fail until a restart, and none of the progress that the game holds would reach
/// the disk. The error and the event reach the main thread.
void MakeFolderOf(const Path& path) {
    const Path folder = path.parent_path();
    if (File::DirectoryExists(folder)) return;
    // Once, for all the threads that find it gone.
    static std::mutex making;
    const std::scoped_lock lock(making);
    if (File::DirectoryExists(folder)) return;
    File::CreateDirectory(folder);
    File::SyncFolderOf(folder);
    std::string message = fmt::format(
        "The folder of the saves [ {} ] was gone, and is made again: the game writes the progress that it holds to it "
        "anew.",
        folder.string());
    Scheduler::Post([message = std::move(message)] {
        Log::Error(message);
        CacheFile::FolderMadeAgain().Invoke();
    });
}

[[noreturn]] void ThrowPastBound(const Path& path, size_t maxLength) {
    throw IOException(fmt::format("Could not write [ {} ]: It would hold more than the {} bytes that a start reads.",
                                  path.string(), maxLength));
}

/// The two mutexes of a path, one pair for all copies and for every file that stands for the path, in any thread.
std::pair<std::shared_ptr<std::mutex>, std::shared_ptr<std::mutex>> GuardsOf(const Path& path) {
    struct Guards {
        std::mutex guard;
        std::mutex writing;
    };
    static std::mutex mutex;
    static std::map<Path, std::weak_ptr<Guards>> all;
    const std::scoped_lock lock(mutex);
    std::shared_ptr<Guards> guards = all[path].lock();
    if (!guards) {
        guards = std::make_shared<Guards>();
        all[path] = guards;
    }
    return {std::shared_ptr<std::mutex>(guards, &guards->guard), std::shared_ptr<std::mutex>(guards, &guards->writing)};
}

}  // namespace

Event<>& CacheFile::FolderMadeAgain() {
    return Static<Event<>, CacheFile>();
}

CacheFile::CacheFile(Path path, size_t maxLength) : _path(std::move(path)), _maxLength(maxLength) {
    std::tie(_guard, _writing) = GuardsOf(_path);
}

CacheFile CacheFile::Beside(std::string_view suffix) const {
    CacheFile other = *this;
    other._path += suffix;
    std::tie(other._guard, other._writing) = GuardsOf(other._path);
    return other;
}

std::string CacheFile::Encrypt(std::string text) const {
    return _cipher ? AesEncryptionExt::EncryptStringToString(*_cipher, text) : std::move(text);
}

std::string CacheFile::Decrypt(std::string text) const {
    return _cipher && !text.empty() ? AesEncryptionExt::DecryptString(*_cipher, text) : std::move(text);
}

std::optional<std::string> CacheFile::ReadStored() const {
    const std::scoped_lock lock(*_guard);
    ClearOwnWay();
    // What is left there is a file or a link to one, whose progress a fault of the disk may hide for now: that fails.
    if (!File::IsTaken(_path)) return std::nullopt;
    return File::ReadAllText(_path, _maxLength);
}

std::optional<std::string> CacheFile::Read() const {
    std::optional<std::string> text = ReadStored();
    if (text) text = Decrypt(std::move(*text));
    return text;
}

std::string CacheFile::ReadWholeLines() const {
    std::string text = ReadStored().value_or("");
    const size_t lastBreak = text.rfind('\n');
    text.resize(lastBreak == std::string::npos ? 0 : lastBreak + 1);
    return text;
}

void CacheFile::WriteStoredAfter(size_t length, std::string_view stored) const {
    const std::scoped_lock writing(*_writing);
    std::optional<FileStream> stream;
    {
        const std::scoped_lock lock(*_guard);
        ClearOwnWay();
        MakeFolderOf(_path);
        stream.emplace(_path, FileMode::ReadWrite);
        const auto end = std::min(stream->Length(), static_cast<int64_t>(length));
        if (stored.size() > _maxLength - std::min(size_t(end), _maxLength)) ThrowPastBound(_path, _maxLength);
        if (stream->Length() > end) File::Truncate(_path, end);
        stream->SetPosition(end);
        stream->Write(AsBytes(stored));
    }
    stream->Sync();
}

void CacheFile::WriteStored(std::string_view text) const {
    if (text.size() > _maxLength) ThrowPastBound(_path, _maxLength);
    const std::scoped_lock writing(*_writing);
    {
        const std::scoped_lock lock(*_guard);
        ClearOwnWay();
    }
    MakeFolderOf(_path);
    // Only what holds `_writing` touches the replacement, so neither the clearing of its way nor the sync needs the
    // guard.
    File::WriteReplacement(_path, text);
    {
        const std::scoped_lock lock(*_guard);
        File::PutReplacement(_path);
    }
    File::SyncFolderOf(_path);
}

void CacheFile::MoveTo(const CacheFile& target) const {
    // Both writers are kept out for the sync as well, so that no write of either file comes between.
    const BothLocked writing(*_writing, *target._writing);
    MoveUnsynced(target);
    File::SyncFolderOf(target._path);
}

void CacheFile::MoveUnsynced(const CacheFile& target) const {
    // The target's own operations are kept out too, whatever it is named after.
    const BothLocked guards(*_guard, *target._guard);
    target.ClearOwnWay();
    File::Move(_path, target._path);
}

void CacheFile::Delete() const {
    const std::scoped_lock lock(*_guard);
    ClearOwnWay();
    File::Delete(_path);
}

void CacheFile::Append(size_t count, const std::function<std::string(size_t)>& entry, size_t& written,
                       size_t besideLength) const {
    const std::scoped_lock lock(*_guard);
    written = 0;
    ClearOwnWay();
    CutTornTail(_path, _maxLength);
    MakeFolderOf(_path);
    FileStream stream(_path, FileMode::Append);
    for (size_t length = size_t(stream.Length()) + besideLength; written < count; ++written) {
        const std::string line = Encrypt(entry(written)) + '\n';
        if (line.size() > _maxLength - std::min(length, _maxLength)) ThrowPastBound(_path, _maxLength);
        stream.Write(AsBytes(line));
        length += line.size();
    }
}

size_t CacheFile::Length() const {
    std::error_code absent;
    const uintmax_t length = std::filesystem::file_size(_path, absent);
    return absent ? 0 : size_t(length);
}

std::string CacheFile::KeepFitting(std::string lines, size_t after) const {
    const size_t room = _maxLength - std::min(after, _maxLength);
    if (lines.size() <= room) return lines;
    const size_t lastBreak = lines.rfind('\n', room - 1);
    const size_t kept = room == 0 || lastBreak == std::string::npos ? 0 : lastBreak + 1;
    const auto left = std::count(lines.begin() + ptrdiff_t(kept), lines.end(), '\n');
    std::string message = fmt::format(
        "[ {} ] can hold no more than the {} bytes that a start reads, so it leaves out the last {} of the "
        "lines that were to join it, which are lost.",
        _path.string(), _maxLength, left);
    Scheduler::Post([message = std::move(message)] { Log::Error(message); });
    lines.resize(kept);
    return lines;
}

void CacheFile::Sync() const {
    std::optional<FileStream> stream;
    {
        const std::scoped_lock lock(*_guard);
        ClearOwnWay();
        if (!File::Exists(_path)) return;
        // The file that was looked at: the main thread may delete it or put another in its place as soon as the guard
        // is free, and what a rename puts there is synced already.
        stream.emplace(_path, FileMode::Read);
    }
    // Without the guard: a sync may take milliseconds, and the main thread meanwhile puts lines beside the list.
    stream->Sync();
    File::SyncFolderOf(_path);
}

std::string CacheFile::SetAside() const {
    const std::scoped_lock lock(*_guard);
    return File::SetAside(_path, _maxLength);
}

std::string CacheFile::KeepCopy(std::string_view stored) const {
    const std::scoped_lock lock(*_guard);
    return File::KeepCopy(_path, _maxLength, stored);
}

bool CacheFile::ClearWay() const {
    const std::scoped_lock writing(*_writing);
    const std::scoped_lock lock(*_guard);
    const bool isOwnCleared = ClearOwnWay();
    File::ClearReplacementsWay(_path);
    return isOwnCleared;
}

void CacheFile::DrainInto(std::vector<std::string>& entries, size_t besideLength) const {
    size_t written = 0;
    const ScopeExit dropWritten([&] { entries.erase(entries.begin(), entries.begin() + ptrdiff_t(written)); });
    Append(entries.size(), [&entries](size_t index) { return entries[index]; }, written, besideLength);
}

}  // namespace GameMeta
