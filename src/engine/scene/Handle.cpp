/*
 * Lets stored handles be read and copied by asking whether the reader or copy context at hand
 * knows scene objects: without one, reading a reference fails, while copying finds nothing and the
 * handle keeps its target.
 */
#include "engine/scene/Handle.h"

#include "engine/scene/TreeCopier.h"

namespace Engine {

Object* Internal::ReadObjectReference(const Json& json, JsonReader& reader, const ObjectFilter& filter) {
    if (json.IsNull()) return nullptr;
    auto* resolver = dynamic_cast<IObjectResolver*>(&reader);
    if (!resolver) reader.Fail("Only content can refer to scene objects.");
    return &resolver->ResolveObject(json.AsString(), filter);
}

Object* Internal::FindCopy(uint64_t instanceId, CopyContext& context) {
    const auto* copier = dynamic_cast<const TreeCopier*>(&context);
    return copier ? copier->FindCopy(instanceId) : nullptr;
}

}  // namespace Engine
