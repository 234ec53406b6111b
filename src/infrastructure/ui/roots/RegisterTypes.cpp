/*
 * Registers the layer asset for reflection after the modules it needs, and reads a `LayoutEntry`
 * from either of two forms of JSON.
 */
#include "infrastructure/ui/roots/RegisterTypes.h"

#include "infrastructure/content/RegisterTypes.h"
#include "infrastructure/ui/layouts/RegisterTypes.h"
#include "infrastructure/ui/roots/LayoutEntry.h"
#include "infrastructure/ui/roots/UILayers.h"
#include "runtime/reflection/TypeOf.h"

void Runtime::Serializer<Infrastructure::LayoutEntry>::Read(Infrastructure::LayoutEntry& entry, const Json& json,
                                                            JsonReader& reader) {
    // A plain string sets the reference alone. The other fields keep what the entry holds, in a
    // fresh one `None` and 5000 ms.
    if (json.IsString()) {
        ReadValue(entry.layoutReference, json, reader);
    } else {
        reader.ReadRecord({&entry, &TypeOf<Infrastructure::LayoutEntry>()}, json);
    }
}

namespace Infrastructure {

void RegisterUIRootsTypes() {
    RegisterContentTypes();
    RegisterUILayoutsTypes();
    TypeModule("Infrastructure").Add<UILayerAsset>("UI.Layers");
}

}  // namespace Infrastructure
