#pragma once

#include <cstdint>
#include <span>

#include "runtime/core/Bytes.h"
#include "runtime/io/File.h"

inline namespace Runtime {

/// Bytes with a position. After `Close`, every other call throws `ObjectDisposedException`.
class Stream {
public:
    virtual ~Stream() = default;

    /// How many bytes it put into `buffer`; 0 at the end.
    virtual size_t Read(std::span<uint8_t> buffer) = 0;
    virtual void Write(ByteView bytes) = 0;

    [[nodiscard]] virtual int64_t Length() const = 0;
    [[nodiscard]] virtual int64_t Position() const = 0;
    virtual void SetPosition(int64_t position) = 0;

    virtual void Close() = 0;

    [[nodiscard]] Bytes ReadToEnd();
};

class MemoryStream final : public Stream {
public:
    MemoryStream() = default;
    explicit MemoryStream(ByteView bytes) : _bytes(bytes.begin(), bytes.end()) {}

    size_t Read(std::span<uint8_t> buffer) override;
    void Write(ByteView bytes) override;

    [[nodiscard]] int64_t Length() const override;
    [[nodiscard]] int64_t Position() const override;
    void SetPosition(int64_t position) override;

    void Close() override { _isClosed = true; }

    /// All of its bytes, also after `Close`.
    [[nodiscard]] const Bytes& Contents() const { return _bytes; }

private:
    void CheckOpen() const;

    Bytes _bytes;
    size_t _position = 0;
    bool _isClosed = false;
};

enum class FileMode {
    Read,
    /// Empties or creates the file.
    Create,
    /// As `Create`, but never through a link: what it writes stays where it was meant to, and a link there is an
    /// `InvalidFileException`.
    CreateOwn,
    /// Creates the file if it is absent; every write goes to its end.
    Append,
    /// Creates the file if it is absent, and keeps its content.
    ReadWrite,
};

/// An open file, unbuffered: what `Write` has accepted survives the death of the process. It opens only a regular file
/// or a link to one, without waiting: anything else there, such as a pipe or a device, is an `InvalidFileException`.
class FileStream final : public Stream {
public:
    FileStream(Path path, FileMode mode);
    FileStream(const FileStream&) = delete;
    FileStream& operator=(const FileStream&) = delete;
    ~FileStream() override { Close(); }

    size_t Read(std::span<uint8_t> buffer) override;
    void Write(ByteView bytes) override;

    [[nodiscard]] int64_t Length() const override;
    [[nodiscard]] int64_t Position() const override;
    void SetPosition(int64_t position) override;

    void Close() override;

    /// Returns once what was written would also survive a power cut.
    void Sync();

private:
    [[nodiscard]] int Descriptor() const;

    Path _path;
    int _descriptor = -1;
};

}  // namespace Runtime
