#pragma once

#include <optional>
#include <string>

#include "runtime/io/File.h"

/// One folder shown at a second path, as a bind mount shows it, until this goes. It needs the right to mount, which a
/// test without it skips for, saying why.
class BindMount {
public:
    BindMount(const Path& folder, const Path& at);
    BindMount(const BindMount&) = delete;
    ~BindMount();

    /// Why the folder is not shown there; none where it is.
    [[nodiscard]] const std::optional<std::string>& Failure() const { return _failure; }

private:
    Path _at;
    std::optional<std::string> _failure;
};
