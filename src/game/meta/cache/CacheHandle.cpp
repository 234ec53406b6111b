/*
 * Builds the list, model and tag files that all handles of one kind share, and runs reads and
 * writes of them on background tasks. Each task captures its own copy of the `CacheFile`, so it
 * needs neither the handle nor the shared state once started. A cipher set later therefore reaches
 * only operations begun after it.
 */
#include "game/meta/cache/CacheHandle.h"

#include <algorithm>

#include <fmt/format.h>

#include "game/meta/cache/PathExt.h"
#include "runtime/core/Static.h"
#include "runtime/tasks/Scheduler.h"

namespace GameMeta {

using namespace Corvantis;

namespace {

struct ListBound {
    size_t maxLength = CacheHandle::MAX_LIST_LENGTH;
};

}  // namespace

Internal::CacheKindState::CacheKindState(std::string_view typeName, size_t maxModelLength) {
    // In the order of `CacheType`, whose value is the index into `files`: a reordering here would
    // swap the files.
    const std::pair<const char*, size_t> kinds[] = {{CacheHandle::LIST_EXTENSION, Static<ListBound>().maxLength},
                                                    {CacheHandle::MODEL_EXTENSION, maxModelLength},
                                                    {CacheHandle::ETAG_EXTENSION, CacheHandle::MAX_ETAG_LENGTH}};
    for (const auto& [extension, maxLength] : kinds) {
        files.emplace_back(PathExt::CachePath() / fmt::format("{}.{}", typeName, extension), maxLength);
    }
}

void CacheHandle::LowerMaxListLength(size_t maxLength) {
    // Compared with the constant, not the current bound: 1000 and then 2000 gives 2000, while
    // anything above 64 MiB gives 64 MiB.
    Static<ListBound>().maxLength = std::min(maxLength, MAX_LIST_LENGTH);
}

void CacheHandle::SetAesEncryption(const std::optional<AesParameters>& parameters, CacheType cacheType) const {
    At(Require(_kind, "cache handle").files, static_cast<int>(cacheType))
        .SetCipher(parameters ? std::optional(parameters->CreateAes()) : std::nullopt);
}

const CacheFile& CacheHandle::GetFile(CacheType cacheType) const {
    return At(Require(_kind, "cache handle").files, static_cast<int>(cacheType));
}

Task<> CacheHandle::WriteModelAsync(std::string json) const {
    // Encrypts on the calling thread, before the task starts, so only stored text reaches the
    // worker.
    return WriteStoredAsync(CacheType::Model, GetFile(CacheType::Model).Encrypt(std::move(json)));
}

Task<std::optional<std::string>> CacheHandle::ReadModelText() const {
    return ReadAsync(CacheType::Model);
}

Task<std::optional<std::string>> CacheHandle::ReadListFile() const {
    // `ReadStored` skips decryption, unlike the `Read` in `ReadAsync`.
    return RunInBackground([list = GetFile(CacheType::List)] { return list.ReadStored(); });
}

Task<> CacheHandle::WriteStoredAsync(CacheType cacheType, std::string text) const {
    return RunInBackground([file = GetFile(cacheType), text = std::move(text)] { file.WriteStored(text); });
}

Task<std::optional<std::string>> CacheHandle::ReadAsync(CacheType cacheType) const {
    return RunInBackground([file = GetFile(cacheType)] { return file.Read(); });
}

}  // namespace GameMeta
