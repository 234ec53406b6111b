#pragma once

#include <cstdint>
#include <exception>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

#include "runtime/core/Bytes.h"

inline namespace Runtime {

using Path = std::filesystem::path;

/// The steps of which all file access is made.
enum class FileOperation { Open, Read, Write, Sync, Truncate, Rename, Delete, CreateDirectory, DeleteDirectory };

/// Why the disk refused a write, or the read of a save, as far as whoever uses the device can set it right.
struct WriteRefusal {
    enum class Cause {
        /// The disk failed, or said nothing that tells more: it may pass.
        Unknown,
        /// No space is left, or none of the user's share of it.
        NoSpace,
        /// The folder may not be written: it is read-only, or the program lacks the permission.
        NotPermitted,
        /// A file may not be read: the program lacks the permission.
        NotReadable,
        /// Something stands where a folder or a file must be.
        InTheWay,
    };

    Cause cause = Cause::Unknown;
    /// The folder that may not be written, the file that may not be read, or what stands in the way; empty for the
    /// other causes.
    Path where;

    bool operator==(const WriteRefusal&) const = default;
};

/// Whole-file operations. Every failure is an `IOException` that names the path. Any thread may use them.
namespace File {

/// Tells a failure apart by the system's own number for it, never by its message, and looks at the disk for what stands
/// in the way where that may be the cause: a file, or a link that leads nowhere, where a folder of the path must be.
/// Any failure that is no `IOException` has an unknown cause.
[[nodiscard]] WriteRefusal RefusalOf(const std::exception_ptr& failure);

[[nodiscard]] bool Exists(const Path& path);
[[nodiscard]] bool DirectoryExists(const Path& path);
/// Whether anything at all is there: a file, a folder, or a link, also one that leads nowhere.
[[nodiscard]] bool IsTaken(const Path& path);
/// What stands at `path` that no read or write of a file of at most `maxLength` bytes can take: anything but a file or
/// a link to one (a folder, a pipe, a device, a link that leads nowhere), or a file larger than that. None where the
/// path is free, holds such a file, or cannot be looked at, as when the disk fails: that may pass.
[[nodiscard]] std::optional<std::string> Obstruction(const Path& path, size_t maxLength);
/// The same for the replacement through which `ReplaceAtomically` writes, which must be a file of its own: a link there
/// is in the way too, as the replace would write where it leads and then put the link in the file's place.
[[nodiscard]] std::optional<std::string> ReplacementObstruction(const Path& path);

/// What cannot be used is set aside beside its path, as the newest copy: the path's name followed by this. The copy
/// that was the newest goes on to the name followed by ".1", and so on; the oldest of the kept ones goes.
inline constexpr const char* DAMAGED_SUFFIX = ".bad";
inline constexpr int KEPT_DAMAGED_COPIES = 5;
/// Moves whatever is at `path`, a link itself and never where it leads, to the newest copy's place. A file that the
/// newest copy holds already, as after a step that was cut short, does not age the copies; `maxLength` bounds what is
/// read to tell. A kill between the moves leaves a gap and loses nothing. Says where it went, and where the copy that
/// was the newest went, for a message.
[[nodiscard]] std::string SetAside(const Path& path, size_t maxLength);
/// Keeps `stored` as the newest copy, written whole, unless that holds it already. Says where, as `SetAside` does.
[[nodiscard]] std::string KeepCopy(const Path& path, size_t maxLength, std::string_view stored);
/// Sets aside what `Obstruction` names at `path`, with an error that names it and where it went, which reaches the log
/// through `Scheduler::Post`. Tells whether anything was in the way. Any thread may call it.
bool ClearWay(const Path& path, size_t maxLength);
/// The same for what `ReplacementObstruction` names in the way of the replacement of the file at `path`.
bool ClearReplacementsWay(const Path& path);

/// Reading, like any open, takes only a regular file or a link to one; anything else there throws an
/// `InvalidFileException` at once, and no open creates a file where a link leads. So does a file of more than
/// `maxLength` bytes, read no further than that.
[[nodiscard]] Bytes ReadAllBytes(const Path& path);
[[nodiscard]] Bytes ReadAllBytes(const Path& path, size_t maxLength);
/// Drops a byte-order mark.
[[nodiscard]] std::string ReadAllText(const Path& path);
[[nodiscard]] std::string ReadAllText(const Path& path, size_t maxLength);

/// Writes in place, so a crash can leave half a file.
void WriteAllText(const Path& path, std::string_view text);
/// The name of the file beside `path` through which `ReplaceAtomically` writes, after the path's own.
inline constexpr const char* REPLACEMENT_SUFFIX = ".tmp";
/// Writes beside the file, syncs and renames: a crash leaves the old content or the new. Whatever stands in the
/// replacement's place that no file of its own can be is set aside first, as `ClearReplacementsWay` does, so that it
/// never stops the write.
void ReplaceAtomically(const Path& path, std::string_view text);
/// `ReplaceAtomically` in its two halves, for a caller that keeps others off the file only while it changes and not
/// while the disk syncs: clears the replacement's way, writes and syncs it, and `PutReplacement` then renames it over
/// the file, and deletes it where that fails. A failure deletes the replacement once it has opened it.
void WriteReplacement(const Path& path, std::string_view text);
/// Leaves the folder unsynced, as `Move` does: `SyncFolderOf` makes the new name last.
void PutReplacement(const Path& path);
/// Creates the file if it is absent.
void AppendAllText(const Path& path, std::string_view text);
/// Returns once what was written to the file, and its entry in its folder, would survive a power cut.
void Sync(const Path& path);
/// Returns once the entries of the folder that holds `path` would survive a power cut, where the file system can
/// promise that.
void SyncFolderOf(const Path& path);
void Truncate(const Path& path, int64_t length);

/// Replaces `to` if it exists. A folder there fails it with an `InvalidFileException` that names `to` alone.
void Rename(const Path& from, const Path& to);
/// `Rename` without syncing the folder: no kill can split it, and a power cut may undo it until the folder is synced,
/// by `SyncFolderOf` or by any later rename in that folder, whose sync writes out the folder's earlier changes too.
void Move(const Path& from, const Path& to);
/// An absent file is no error.
void Delete(const Path& path);
/// Creates the missing parents too.
void CreateDirectory(const Path& path);
/// Deletes all that is in it too; a file or a link there goes as `Delete` would take it. An absent one is no error.
void DeleteDirectory(const Path& path);

/// Called before every step, on the thread that takes it, so that a test can count steps or throw in place of one.
/// An empty function removes it.
void SetInterceptor(std::function<void(FileOperation, const Path&)> interceptor);
/// How a step runs once its interceptor has let it begin: `run` is handed the step's own system calls, and must call
/// them once on that thread. The deletion of what a failed replace left runs through it too, though no interceptor
/// hears of it. A test that runs every step under a lock of its own can so look at the files while none is under way.
using StepRunner = std::function<void(const std::function<void()>& step)>;
/// Installs both at once, so that every step that `interceptor` heard of runs through `run`.
void SetInterceptor(std::function<void(FileOperation, const Path&)> interceptor, StepRunner run);

}  // namespace File

namespace Detail {

/// Calls the interceptor, and returns what the step is then to run through.
[[nodiscard]] File::StepRunner BeforeFileOperation(FileOperation operation, const Path& path);
/// What a clean-up that no interceptor hears of runs through.
[[nodiscard]] File::StepRunner CurrentStepRunner();
/// Runs a step's system calls through `run`, or directly where there is none, and returns what they return.
template <class Step>
auto RunStep(const File::StepRunner& run, Step step) {
    using Result = std::invoke_result_t<Step&>;
    if (!run) return step();
    if constexpr (std::is_void_v<Result>) {
        run(step);
    } else {
        std::optional<Result> result;
        run([&] { result.emplace(step()); });
        return *std::move(result);
    }
}
/// Throws the failure that `errno` describes; for a step that only reads, `isReading`, a `ReadRefusedException` where
/// the permission is lacking.
[[noreturn]] void ThrowFileError(FileOperation operation, const Path& path, bool isReading = false);
/// Throws an `InvalidFileException` that gives the reason.
[[noreturn]] void ThrowInvalidFile(FileOperation operation, const Path& path, std::string_view reason);

inline constexpr const char* LINK_TO_NOTHING = "Is a link that leads nowhere";
inline constexpr const char* LINK_IN_PLACE_OF_OWN_FILE = "Is a link, where a file of its own must be written";
/// What a file's mode says it is, where it is no regular file.
[[nodiscard]] const char* KindOf(unsigned mode);

}  // namespace Detail

/// Keeps other processes off whatever the lock file stands for. The system frees it when the process dies.
class FileLock {
public:
    /// None when somebody else holds it.
    [[nodiscard]] static std::optional<FileLock> TryAcquire(const Path& path);

    FileLock(FileLock&& other) noexcept;
    FileLock& operator=(FileLock&& other) noexcept;
    ~FileLock();

private:
    explicit FileLock(int descriptor) : _descriptor(descriptor) {}

    int _descriptor = -1;
};

[[nodiscard]] std::optional<std::string> GetEnvironmentVariable(const std::string& name);

}  // namespace Runtime
