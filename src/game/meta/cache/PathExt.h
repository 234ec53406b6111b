#pragma once

#include "runtime/io/File.h"

namespace GameMeta::PathExt {

inline constexpr const char* CACHE_DIRECTORY_NAME = "cache";

/// The folder of the saves, inside the player's data folder. It is created at the first call, and a write of the saves
/// that finds it gone makes it again (`CacheFile`).
[[nodiscard]] const Path& CachePath();

}  // namespace GameMeta::PathExt
