/*
 * Converts between full paths and ones that begin with "Assets", and lists files by extension. The
 * conversions work on the text of the paths, so a target need not exist. With the content root at
 * /game/data, /game/data/ui/a.png becomes Assets/ui/a.png, and the reverse.
 */
#include "generic/io/IOExt.h"

#include <algorithm>

#include "engine/assets/Content.h"
#include "runtime/core/Text.h"

namespace Generic::IOExt {
namespace {

constexpr std::string_view ASSETS = "Assets";

Path FullForm(const Path& path) {
    return std::filesystem::absolute(path).lexically_normal();
}

// Compares a whole path step, so "AssetsOld/a.png" does not start with "Assets".
bool StartsWith(const Path& path, std::string_view step) {
    return !path.empty() && *path.begin() == step;
}

bool HasExtension(const Path& file, std::span<const std::string> extensions) {
    // "A.PNG" is looked up as "png", and a file without an extension as the empty string.
    const std::string dotted = Text::ToLower(file.extension().string());
    return std::ranges::count(extensions, dotted.substr(dotted.empty() ? 0 : 1)) > 0;
}

}  // namespace

Path GetRelativePath(const Path& absolutePath) {
    const Path inside = FullForm(absolutePath).lexically_relative(FullForm(Engine::Content::Root()));
    // A leading ".." means that the path lies outside the root. For the root itself `inside` is
    // ".", which the normalising removes.
    return StartsWith(inside, "..") ? FullForm(absolutePath) : (ASSETS / inside).lexically_normal();
}

Path GetAbsolutePath(const Path& relativePath) {
    const Path inside = StartsWith(relativePath, ASSETS) ? relativePath.lexically_relative(ASSETS) : relativePath;
    return FullForm(Engine::Content::Root() / inside);
}

std::vector<Path> GetFiles(const Path& directory, std::span<const std::string> extensions) {
    if (!File::DirectoryExists(directory)) throw IOException("There is no directory [ " + directory.string() + " ].");

    std::vector<Path> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(directory)) {
        if (entry.is_regular_file() && HasExtension(entry.path(), extensions)) files.push_back(entry.path());
    }
    // Directory iteration has no specified order; sorting makes the result repeatable.
    std::ranges::sort(files);
    return files;
}

}  // namespace Generic::IOExt
