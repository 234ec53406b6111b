/*
 * Makes a uniquely named directory under the system's temporary one and removes it on destruction.
 */
#include "support/core/TempDirectory.h"

#include "runtime/core/Guid.h"

TempDirectory::TempDirectory()
    : _path(std::filesystem::temp_directory_path() / ("ostrevan-" + Guid::NewGuid().ToString())) {
    std::filesystem::create_directory(_path);
}

TempDirectory::~TempDirectory() {
    // With an error code the removal reports failure without throwing, which a destructor must not
    // do.
    std::error_code ignored;
    std::filesystem::remove_all(_path, ignored);
}

Path TempDirectory::Write(const Path& relative, std::string_view text) const {
    const Path path = _path / relative;
    File::CreateDirectory(path.parent_path());
    File::WriteAllText(path, text);
    return path;
}
