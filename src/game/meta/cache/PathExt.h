#pragma once

#include "runtime/io/File.h"

namespace GameMeta::PathExt {

inline constexpr const char* CACHE_DIRECTORY_NAME = "cache";

/// The folder of the saves, inside the player's data folder. It is created at the first call.
[[nodiscard]] const Path& CachePath();
/// Deletes every save. Where the folder is gone, it stays gone.
void ResetCache();

}  // namespace GameMeta::PathExt
