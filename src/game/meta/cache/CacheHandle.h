#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "corvantis/encryption/AesParameters.h"
#include "game/meta/cache/CacheFile.h"
#include "runtime/tasks/Task.h"

namespace GameMeta {

enum class CacheType { List, Model, Etag };

namespace Internal {

/// What all handles of one kind of cache share.
struct CacheKindState {
    CacheKindState(std::string_view typeName, size_t maxModelLength);

    /// By `CacheType`.
    std::vector<CacheFile> files;
};

}  // namespace Internal

/// The three files of one kind of cache, and the operations on them that no step of `ModelCommit` or `WaitingList`
/// makes. Get one from `CacheHandler`.
///
/// It keeps nobody out: `CacheFile`'s guard keeps the operations of threads on a file apart, and `SyncGuard` keeps
/// other tasks out. An asynchronous operation runs to its end even if the handle is gone. Failures go to the caller,
/// and nothing is logged.
class CacheHandle {
public:
    static constexpr const char* LIST_EXTENSION = "list";
    static constexpr const char* MODEL_EXTENSION = "model";
    static constexpr const char* ETAG_EXTENSION = "etag";
    /// The online list keeps what the backend has not yet taken, a line of some 150 bytes for each event: this is
    /// hundreds of thousands of them, where a real list holds a few dozen. It bounds every file that holds lines, what
    /// waits beside a list together with the list, and so the body of a sign-in or sync.
    static constexpr size_t MAX_LIST_LENGTH = size_t{64} << 20;
    /// For tests, which cannot fill such a list: the bound of the lines of the kinds made from now on, until
    /// `ResetStatics`.
    static void LowerMaxListLength(size_t maxLength);
    /// An HTTP header's value.
    static constexpr size_t MAX_ETAG_LENGTH = size_t{64} << 10;

    CacheHandle() = default;

    /// For every handle of this kind, until the process ends. One cipher serves both directions; none means plain text.
    void SetAesEncryption(const std::optional<Corvantis::AesParameters>& parameters, CacheType cacheType) const;

    [[nodiscard]] const CacheFile& GetFile(CacheType cacheType) const;

    /// Only for the rules: they cover no event list, so they need no commit.
    Task<> WriteModelAsync(std::string json) const;
    /// None for an absent file.
    Task<std::optional<std::string>> ReadModelText() const;

    /// The list as stored, encrypted lines included; none for an absent file.
    Task<std::optional<std::string>> ReadListFile() const;

protected:
    explicit CacheHandle(std::shared_ptr<Internal::CacheKindState> kind) : _kind(std::move(kind)) {}

private:
    Task<> WriteStoredAsync(CacheType cacheType, std::string text) const;
    Task<std::optional<std::string>> ReadAsync(CacheType cacheType) const;

    std::shared_ptr<Internal::CacheKindState> _kind;
};

}  // namespace GameMeta
