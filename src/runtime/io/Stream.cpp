#include "runtime/io/Stream.h"

#include <algorithm>
#include <array>
#include <cerrno>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "runtime/core/Convert.h"
#include "runtime/core/Disposable.h"
#include "runtime/core/Exception.h"

inline namespace Runtime {
namespace {

/// Makes a system call until no signal interrupts it, and throws when it fails; `isReading` for one that only reads.
template <class Call>
auto Checked(FileOperation operation, const Path& path, Call call, bool isReading = false) {
    while (true) {
        const auto result = call();
        if (result >= 0) return result;
        if (errno != EINTR) Detail::ThrowFileError(operation, path, isReading);
    }
}

template <class Call>
auto Perform(FileOperation operation, const Path& path, Call call, bool isReading = false) {
    return Detail::RunStep(Detail::BeforeFileOperation(operation, path),
                           [&] { return Checked(operation, path, call, isReading); });
}

int OpenFlags(FileMode mode) {
    switch (mode) {
        case FileMode::Read: return O_RDONLY;
        case FileMode::Create: return O_RDWR | O_CREAT | O_TRUNC;
        case FileMode::CreateOwn: return O_RDWR | O_CREAT | O_TRUNC | O_NOFOLLOW;
        case FileMode::Append: return O_WRONLY | O_CREAT | O_APPEND;
        case FileMode::ReadWrite: return O_RDWR | O_CREAT;
    }
    throw ArgumentException("Unknown file mode.", "mode");
}

/// Opens a file, or a link to one; never creates a file where a link leads, which would put it wherever that is.
int OpenFileOrLinkToOne(const Path& path, int flags) {
    int descriptor = open(path.c_str(), flags | O_NOFOLLOW, 0666);
    if (descriptor < 0 && errno == ELOOP && (flags & O_NOFOLLOW) != 0) {
        Detail::ThrowInvalidFile(FileOperation::Open, path, Detail::LINK_IN_PLACE_OF_OWN_FILE);
    }
    if (descriptor < 0 && errno == ELOOP) {
        descriptor = open(path.c_str(), flags & ~O_CREAT, 0666);
        if (descriptor < 0 && (errno == ENOENT || errno == ELOOP)) {
            Detail::ThrowInvalidFile(FileOperation::Open, path, Detail::LINK_TO_NOTHING);
        }
    }
    // A folder, which only a read can open, is told apart as the other things that are no file are.
    if (descriptor < 0 && errno == EISDIR) Detail::ThrowInvalidFile(FileOperation::Open, path, Detail::KindOf(S_IFDIR));
    return descriptor;
}

}  // namespace

const char* Detail::KindOf(unsigned mode) {
    if (S_ISDIR(mode)) return "Is a directory";
    if (S_ISFIFO(mode)) return "Is a named pipe, not a file";
    if (S_ISCHR(mode)) return "Is a character device, not a file";
    if (S_ISBLK(mode)) return "Is a block device, not a file";
    if (S_ISSOCK(mode)) return "Is a socket, not a file";
    return "Is not a regular file";
}

Bytes Stream::ReadToEnd() {
    Bytes bytes;
    std::array<uint8_t, 65536> chunk;
    while (const size_t count = Read(chunk)) bytes.insert(bytes.end(), chunk.data(), chunk.data() + count);
    return bytes;
}

size_t MemoryStream::Read(std::span<uint8_t> buffer) {
    CheckOpen();
    if (_position >= _bytes.size()) return 0;
    const size_t count = std::min(buffer.size(), _bytes.size() - _position);
    std::copy_n(_bytes.data() + _position, count, buffer.data());
    _position += count;
    return count;
}

void MemoryStream::Write(ByteView bytes) {
    CheckOpen();
    _bytes.resize(std::max(_bytes.size(), _position + bytes.size()));
    std::ranges::copy(bytes, _bytes.data() + _position);
    _position += bytes.size();
}

int64_t MemoryStream::Length() const {
    CheckOpen();
    return std::ssize(_bytes);
}

int64_t MemoryStream::Position() const {
    CheckOpen();
    return static_cast<int64_t>(_position);
}

void MemoryStream::SetPosition(int64_t position) {
    CheckOpen();
    _position = Narrow<size_t>(position);
}

void MemoryStream::CheckOpen() const {
    if (_isClosed) throw ObjectDisposedException("MemoryStream");
}

FileStream::FileStream(Path path, FileMode mode) : _path(std::move(path)) {
    // Opening a pipe would wait for its other end, and a device's bytes may never end. The open does not wait, and
    // what it opened is looked at, not what the path named a moment before, which may since have been replaced.
    struct stat status{};
    const auto open = [&] {
        const int descriptor = OpenFileOrLinkToOne(_path, OpenFlags(mode) | O_CLOEXEC | O_NONBLOCK);
        if (descriptor < 0 && errno == ENXIO) {
            // A pipe that nobody reads turns away a writer that does not wait: that says less than what it is.
            if (stat(_path.c_str(), &status) == 0 && !S_ISREG(status.st_mode)) {
                Detail::ThrowInvalidFile(FileOperation::Open, _path, Detail::KindOf(status.st_mode));
            }
            errno = ENXIO;
        }
        return descriptor;
    };
    _descriptor = Perform(FileOperation::Open, _path, open, mode == FileMode::Read);
    ScopeExit closeOnFailure([this] { Close(); });
    Checked(FileOperation::Open, _path, [&] { return fstat(_descriptor, &status); });
    if (!S_ISREG(status.st_mode)) Detail::ThrowInvalidFile(FileOperation::Open, _path, Detail::KindOf(status.st_mode));
    const int flags = Checked(FileOperation::Open, _path, [&] { return fcntl(_descriptor, F_GETFL); });
    Checked(FileOperation::Open, _path, [&] { return fcntl(_descriptor, F_SETFL, flags & ~O_NONBLOCK); });
    closeOnFailure.Dismiss();
}

size_t FileStream::Read(std::span<uint8_t> buffer) {
    return Perform(FileOperation::Read, _path, [&] { return read(Descriptor(), buffer.data(), buffer.size()); }, true);
}

void FileStream::Write(ByteView bytes) {
    while (!bytes.empty()) {
        bytes = bytes.subspan(
            Perform(FileOperation::Write, _path, [&] { return write(Descriptor(), bytes.data(), bytes.size()); }));
    }
}

int64_t FileStream::Length() const {
    struct stat status{};
    Checked(FileOperation::Read, _path, [&] { return fstat(Descriptor(), &status); });
    return status.st_size;
}

int64_t FileStream::Position() const {
    return Checked(FileOperation::Read, _path, [&] { return lseek(Descriptor(), 0, SEEK_CUR); });
}

void FileStream::SetPosition(int64_t position) {
    Checked(FileOperation::Read, _path, [&] { return lseek(Descriptor(), position, SEEK_SET); });
}

void FileStream::Close() {
    if (_descriptor >= 0) close(std::exchange(_descriptor, -1));
}

void FileStream::Sync() {
    Perform(FileOperation::Sync, _path, [&] { return fsync(Descriptor()); });
}

int FileStream::Descriptor() const {
    if (_descriptor < 0) throw ObjectDisposedException("FileStream");
    return _descriptor;
}

}  // namespace Runtime
