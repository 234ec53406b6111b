#pragma once

#include <string>
#include <utility>

#include "runtime/reflection/Reflect.h"

namespace Engine {

/// The base of all that is loaded from the content folder: configs, templates, textures, sounds, texts.
/// A loaded asset is shared by all who name it and keeps its address for as long as the game runs, so a stored field
/// refers to it by `const T*`, written as its key. One that is made in code belongs to whoever made it.
class Asset {
public:
    Asset() = default;
    Asset(const Asset&) = default;
    Asset& operator=(const Asset&) = default;
    virtual ~Asset() = default;

    /// The last step of its key. Like the key, it is set before the fields are read.
    [[nodiscard]] const std::string& Name() const { return _assetName; }
    void SetName(std::string name) { _assetName = std::move(name); }

    /// "mobs/Slime", or "mobs/Stats#Fast" for one of several in a file. Empty for an asset made in code.
    [[nodiscard]] const std::string& AssetKey() const { return _assetKey; }
    void SetAssetKey(std::string key) { _assetKey = std::move(key); }

private:
    std::string _assetName;
    std::string _assetKey;

    REFLECT(Asset, ())
};

}  // namespace Engine
