#include "game/meta/cache/CacheFile.h"

#include "corvantis/encryption/AesEncryptionExt.h"
#include "runtime/core/Disposable.h"
#include "runtime/io/Stream.h"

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

}  // namespace

CacheFile CacheFile::Beside(std::string_view suffix) const {
    CacheFile other = *this;
    other._path += suffix;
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
    // Whatever else stands there, a folder or a broken link, may hide the player's progress: reading it fails.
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

void CacheFile::WriteStored(std::string_view text) const {
    const std::scoped_lock lock(*_guard);
    File::ReplaceAtomically(_path, text);
}

void CacheFile::MoveTo(const CacheFile& target) const {
    const std::scoped_lock lock(*_guard);
    File::Rename(_path, target._path);
}

void CacheFile::Delete() const {
    const std::scoped_lock lock(*_guard);
    File::Delete(_path);
}

void CacheFile::Append(size_t count, const std::function<std::string(size_t)>& entry, size_t& written) const {
    const std::scoped_lock lock(*_guard);
    written = 0;
    CutTornTail(_path, _maxLength);
    FileStream stream(_path, FileMode::Append);
    for (; written < count; ++written) stream.Write(AsBytes(Encrypt(entry(written)) + '\n'));
}

void CacheFile::DrainInto(std::vector<std::string>& entries) const {
    size_t written = 0;
    const ScopeExit dropWritten([&] { entries.erase(entries.begin(), entries.begin() + ptrdiff_t(written)); });
    Append(entries.size(), [&entries](size_t index) { return entries[index]; }, written);
}

}  // namespace GameMeta
