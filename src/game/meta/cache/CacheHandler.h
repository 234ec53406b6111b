#pragma once

#include "game/meta/cache/CacheHandle.h"
#include "runtime/core/Static.h"

namespace GameMeta {

/// The most that a player's model may hold. A real one holds some 3 KB, as its size is fixed by the rules' records.
inline constexpr size_t MAX_PLAYER_MODEL_LENGTH = size_t{4} << 20;

/// The rules that the backend sent last.
struct ConfigCache {
    static constexpr std::string_view TYPE_NAME = "ConfigCache";
    /// The built-in rules hold some 100 KB.
    static constexpr size_t MAX_MODEL_LENGTH = size_t{32} << 20;
};

/// The model as of its last local write, and the events applied since.
struct OfflineCache {
    static constexpr std::string_view TYPE_NAME = "OfflineCache";
    static constexpr size_t MAX_MODEL_LENGTH = MAX_PLAYER_MODEL_LENGTH;
};

/// The model of the last sync, its version tag, and the events that are yet to be sent.
struct OnlineCache {
    static constexpr std::string_view TYPE_NAME = "OnlineCache";
    static constexpr size_t MAX_MODEL_LENGTH = MAX_PLAYER_MODEL_LENGTH;
};

/// The way to the files of one kind of cache.
template <class T>
class CacheHandler : public CacheHandle {
public:
    CacheHandler() = default;

    [[nodiscard]] static CacheHandler GetCacheHandler() { return CacheHandler(Kind()); }

private:
    struct State {
        std::shared_ptr<Internal::CacheKindState> kind =
            std::make_shared<Internal::CacheKindState>(T::TYPE_NAME, T::MAX_MODEL_LENGTH);
    };

    explicit CacheHandler(std::shared_ptr<Internal::CacheKindState> kind) : CacheHandle(std::move(kind)) {}

    static const std::shared_ptr<Internal::CacheKindState>& Kind() { return Static<State>().kind; }
};

}  // namespace GameMeta
