/*
 * Builds the save folder's path once and hands out a reference to that one object.
 */
#include "game/meta/cache/PathExt.h"

#include "engine/platform/Application.h"
#include "runtime/core/Static.h"

namespace GameMeta::PathExt {
namespace {

struct CacheDirectory {
    // `path` is already set here, since member initializers run before the constructor's body.
    CacheDirectory() { File::CreateDirectory(path); }

    Path path = Engine::Application::DataFolder() / CACHE_DIRECTORY_NAME;
};

}  // namespace

const Path& CachePath() {
    return Static<CacheDirectory>().path;
}

}  // namespace GameMeta::PathExt
