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
#include "runtime/core/Static.h"
#include "runtime/core/Text.h"
#include "runtime/io/Stream.h"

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
    throw IOException(Failure(operation, path, error.message()));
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

void Detail::ThrowFileError(FileOperation operation, const Path& path) {
    Throw(operation, path, {errno, std::generic_category()});
}

void Detail::ThrowInvalidFile(FileOperation operation, const Path& path, std::string_view reason) {
    throw InvalidFileException(Failure(operation, path, reason));
}

namespace File {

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
    const Path temporary = Path(path).concat(REPLACEMENT_SUFFIX);
    FileStream stream(temporary, FileMode::CreateOwn);
    // Only once it is ours: whatever stood there before is left as it was, to be named.
    ScopeExit cleanUp([&temporary] { DeleteLeftover(temporary); });
    stream.Write(AsBytes(text));
    stream.Sync();
    stream.Close();
    cleanUp.Dismiss();
}

void PutReplacement(const Path& path) {
    const Path temporary = Path(path).concat(REPLACEMENT_SUFFIX);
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
            throw InvalidFileException(Text::Format("Could not rename a file to [ {0} ]: Is a directory", to.string()));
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
