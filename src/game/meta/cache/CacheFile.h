#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/core/Event.h"
#include "runtime/crypto/Aes.h"
#include "runtime/io/File.h"

namespace GameMeta {

/// One file of the cache, with the cipher of its entries. Every call blocks, and throws when it fails.
/// A copy may go to a worker thread: all that stand for one path share a guard, so that one operation on that file runs
/// at a time. No operation holds the guard while the disk syncs, and it is the file's own, so an append or a read waits
/// at most for another's change of that same file, never for a sync nor for a change of another.
///
/// Whatever stands in a file's place that no read or write can take (a folder, a pipe, a device, a link that leads
/// nowhere, a file over the bound) is set aside before an operation, with an error in the log, as a damaged file is:
/// so it costs no progress, since none could be read from it, and it keeps none of the saves from being written. So
/// does any such thing in the way of the file's replacement, or of a move to it. A fault of the disk, which may pass,
/// fails the operation instead and leaves all as it was. The error reaches the log in the main thread's next update.
/// A write that finds the file's folder gone makes it again first.
class CacheFile {
public:
    /// A file written whole beside the one whose place it takes at the last rename of a step: the model that a commit
    /// stages, with the tag, the carried lines and the folded length that go with it, and a waiting list's longer list.
    static constexpr const char* STAGED_SUFFIX = ".new";

    /// Raised on the main thread once a write found the folder of the saves gone and made it again: the saves hold none
    /// of the progress that the game has not written since.
    [[nodiscard]] static Event<>& FolderMadeAgain();

    /// A stored text of more than `maxLength` bytes is no such file, and reading it throws. So no write makes one: it
    /// throws before it writes what would pass the bound.
    CacheFile(Path path, size_t maxLength);

    [[nodiscard]] const Path& GetPath() const { return _path; }
    [[nodiscard]] size_t MaxLength() const { return _maxLength; }
    /// The file whose name is this one's followed by `suffix`, with the same bound and cipher.
    [[nodiscard]] CacheFile Beside(std::string_view suffix) const;

    void SetCipher(std::optional<Aes> cipher) { _cipher = std::move(cipher); }
    [[nodiscard]] bool IsEncrypted() const { return _cipher.has_value(); }
    /// Without a cipher both leave the text as it is. An empty text always stands for itself when read.
    [[nodiscard]] std::string Encrypt(std::string text) const;
    [[nodiscard]] std::string Decrypt(std::string text) const;

    [[nodiscard]] bool Exists() const { return File::Exists(_path); }
    /// The text as it is stored; none when nothing is there, or nothing that could be read.
    [[nodiscard]] std::optional<std::string> ReadStored() const;
    [[nodiscard]] std::optional<std::string> Read() const;
    /// The stored text without a last line that a crash cut short; empty for an absent file.
    [[nodiscard]] std::string ReadWholeLines() const;

    /// A crash leaves the old content or the new.
    void WriteStored(std::string_view text) const;
    void Write(std::string text) const { WriteStored(Encrypt(std::move(text))); }
    void Clear() const { WriteStored(""); }
    /// Replaces `target`, under its guard as well as this file's.
    void MoveTo(const CacheFile& target) const;
    /// The same, leaving the folder unsynced: no kill can split it, and a power cut may undo it until a later rename
    /// in the folder syncs it. For the main thread, which must never wait for the disk.
    void MoveUnsynced(const CacheFile& target) const;
    /// An absent file is no error.
    void Delete() const;

    /// Appends `entry(0)` to `entry(count - 1)`, a line each, after cutting off a torn last line. An entry is asked for
    /// only once the one before it is written, and `written` counts along, so a caller knows where a failure struck.
    /// `besideLength` bytes that a start joins to the file count against its bound too.
    void Append(size_t count, const std::function<std::string(size_t)>& entry, size_t& written,
                size_t besideLength = 0) const;
    /// Moves the entries into the file, a line each. After a failure `entries` holds just those that are not in it.
    void DrainInto(std::vector<std::string>& entries, size_t besideLength = 0) const;
    /// The bytes stored; 0 for an absent file.
    [[nodiscard]] size_t Length() const;
    /// The first whole lines of `lines` that the file can hold after `after` bytes, for a step that joins lines kept
    /// apart, each within the bound; an error in the log names those that it leaves out.
    [[nodiscard]] std::string KeepFitting(std::string lines, size_t after = 0) const;
    /// Makes what was appended survive a power cut, and the file's entry in its folder; an absent file is no error. An
    /// append is not synced, so a step that relies on its lines calls this first: until then a power cut may keep the
    /// step, which is synced, and lose them.
    void Sync() const;
    /// Writes `stored` as it is after the first `length` bytes, where the file ends if it is shorter, cutting off what
    /// lay beyond them, and syncs: done again, it leaves the file as it did. Creates an absent file.
    void WriteStoredAfter(size_t length, std::string_view stored) const;

    /// Moves the file, whatever it is, to the newest copy's place. A kill in between the moves that this takes leaves a
    /// gap and loses nothing. Says where it went, and where the copy that was the newest went, for a message.
    [[nodiscard]] std::string SetAside() const;
    /// Keeps `stored` as the newest copy, unless that holds it already, as after a start that was cut short or that met
    /// the same damage. Says where, as `SetAside` does.
    [[nodiscard]] std::string KeepCopy(std::string_view stored) const;

    /// Sets aside what stands in the file's place, or in that of its replacement. Every operation does this first; a
    /// start does it for all the files, so that each is named at once. Tells whether the file itself was in the way,
    /// which loses all that it was to hold.
    bool ClearWay() const;

private:
    /// Sets aside what stands in the file's place that no file of its bound could be. Under the guard.
    bool ClearOwnWay() const { return File::ClearWay(_path, _maxLength); }

    Path _path;
    size_t _maxLength;
    std::optional<Aes> _cipher;
    /// The guard of the path, and held across a whole write or move of it, syncs included, so that two of them never
    /// interleave, which the guard is taken within for each change alone.
    std::shared_ptr<std::mutex> _guard;
    std::shared_ptr<std::mutex> _writing;
};

}  // namespace GameMeta
