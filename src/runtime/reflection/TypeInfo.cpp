/*
 * Answers questions about a type or object by walking its tree of direct bases, since a
 * description lists just what its own class adds. Each step into a base goes through that base's
 * cast, which keeps an address paired with the type whose part it points at. The walks go depth
 * first, own members before inherited ones.
 */
#include "runtime/reflection/TypeInfo.h"

#include <algorithm>

inline namespace Runtime {
namespace {

// One pass takes either the plain fields or the properties. The address is cast along with the
// type, because a field's accessor expects the part that declares it.
void CollectFields(ObjectRef object, bool properties, std::vector<TypeInfo::BoundField>& result) {
    for (const FieldInfo& field : object.type->fields) {
        if (field.isProperty == properties) result.push_back({&field, object.address});
    }
    for (const auto& base : object.type->bases)
        CollectFields({base.cast(object.address), base.type}, properties, result);
}

}  // namespace

void* ObjectRef::As(const std::type_info& base) const {
    // A null address returns before `type` is read, so an empty reference needs no type.
    if (!address || *type->id == base) return address;
    for (const auto& direct : type->bases) {
        if (void* part = ObjectRef{direct.cast(address), direct.type}.As(base)) return part;
    }
    return nullptr;
}

ObjectRef TypeInfo::BoundField::Value() const {
    if (!info->address) throw NotSupportedException("Property [ " + info->name + " ] is computed, not stored.");
    return {info->address(owner), &info->type()};
}

std::string TypeInfo::StoredName() const {
    return module.empty() ? fullName : fullName + ", " + module;
}

bool TypeInfo::IsAssignableTo(const std::type_info& base) const {
    return *id == base ||
           std::ranges::any_of(bases, [&](const Base& direct) { return direct.type->IsAssignableTo(base); });
}

const TypeInfo* TypeInfo::BaseType() const {
    const auto base = std::ranges::find_if(bases, [](const Base& direct) { return !direct.type->isInterface; });
    return base == bases.end() ? nullptr : base->type;
}

std::vector<const TypeInfo*> TypeInfo::Interfaces() const {
    std::vector<const TypeInfo*> interfaces;
    const auto add = [&interfaces](const TypeInfo* type) {
        // Two bases can share an interface; the search keeps its first occurrence.
        if (type->isInterface && std::ranges::find(interfaces, type) == interfaces.end()) interfaces.push_back(type);
    };
    for (const Base& base : bases) {
        add(base.type);
        std::ranges::for_each(base.type->Interfaces(), add);
    }
    return interfaces;
}

std::vector<TypeInfo::BoundField> TypeInfo::FieldsOf(void* object) const {
    std::vector<BoundField> result;
    // Own field a, own property P and inherited field b come out as a, b, P.
    CollectFields({object, this}, false, result);
    CollectFields({object, this}, true, result);
    return result;
}

ObjectRef TypeInfo::CreateAs(const std::type_info& base) const {
    // Checked before anything is allocated, so a refused type leaves no object behind.
    if (!IsAssignableTo(base)) throw InvalidCastException("Type [ " + fullName + " ] is not of the kind asked for.");
    if (!create) throw NotSupportedException("Type [ " + fullName + " ] is abstract or has no default constructor.");
    return {create(), this};
}

std::vector<const std::any*> TypeInfo::AllAttributes() const {
    std::vector<const std::any*> all;
    for (const std::any& attribute : attributes) all.push_back(&attribute);
    for (const Base& base : bases) std::ranges::copy(base.type->AllAttributes(), std::back_inserter(all));
    return all;
}

}  // namespace Runtime
