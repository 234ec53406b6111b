#pragma once

#include <string>
#include <string_view>

#include "engine/assets/Content.h"
#include "runtime/tasks/Task.h"

/// The built-in resources: the assets below "resources/", by their path from there. A path that names nothing, or an
/// asset of another type, gives null; a broken file throws. Like all assets they stay loaded, so there is no release.
namespace Engine::Resources {

[[nodiscard]] const Asset* Load(std::string_view path, AssetType type);
/// Ends in a later frame.
Task<const Asset*> LoadAsync(std::string path, AssetType type);

template <class T = Asset>
[[nodiscard]] const T* Load(std::string_view path) {
    return dynamic_cast<const T*>(Load(path, AssetType::Of<T>()));
}

template <class T = Asset>
Task<const T*> LoadAsync(std::string path) {
    co_return dynamic_cast<const T*>(co_await LoadAsync(std::move(path), AssetType::Of<T>()));
}

}  // namespace Engine::Resources
