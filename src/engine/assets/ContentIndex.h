#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/Content.h"

namespace Engine::Internal {

/// The files of the mounted folders, known by their names alone: nothing is opened to make it.
/// Hidden files and symbolic links are left out.
class ContentIndex {
public:
    using FileMap = std::map<std::string, ContentFile, std::less<>>;

    [[nodiscard]] const Path& Root();
    void SetRoot(const Path& folder);
    void Mount(const Path& folder);

    /// By relative path.
    [[nodiscard]] const FileMap& Files();
    /// The files with that key, or the one with that relative path.
    [[nodiscard]] std::vector<ContentFile> Find(std::string_view key);
    /// The keys that end in these whole steps.
    [[nodiscard]] std::vector<std::string> KeysEndingIn(std::string_view ending);

private:
    void Scan(const Path& folder);

    std::optional<Path> _root;
    std::vector<Path> _overlays;
    std::optional<FileMap> _files;
};

}  // namespace Engine::Internal
