#include "engine/assets/Resources.h"

#include "engine/assets/Assets.h"
#include "engine/assets/ContentLibrary.h"

namespace Engine::Resources {

const Asset* Load(std::string_view path, AssetType type) {
    auto& library = Internal::ContentLibrary::Instance();
    const std::string key = "resources/" + std::string(path);
    if (library.Index().Find(Internal::KeyParts::Of(key).file).empty()) return nullptr;
    const Asset* asset = library.Load(key, *type.id).get();
    return type.accepts(*asset) ? asset : nullptr;
}

Task<const Asset*> LoadAsync(std::string path, AssetType type) {
    co_await Assets::WaitForTurn(path);
    co_return Load(path, type);
}

}  // namespace Engine::Resources
