#include "runtime/reflection/JsonWriter.h"

#include "runtime/core/Disposable.h"

inline namespace Runtime {

Json JsonWriter::Write(ObjectRef object, const TypeInfo& declared) {
    if (!object) return {};
    if (!object.type->write) throw JsonException("Type [ " + object.type->name + " ] cannot be written as JSON.");

    Json json = object.type->write(object.address, *this);
    if (_typeNames == JsonTypeNames::Auto && object.type != &declared && json.IsObject()) {
        Json::Object& members = json.AsObject();
        members.emplace(members.begin(), "$type", object.type->StoredName());
    }
    return json;
}

Json JsonWriter::WriteRecord(ObjectRef object) {
    // What is nested this deep could not be read back, and every cycle gets here.
    const ScopeExit leave([this] { --_depth; });
    if (++_depth > Json::MAX_DEPTH)
        throw JsonException("An object of type [ " + object.type->name + " ] contains itself.");
    if (object.type->beforeSerialize) object.type->beforeSerialize(object.address);

    Json::Object members;
    if (_typeNames == JsonTypeNames::All) members.emplace_back("$type", object.type->StoredName());
    for (const auto& field : object.type->FieldsOf(object.address)) {
        const FieldInfo& info = *field.info;
        if (info.isUnset && info.isUnset(field.owner)) continue;
        members.emplace_back(info.key, info.write ? info.write(field.owner, *this) : Write(field.Value(), info.type()));
    }
    return members;
}

Json JsonWriter::WriteCollection(Json::Array elements, const TypeInfo& type) const {
    if (_typeNames != JsonTypeNames::All) return elements;
    return Json::Object{{"$type", type.StoredName()}, {"$values", std::move(elements)}};
}

}  // namespace Runtime
