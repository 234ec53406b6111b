#pragma once

#include <string>
#include <vector>

#include "engine/assets/ContentLibrary.h"

/// A ".json" file is one record with a "$type", or holds several by name under "$assets".
namespace Engine::Internal::DataAssets {

/// The names of its assets; one empty name for a file that is a single asset.
[[nodiscard]] std::vector<std::string> MembersOf(const ContentFile& file);
[[nodiscard]] AssetDraft Draft(const ContentFile& file, const std::string& member);

}  // namespace Engine::Internal::DataAssets
