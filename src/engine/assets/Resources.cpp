/*
 * Both kinds of load end in the same index lookup and type check; the asynchronous one first waits
 * for its turn. The counts sit in one static map, raised at the request and lowered by the
 * callback given to the handle.
 */
#include "engine/assets/Resources.h"

#include <map>

#include "engine/assets/Assets.h"
#include "engine/assets/ContentLibrary.h"
#include "runtime/core/Static.h"

namespace Engine::Resources {
namespace {

struct Counts : Guarded {
    std::map<std::string, int, std::less<>> byPath;
};

Task<const Asset*> LoadWhenItsTurnComes(std::string path, AssetType type) {
    co_await Assets::WaitForTurn(path);
    co_return Load(path, type);
}

}  // namespace

const Asset* Load(std::string_view path, AssetType type) {
    auto& library = Internal::ContentLibrary::Instance();
    const std::string key = "resources/" + std::string(path);
    // Asked first, so that an unknown path gives null before the library is told to load it.
    if (library.Index().Find(Internal::KeyParts::Of(key).file).empty()) return nullptr;
    const Asset* asset = library.Load(key, *type.id).get();
    return type.accepts(*asset) ? asset : nullptr;
}

AssetHandle<const Asset*> LoadAsync(std::string path, AssetType type) {
    Counts& counts = Static<Counts>();
    // Counted before the load begins, so waiting loads are included.
    ++counts.byPath[path];
    Task<const Asset*> load = LoadWhenItsTurnComes(path, type);
    return AssetHandle<const Asset*>(std::move(load), {counts.Guard(), [path] { --Static<Counts>().byPath[path]; }});
}

int ReferenceCount(std::string_view path) {
    const auto& byPath = Static<Counts>().byPath;
    const auto found = byPath.find(path);
    return found == byPath.end() ? 0 : found->second;
}

}  // namespace Engine::Resources
