/*
 * Converts reference entries from and to content, and tells a preload what component entries need.
 */
#include "infrastructure/assets/AssetReferenceEntry.h"

#include "engine/assets/AssetKey.h"
#include "engine/assets/Template.h"
#include "runtime/reflection/TypeOf.h"

namespace Infrastructure {

void StoredReferenceEntry::Read(const Json& json, JsonReader& reader) {
    if (json.IsObject()) {
        reader.ReadRecord({this, &TypeOf<StoredReferenceEntry>()}, json);
    } else {
        // A bare key leaves the release delay as it was.
        ReadValue(_assetReference, json, reader);
    }
    // An empty key stands for no asset and skips the check.
    if (!IsEmpty()) _assetReference = Engine::CheckedAssetKey(_assetReference, reader);
}

Json StoredReferenceEntry::Write() const {
    return JsonWriter().WriteRecord({const_cast<StoredReferenceEntry*>(this), &TypeOf<StoredReferenceEntry>()});
}

// The component sits on a template, so the template is what gets loaded.
Engine::AssetType ComponentReferenceEntry<>::PreloadType() const {
    return Engine::AssetType::Of<Engine::Template>();
}

}  // namespace Infrastructure
