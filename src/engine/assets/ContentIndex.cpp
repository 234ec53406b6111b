/*
 * Builds one sorted map from relative path to file on the first lookup, scanning the root first
 * and then the overlays in mount order, so that the last folder to hold a path wins. Lookups read
 * that map alone; a later mount adds to it, and a new root discards it with the overlays.
 */
#include "engine/assets/ContentIndex.h"

#include <algorithm>

namespace Engine::Internal {
namespace {

namespace fs = std::filesystem;

/// The nearest "content" beside the executable or above it, which serves an installed game and a build tree alike.
Path FindContentFolder() {
    const Path home = fs::read_symlink("/proc/self/exe").parent_path();
    // For a program in "/opt/game/bin" this tries "content" there, then in "/opt/game" and in
    // "/opt". The filesystem's root has no relative path and ends the climb.
    for (Path folder = home; folder.has_relative_path(); folder = folder.parent_path()) {
        if (File::DirectoryExists(folder / "content")) return folder / "content";
    }
    return home / "content";
}

}  // namespace

const Path& ContentIndex::Root() {
    if (!_root) _root = FindContentFolder();
    return *_root;
}

void ContentIndex::SetRoot(const Path& folder) {
    *this = ContentIndex();
    _root = folder;
}

void ContentIndex::Mount(const Path& folder) {
    // A folder mounted again moves to the end, and so wins over those mounted in between.
    std::erase(_overlays, folder);
    _overlays.push_back(folder);
    if (_files) Scan(folder);
}

const ContentIndex::FileMap& ContentIndex::Files() {
    if (!_files) {
        _files.emplace();
        Scan(Root());
        for (const Path& overlay : _overlays) Scan(overlay);
    }
    return *_files;
}

std::vector<ContentFile> ContentIndex::Find(std::string_view key) {
    const FileMap& files = Files();
    std::vector<ContentFile> found;
    // A key is the start of its file's path, so all matches lie in one sorted run. For
    // "icons/Gold" the run may also hold "icons/Golden.svg", which the test for equality drops.
    for (auto entry = files.lower_bound(key); entry != files.end() && entry->first.starts_with(key); ++entry) {
        if (entry->second.key == key || entry->first == key) found.push_back(entry->second);
    }
    return found;
}

std::vector<std::string> ContentIndex::KeysEndingIn(std::string_view ending) {
    // The slash makes "Gold" match "icons/Gold" but not "icons/FoolsGold".
    const std::string steps = "/" + std::string(ending);
    std::vector<std::string> keys;
    for (const auto& [path, file] : Files()) {
        if (!file.key.ends_with(steps) || file.IsTextTable()) continue;
        if (std::ranges::count(keys, file.key) == 0) keys.push_back(file.key);
    }
    return keys;
}

void ContentIndex::Scan(const Path& folder) {
    if (!File::DirectoryExists(folder)) return;
    for (auto entry = fs::recursive_directory_iterator(folder); entry != fs::end(entry); ++entry) {
        const std::string name = entry->path().filename().string();
        if (name.starts_with('.') || entry->is_symlink()) {
            entry.disable_recursion_pending();
        } else if (entry->is_regular_file()) {
            const std::string relativePath = entry->path().lexically_relative(folder).generic_string();
            // The dot is sought within the file's name only: "v1.2/Gold.template.json" has the key
            // "v1.2/Gold". Without a dot the whole path is the key.
            const std::string key = relativePath.substr(0, relativePath.find('.', relativePath.size() - name.size()));
            _files->insert_or_assign(relativePath, ContentFile{key, relativePath, entry->path()});
        }
    }
}

}  // namespace Engine::Internal
