/*
 * Answers questions about content by passing them to the one `ContentLibrary`: its index finds
 * files by relative path, and the library completes keys and loads assets. A label is not stored
 * anywhere; it is the name of a folder anywhere in a file's path. Lookups by folder and by label
 * share `FilesWhere`, and failures surface as `ContentException`.
 */
#include "engine/assets/Content.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/assets/ContentLibrary.h"
#include "runtime/core/Text.h"
#include "runtime/reflection/TypeRegistry.h"

namespace Engine::Content {
namespace {

using Internal::ContentLibrary;

ContentLibrary& Library() {
    return ContentLibrary::Instance();
}

std::vector<ContentFile> FilesWhere(const std::function<bool(const std::string& relativePath)>& isWanted) {
    std::vector<ContentFile> files;
    for (const auto& [relativePath, file] : Library().Index().Files()) {
        if (isWanted(relativePath)) files.push_back(file);
    }
    return files;
}

std::vector<ContentFile> FilesLabelled(std::string_view label) {
    const std::string folder = fmt::format("/{}/", label);
    // The added slash lets a top folder match: label `ui` finds `ui/a.json` as `/ui/a.json`, but
    // not `gui/a.json`. A file's own name never counts, as no slash follows it.
    return FilesWhere([&folder](const std::string& path) { return ("/" + path).find(folder) != std::string::npos; });
}

}  // namespace

const Path& Root() {
    return Library().Index().Root();
}

void Mount(const Path& folder) {
    Library().Index().Mount(folder);
}

void SetRoot(const Path& folder) {
    Library().Index().SetRoot(folder);
}

bool Contains(std::string_view key) {
    // A key with several completions counts as contained too, although `LoadShared` refuses it as
    // ambiguous.
    return !Library().Complete(key).empty();
}

std::shared_ptr<const Asset> LoadShared(std::string_view key, AssetType type) {
    const std::vector<std::string> keys = Library().Complete(key);
    if (keys.size() > 1) throw ContentException(fmt::format("[ {} ] may be any of: {}.", key, Text::Join(keys, ", ")));

    // With no completion, the key goes to `Load` as it was given.
    std::shared_ptr<const Asset> asset = Library().Load(keys.empty() ? key : keys.front(), *type.id);
    if (type.accepts(*asset)) return asset;
    // The registry may not know the type, in which case the message falls back on the name from
    // `type_info`.
    const TypeInfo* wanted = TypeRegistry::Find(*type.id);
    throw ContentException(
        fmt::format("[ {} ] is not of type [ {} ].", asset->AssetKey(), wanted ? wanted->name : type.id->name()));
}

std::vector<ContentFile> Files(std::string_view folder) {
    // The closing slash keeps out folders that merely begin alike: `units` becomes `units/`, which
    // does not match `units_old/a.json`. An empty folder stays empty and matches every file.
    const std::string prefix =
        folder.empty() || folder.ends_with('/') ? std::string(folder) : fmt::format("{}/", folder);
    return FilesWhere([&prefix](const std::string& path) { return path.starts_with(prefix); });
}

std::string ReadText(std::string_view relativePath) {
    const auto& files = Library().Index().Files();
    const auto found = files.find(relativePath);
    // Only indexed files can be read, even if another exists on disk.
    if (found == files.end()) throw ContentException(fmt::format("There is no content file [ {} ].", relativePath));
    return File::ReadAllText(found->second.path);
}

bool HasLabel(std::string_view label) {
    return !FilesLabelled(label).empty();
}

std::vector<const Asset*> LoadLabel(std::string_view label) {
    std::vector<const Asset*> assets;
    for (const ContentFile& file : FilesLabelled(label)) {
        for (const auto& asset : Library().LoadAll(file)) assets.push_back(asset.get());
    }
    return assets;
}

std::vector<std::string> Validate() {
    std::vector<std::string> failures;
    for (const ContentFile& file : Files()) {
        if (file.IsTextTable()) continue;
        try {
            // Loaded only to see whether it fails. A file adds at most one message, and the pass
            // goes on to the next; exceptions of other types end it.
            std::ignore = Library().LoadAll(file);
        } catch (const ContentException& error) {
            failures.push_back(error.Message());
        }
    }
    return failures;
}

void RegisterImporter(std::string extension, const std::type_info& type, Importer importer) {
    // The importer is captured by copy, since the library calls it later, and its result is
    // wrapped as a draft. The string argument is not passed on.
    Library().AddImporter(std::move(extension), type, [importer](const ContentFile& file, const std::string&) {
        return Internal::AssetDraft{importer(file)};
    });
}

}  // namespace Engine::Content

bool Engine::ContentFile::IsTextTable() const {
    // Compares the first folder of the key: `a/b/c` gives `a`. Without a slash, `find` returns
    // `npos` and the whole key is compared.
    return key.substr(0, key.find('/')) == Content::TEXTS_FOLDER;
}
