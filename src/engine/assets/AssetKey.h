#pragma once

#include <string>

#include "runtime/reflection/JsonReader.h"

namespace Engine {

/// For a field that keeps an asset's key to load it later. In a content file the reference may start from the file's
/// own folder, as any other may. Fails the read when it names nothing; it loads nothing.
[[nodiscard]] std::string CheckedAssetKey(const std::string& reference, const JsonReader& reader);

}  // namespace Engine
