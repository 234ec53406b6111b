#pragma once

#include <concepts>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/scene/Asset.h"
#include "runtime/core/Exception.h"
#include "runtime/io/File.h"

namespace Engine {

/// A key names nothing, or a content file cannot be loaded. The message starts with the file and the path within it.
class ContentException : public Exception {
public:
    using Exception::Exception;
};

/// A file of the content folder, as its importer gets it.
struct ContentFile {
    /// "icons/Gold"
    std::string key;
    /// "icons/Gold.svg"
    std::string relativePath;
    Path path;

    /// All from the first dot of the file's name: ".svg", ".template.json".
    [[nodiscard]] std::string_view Extension() const { return std::string_view(relativePath).substr(key.size()); }
    [[nodiscard]] bool IsTextTable() const;
};

/// The kind of asset that a caller wants.
struct AssetType {
    const std::type_info* id;
    bool (*accepts)(const Asset& candidate);

    template <class T>
    [[nodiscard]] static AssetType Of() {
        return {&typeid(T), [](const Asset& candidate) { return dynamic_cast<const T*>(&candidate) != nullptr; }};
    }
};

/// The content folder (see docs/content.md). Loads here are immediate; `Assets` has the asynchronous, counted ones.
/// Every asset is loaded once, on first use, and stays. A key is a file's path without its extension, "icons/Gold";
/// code may shorten it to any ending that is unique, "Gold". Only files found in the folder have keys, so none leads
/// out of it.
namespace Content {

/// Holds the tables that `Translations` reads. They are no assets: `Validate` and shortened keys pass them over.
inline constexpr std::string_view TEXTS_FOLDER = "texts";

/// Found from the executable's place unless set.
[[nodiscard]] const Path& Root();
/// Lays a folder over those mounted so far: its files are added, and replace those of the same path. For tests.
void Mount(const Path& folder);
/// Makes it the only folder. Call it before anything is loaded.
void SetRoot(const Path& folder);

[[nodiscard]] bool Contains(std::string_view key);

/// Throws a `ContentException` when there is no such asset, when it is of another type, or when a file is broken.
[[nodiscard]] std::shared_ptr<const Asset> LoadShared(std::string_view key, AssetType type = AssetType::Of<Asset>());

template <class T = Asset>
[[nodiscard]] const T& Load(std::string_view key) {
    return dynamic_cast<const T&>(*LoadShared(key, AssetType::Of<T>()));
}

/// Null when no file has that key; a broken file still throws.
template <class T = Asset>
[[nodiscard]] const T* TryLoad(std::string_view key) {
    return Contains(key) ? &Load<T>(key) : nullptr;
}

/// Every file below a folder (all without one), ordered by path.
[[nodiscard]] std::vector<ContentFile> Files(std::string_view folder = {});
/// By its whole path, "shaders/Common.glsl", for files that need no importer.
[[nodiscard]] std::string ReadText(std::string_view relativePath);

/// A label is the name of a folder, at any depth, and marks all below it. The assets come ordered by path.
[[nodiscard]] bool HasLabel(std::string_view label);
[[nodiscard]] std::vector<const Asset*> LoadLabel(std::string_view label);

/// Loads every file that has an importer, and returns one message for each that fails.
[[nodiscard]] std::vector<std::string> Validate();

using Importer = std::function<std::shared_ptr<Asset>(const ContentFile& file)>;
void RegisterImporter(std::string extension, const std::type_info& type, Importer importer);

/// Teaches the loader a kind of file; call it from the library's `Register…Types`, where a repeat is harmless.
/// An extension may have an importer for each of several types (a picture as a texture and as a sprite): the type asked
/// for picks one, or else the first registered. An importer may load other assets; the loader names its result.
template <std::derived_from<Asset> T>
void RegisterImporter(std::string extension, Importer importer) {
    RegisterImporter(std::move(extension), typeid(T), std::move(importer));
}

}  // namespace Content
}  // namespace Engine
