#pragma once

#include <string>
#include <string_view>

#include "engine/assets/AssetHandle.h"
#include "engine/assets/Content.h"

/// The built-in resources: the assets below "resources/", by their path from there. A path that names nothing, or an
/// asset of another type, gives null; a broken file throws.
///
/// Asynchronous loads are counted until their handles are released, as those of `Assets` are; like all assets, the
/// resource itself stays in memory.
namespace Engine::Resources {

[[nodiscard]] const Asset* Load(std::string_view path, AssetType type);
/// Ends in a later frame.
[[nodiscard]] AssetHandle<const Asset*> LoadAsync(std::string path, AssetType type);
/// How many handles for that path are not yet released.
[[nodiscard]] int ReferenceCount(std::string_view path);

template <class T = Asset>
[[nodiscard]] const T* Load(std::string_view path) {
    return dynamic_cast<const T*>(Load(path, AssetType::Of<T>()));
}

template <class T = Asset>
[[nodiscard]] AssetHandle<const T*> LoadAsync(std::string path) {
    return LoadAsync(std::move(path), AssetType::Of<T>()).Then([](const Asset* asset) {
        return dynamic_cast<const T*>(asset);
    });
}

}  // namespace Engine::Resources
