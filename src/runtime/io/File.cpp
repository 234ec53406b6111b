#include "runtime/io/File.h"

#include <array>
#include <cerrno>
#include <cstdlib>
#include <mutex>
#include <utility>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include "runtime/core/Disposable.h"
#include "runtime/core/Exception.h"
#include "runtime/core/Log.h"
#include "runtime/core/Static.h"
#include "runtime/core/Text.h"
#include "runtime/io/Stream.h"
#include "runtime/tasks/Scheduler.h"

inline namespace Runtime {
namespace {

struct Interceptor {
    std::mutex mutex;
    std::function<void(FileOperation, const Path&)> function;
    File::StepRunner run;

    static Interceptor& Instance() {
        static auto* const instance = new Interceptor();
        return *instance;
    }

    void Set(decltype(function) value, File::StepRunner runner) {
        const std::scoped_lock lock(mutex);
        function = std::move(value);
        run = std::move(runner);
    }
};

/// Lets `ResetStatics` reach the interceptor, which worker threads read and so cannot be a `Static` itself.
struct InterceptorReset {
    ~InterceptorReset() { Interceptor::Instance().Set({}, {}); }
};

std::string Failure(FileOperation operation, const Path& path, std::string_view reason) {
    constexpr const char* VERBS[] = {"open",   "read",   "write",  "sync",  "truncate",
                                     "rename", "delete", "create", "delete"};
    return Text::Format("Could not {0} [ {1} ]: {2}", VERBS[static_cast<int>(operation)], path.string(), reason);
}

[[noreturn]] void Throw(FileOperation operation, const Path& path, std::error_code error) {
    throw IOException(Failure(operation, path, error.message()), error.value(), path.string());
}

std::string TooLarge(size_t maxLength) {
    return Text::Format("It holds more than the {0} bytes that such a file can hold", maxLength);
}

[[noreturn]] void ThrowTooLarge(const Path& path, size_t maxLength) {
    Detail::ThrowInvalidFile(FileOperation::Read, path, TooLarge(maxLength));
}

template <class Step>
void Perform(FileOperation operation, const Path& path, Step step) {
    std::error_code error;
    Detail::RunStep(Detail::BeforeFileOperation(operation, path), [&] { step(error); });
    if (error) Throw(operation, path, error);
}

/// Deletes what a failed replace left at its temporary name.
void DeleteLeftover(const Path& temporary) {
    Detail::RunStep(Detail::CurrentStepRunner(), [&temporary] { unlink(temporary.c_str()); });
}

Path ReplacementOf(const Path& path) {
    return Path(path).concat(File::REPLACEMENT_SUFFIX);
}

/// A file itself, never one that a link leads to.
bool IsOwnFile(const Path& path) {
    struct stat status{};
    return lstat(path.c_str(), &status) == 0 && S_ISREG(status.st_mode);
}

/// One of the copies of what was set aside from `path`, by age: the newest under its name plus ".bad", and the earlier
/// ones with a number after that.
Path DamagedPath(const Path& path, int age) {
    Path copy = path;
    copy += age == 0 ? std::string(File::DAMAGED_SUFFIX) : Text::Format("{0}.{1}", File::DAMAGED_SUFFIX, age);
    return copy;
}

/// Whether the newest copy holds `stored` already, as after a step that was cut short or that met the same damage.
bool IsNewestCopy(const Path& path, size_t maxLength, std::string_view stored) {
    try {
        const Path copy = DamagedPath(path, 0);
        return IsOwnFile(copy) && File::ReadAllText(copy, maxLength) == stored;
    } catch (const std::exception&) {
        return false;
    }
}

/// Makes the newest copy's place free: each copy moves one age on, and the oldest goes. Tells whether there was a
/// newest copy.
bool AgeCopies(const Path& path) {
    constexpr int OLDEST = File::KEPT_DAMAGED_COPIES - 1;
    for (int age = OLDEST; age > 0; --age) {
        const Path younger = DamagedPath(path, age - 1);
        if (!File::IsTaken(younger)) continue;
        const Path older = DamagedPath(path, age);
        // The oldest goes first, whatever it is: a move replaces neither a folder nor, with one, a file. Every other
        // place is free by now, as the copies move oldest first.
        if (age == OLDEST && File::IsTaken(older)) File::DeleteDirectory(older);
        File::Rename(younger, older);
    }
    return File::IsTaken(DamagedPath(path, 1));
}

/// Says where the newest copy is, and where the one that it pushed on went, for a message.
std::string DescribeCopies(const Path& path, bool isAged) {
    std::string kept = Text::Format("is kept as [ {0} ]", DamagedPath(path, 0).filename().string());
    if (isAged) {
        kept += Text::Format(", and the copy kept before it is now [ {0} ]", DamagedPath(path, 1).filename().string());
    }
    return kept;
}

/// What stands in the way of a step on `path` that the system refused: the nearest of `path` and the folders above it
/// that is there, where that is no folder, nor a link to one, as a file or a link that leads nowhere. None where the
/// nearest is a folder.
std::optional<Path> FirstInTheWay(const Path& path) {
    for (Path step = path; !step.empty(); step = step.parent_path()) {
        struct stat status{};
        if (lstat(step.c_str(), &status) != 0) continue;
        if (stat(step.c_str(), &status) == 0 && S_ISDIR(status.st_mode)) return std::nullopt;
        return step;
    }
    return std::nullopt;
}

/// Sets aside what stands at `path`, where `obstruction` names anything, and has the log name it.
bool SetAsideObstruction(const Path& path, const std::optional<std::string>& obstruction, size_t maxLength) {
    if (!obstruction) return false;
    std::string message = Text::Format("[ {0} ] is no file that the game can use, and {1}. {2}.", path.string(),
                                       File::SetAside(path, maxLength), *obstruction);
    // Any thread may get here, and only the main one logs.
    Scheduler::Post([message = std::move(message)] { Log::Error(message); });
    return true;
}

}  // namespace

File::StepRunner Detail::BeforeFileOperation(FileOperation operation, const Path& path) {
    Interceptor& interceptor = Interceptor::Instance();
    std::unique_lock lock(interceptor.mutex);
    const auto function = interceptor.function;
    auto run = interceptor.run;
    lock.unlock();
    if (function) function(operation, path);
    return run;
}

File::StepRunner Detail::CurrentStepRunner() {
    Interceptor& interceptor = Interceptor::Instance();
    const std::scoped_lock lock(interceptor.mutex);
    return interceptor.run;
}

void Detail::ThrowFileError(FileOperation operation, const Path& path, bool isReading) {
    const std::error_code error{errno, std::generic_category()};
    if (isReading && (error.value() == EACCES || error.value() == EPERM)) {
        throw ReadRefusedException(Failure(operation, path, error.message()), error.value(), path.string());
    }
    Throw(operation, path, error);
}

void Detail::ThrowInvalidFile(FileOperation operation, const Path& path, std::string_view reason) {
    throw InvalidFileException(Failure(operation, path, reason), 0, path.string());
}

namespace File {

WriteRefusal RefusalOf(const std::exception_ptr& failure) {
    using Cause = WriteRefusal::Cause;
    try {
        if (failure) std::rethrow_exception(failure);
    } catch (const InvalidFileException& error) {
        return {.cause = Cause::InTheWay, .where = error.FilePath()};
    } catch (const ReadRefusedException& error) {
        return {.cause = Cause::NotReadable, .where = error.FilePath()};
    } catch (const IOException& error) {
        const Path path = error.FilePath();
        switch (error.SystemError()) {
            case ENOSPC:
            case EDQUOT: return {.cause = Cause::NoSpace};
            case EACCES:
            case EPERM:
            case EROFS: return {.cause = Cause::NotPermitted, .where = path.parent_path()};
            case ENOTDIR: return {.cause = Cause::InTheWay, .where = FirstInTheWay(path).value_or(path)};
            case EISDIR: return {.cause = Cause::InTheWay, .where = path};
            // A folder made where a link that leads nowhere stands, or a file opened through it.
            case EEXIST:
            case ENOENT:
            case ELOOP:
                if (const std::optional<Path> inTheWay = FirstInTheWay(path)) {
                    return {.cause = Cause::InTheWay, .where = *inTheWay};
                }
                break;
            default: break;
        }
    } catch (...) {
        // Nothing that the system said.
    }
    return {};
}

bool Exists(const Path& path) {
    std::error_code ignored;
    return std::filesystem::is_regular_file(path, ignored);
}

bool DirectoryExists(const Path& path) {
    std::error_code ignored;
    return std::filesystem::is_directory(path, ignored);
}

bool IsTaken(const Path& path) {
    std::error_code ignored;
    return std::filesystem::symlink_status(path, ignored).type() != std::filesystem::file_type::not_found;
}

std::optional<std::string> Obstruction(const Path& path, size_t maxLength) {
    struct stat status{};
    if (lstat(path.c_str(), &status) != 0) return std::nullopt;
    if (stat(path.c_str(), &status) != 0) {
        if (errno == ENOENT || errno == ELOOP) return Detail::LINK_TO_NOTHING;
        return std::nullopt;
    }
    if (!S_ISREG(status.st_mode)) return Detail::KindOf(status.st_mode);
    if (std::cmp_greater(status.st_size, maxLength)) return TooLarge(maxLength);
    return std::nullopt;
}

std::optional<std::string> ReplacementObstruction(const Path& path) {
    struct stat status{};
    if (lstat(path.c_str(), &status) == 0 && S_ISLNK(status.st_mode)) return Detail::LINK_IN_PLACE_OF_OWN_FILE;
    return Obstruction(path, SIZE_MAX);
}

std::string SetAside(const Path& path, size_t maxLength) {
    std::optional<std::string> stored;
    try {
        if (IsOwnFile(path)) stored = ReadAllText(path, maxLength);
    } catch (const std::exception&) {
        // Then it is no copy of the newest one, and goes before it all the same.
    }
    const bool isAged = !(stored && IsNewestCopy(path, maxLength, *stored)) && AgeCopies(path);
    Rename(path, DamagedPath(path, 0));
    return DescribeCopies(path, isAged);
}

std::string KeepCopy(const Path& path, size_t maxLength, std::string_view stored) {
    if (IsNewestCopy(path, maxLength, stored)) return DescribeCopies(path, false);
    const bool isAged = AgeCopies(path);
    ReplaceAtomically(DamagedPath(path, 0), stored);
    return DescribeCopies(path, isAged);
}

bool ClearWay(const Path& path, size_t maxLength) {
    return SetAsideObstruction(path, Obstruction(path, maxLength), maxLength);
}

bool ClearReplacementsWay(const Path& path) {
    const Path replacement = ReplacementOf(path);
    return SetAsideObstruction(replacement, ReplacementObstruction(replacement), SIZE_MAX);
}

Bytes ReadAllBytes(const Path& path) {
    return FileStream(path, FileMode::Read).ReadToEnd();
}

Bytes ReadAllBytes(const Path& path, size_t maxLength) {
    FileStream stream(path, FileMode::Read);
    // The length spares reading a huge file to refuse it; the count of what is read holds for a file that grows.
    if (std::cmp_greater(stream.Length(), maxLength)) ThrowTooLarge(path, maxLength);
    Bytes bytes;
    std::array<uint8_t, 65536> chunk;
    while (const size_t count = stream.Read(chunk)) {
        if (count > maxLength - bytes.size()) ThrowTooLarge(path, maxLength);
        bytes.insert(bytes.end(), chunk.data(), chunk.data() + count);
    }
    return bytes;
}

std::string ReadAllText(const Path& path) {
    return std::string(Text::WithoutByteOrderMark(AsText(ReadAllBytes(path))));
}

std::string ReadAllText(const Path& path, size_t maxLength) {
    return std::string(Text::WithoutByteOrderMark(AsText(ReadAllBytes(path, maxLength))));
}

void WriteAllText(const Path& path, std::string_view text) {
    FileStream(path, FileMode::Create).Write(AsBytes(text));
}

void ReplaceAtomically(const Path& path, std::string_view text) {
    WriteReplacement(path, text);
    PutReplacement(path);
    SyncFolderOf(path);
}

void WriteReplacement(const Path& path, std::string_view text) {
    ClearReplacementsWay(path);
    const Path temporary = ReplacementOf(path);
    FileStream stream(temporary, FileMode::CreateOwn);
    // Only once it is ours: whatever stood there before is left as it was, to be named.
    ScopeExit cleanUp([&temporary] { DeleteLeftover(temporary); });
    stream.Write(AsBytes(text));
    stream.Sync();
    stream.Close();
    cleanUp.Dismiss();
}

void PutReplacement(const Path& path) {
    const Path temporary = ReplacementOf(path);
    ScopeExit cleanUp([&temporary] { DeleteLeftover(temporary); });
    Move(temporary, path);
    cleanUp.Dismiss();
}

void AppendAllText(const Path& path, std::string_view text) {
    FileStream(path, FileMode::Append).Write(AsBytes(text));
}

void Sync(const Path& path) {
    FileStream(path, FileMode::Read).Sync();
    SyncFolderOf(path);
}

// A rename survives a power cut only once its folder is on the disk.
void SyncFolderOf(const Path& path) {
    const int directory = open(path.has_parent_path() ? path.parent_path().c_str() : ".", O_DIRECTORY | O_CLOEXEC);
    if (directory < 0) return;
    fsync(directory);
    close(directory);
}

void Truncate(const Path& path, int64_t length) {
    Perform(FileOperation::Truncate, path, [&](auto& error) { std::filesystem::resize_file(path, length, error); });
}

void Rename(const Path& from, const Path& to) {
    Move(from, to);
    SyncFolderOf(to);
}

void Move(const Path& from, const Path& to) {
    std::error_code error;
    Detail::RunStep(Detail::BeforeFileOperation(FileOperation::Rename, from),
                    [&] { std::filesystem::rename(from, to, error); });
    if (error) {
        // The file that was to move is likely sound, and to name it would send whoever acts on the message after it.
        std::error_code ignored;
        if (std::filesystem::symlink_status(to, ignored).type() == std::filesystem::file_type::directory) {
            throw InvalidFileException(Text::Format("Could not rename a file to [ {0} ]: Is a directory", to.string()),
                                       EISDIR, to.string());
        }
        Throw(FileOperation::Rename, from, error);
    }
}

void Delete(const Path& path) {
    Perform(FileOperation::Delete, path, [&](auto& error) { std::filesystem::remove(path, error); });
}

void CreateDirectory(const Path& path) {
    Perform(FileOperation::CreateDirectory, path,
            [&](auto& error) { std::filesystem::create_directories(path, error); });
}

void DeleteDirectory(const Path& path) {
    Perform(FileOperation::DeleteDirectory, path, [&](auto& error) { std::filesystem::remove_all(path, error); });
}

void SetInterceptor(std::function<void(FileOperation, const Path&)> interceptor) {
    SetInterceptor(std::move(interceptor), {});
}

void SetInterceptor(std::function<void(FileOperation, const Path&)> interceptor, StepRunner run) {
    std::ignore = Static<InterceptorReset>();
    Interceptor::Instance().Set(std::move(interceptor), std::move(run));
}

}  // namespace File

std::optional<FileLock> FileLock::TryAcquire(const Path& path) {
    FileLock lock(open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600));
    if (lock._descriptor >= 0 && flock(lock._descriptor, LOCK_EX | LOCK_NB) == 0) return lock;
    if (errno == EWOULDBLOCK) return std::nullopt;
    Detail::ThrowFileError(FileOperation::Open, path);
}

FileLock::FileLock(FileLock&& other) noexcept : _descriptor(std::exchange(other._descriptor, -1)) {}

FileLock& FileLock::operator=(FileLock&& other) noexcept {
    std::swap(_descriptor, other._descriptor);
    return *this;
}

FileLock::~FileLock() {
    if (_descriptor >= 0) close(_descriptor);
}

std::optional<std::string> GetEnvironmentVariable(const std::string& name) {
    if (const char* value = std::getenv(name.c_str())) return value;
    return std::nullopt;
}

}  // namespace Runtime
