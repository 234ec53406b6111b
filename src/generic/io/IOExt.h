#pragma once

#include <span>
#include <string>
#include <vector>

#include "runtime/io/File.h"

/// Paths for content tools. "Assets" stands for the content folder, wherever that is and whatever it is called.
namespace Generic::IOExt {

/// A path outside the content folder comes back in its full form.
[[nodiscard]] Path GetRelativePath(const Path& absolutePath);
/// The leading "Assets" may be left out.
[[nodiscard]] Path GetAbsolutePath(const Path& relativePath);

/// The files at any depth, ordered by path, whose extension in small letters and without its dot is one of those given.
[[nodiscard]] std::vector<Path> GetFiles(const Path& directory, std::span<const std::string> extensions);

}  // namespace Generic::IOExt
