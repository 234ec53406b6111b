/*
 * Turns a reference into an asset key and fails the read if no asset has it; only a
 * `ContentReader` can complete the reference first.
 */
#include "engine/assets/AssetKey.h"

#include "engine/assets/ContentReader.h"

namespace Engine {

std::string CheckedAssetKey(const std::string& reference, const JsonReader& reader) {
    const auto* contentReader = dynamic_cast<const Internal::ContentReader*>(&reader);
    const std::string key = contentReader ? contentReader->WholeKey(reference) : reference;
    if (!Content::Contains(key)) reader.Fail("No asset has the key [ " + key + " ].");
    return key;
}

}  // namespace Engine
