#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Asset.h"
#include "runtime/core/Exception.h"

namespace Generic {

/// Every tag that the game knows. Only tags listed here lie above or below one another.
struct TagsSettings final : Engine::Asset {
    static constexpr std::string_view TAG_SEPARATOR = ".";

    std::vector<std::string> availableTags;

    /// The choices for a content tool's tag picker. The game has no such tool, so here it always throws.
    [[noreturn]] static std::vector<std::string> GetAllTagsEditor() {
        throw NotSupportedException("GetAllTagsEditor works only in the editor.");
    }

    REFLECT(TagsSettings, (Engine::Asset), availableTags)
};

}  // namespace Generic
