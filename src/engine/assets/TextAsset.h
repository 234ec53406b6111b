#pragma once

#include <string>

#include "engine/scene/Asset.h"

namespace Engine {

/// The text of a ".txt" or ".raw.json" file, as it stands.
struct TextAsset final : Asset {
    std::string text;

    REFLECT(TextAsset, (Asset), text)
};

}  // namespace Engine
