#pragma once

#include <string_view>

#include "runtime/io/File.h"

/// An empty directory that is deleted, with all that is in it, when this is.
class TempDirectory {
public:
    TempDirectory();
    TempDirectory(const TempDirectory&) = delete;
    ~TempDirectory();

    [[nodiscard]] const Path& GetPath() const { return _path; }
    Path operator/(const Path& relative) const { return _path / relative; }

    /// Writes a file below it, with the directories on the way.
    Path Write(const Path& relative, std::string_view text) const;

private:
    Path _path;
};
