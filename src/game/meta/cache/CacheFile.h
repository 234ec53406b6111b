#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/crypto/Aes.h"
#include "runtime/io/File.h"

namespace GameMeta {

/// One file of the cache, with the cipher of its entries. Every call blocks, and throws when it fails.
/// A copy may go to a worker thread: copies share a guard, so that one operation runs at a time.
class CacheFile {
public:
    /// A stored text of more than `maxLength` bytes is no such file, and reading it throws.
    CacheFile(Path path, size_t maxLength) : _path(std::move(path)), _maxLength(maxLength) {}

    [[nodiscard]] const Path& GetPath() const { return _path; }
    /// The file whose name is this one's followed by `suffix`, with the same bound, cipher and guard.
    [[nodiscard]] CacheFile Beside(std::string_view suffix) const;

    void SetCipher(std::optional<Aes> cipher) { _cipher = std::move(cipher); }
    /// Without a cipher both leave the text as it is. An empty text always stands for itself when read.
    [[nodiscard]] std::string Encrypt(std::string text) const;
    [[nodiscard]] std::string Decrypt(std::string text) const;

    [[nodiscard]] bool Exists() const { return File::Exists(_path); }
    /// The text as it is stored; none when nothing is there. Anything but a file there, or a link to one, throws
    /// without waiting, and so does a file larger than the bound.
    [[nodiscard]] std::optional<std::string> ReadStored() const;
    [[nodiscard]] std::optional<std::string> Read() const;
    /// The stored text without a last line that a crash cut short; empty for an absent file.
    [[nodiscard]] std::string ReadWholeLines() const;

    /// A crash leaves the old content or the new.
    void WriteStored(std::string_view text) const;
    void Write(std::string text) const { WriteStored(Encrypt(std::move(text))); }
    void Clear() const { WriteStored(""); }
    /// Replaces `target`.
    void MoveTo(const CacheFile& target) const;
    /// An absent file is no error.
    void Delete() const;

    /// Appends `entry(0)` to `entry(count - 1)`, a line each, after cutting off a torn last line. An entry is asked for
    /// only once the one before it is written, and `written` counts along, so a caller knows where a failure struck.
    void Append(size_t count, const std::function<std::string(size_t)>& entry, size_t& written) const;
    /// Moves the entries into the file, a line each. After a failure `entries` holds just those that are not in it.
    void DrainInto(std::vector<std::string>& entries) const;

private:
    Path _path;
    size_t _maxLength;
    std::optional<Aes> _cipher;
    std::shared_ptr<std::mutex> _guard = std::make_shared<std::mutex>();
};

}  // namespace GameMeta
