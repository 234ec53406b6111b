#pragma once

#include <span>
#include <string>
#include <vector>

#include "runtime/core/OrderedMap.h"
#include "runtime/reflection/TypeInfo.h"

/// Questions about the registered types. Results keep the order of registration, and "extends" goes by simple name.
/// `ObjectPaths.h` holds the half that reaches into objects. Main thread only.
namespace Corvantis::ReflectionExt {

using Types = std::vector<const TypeInfo*>;

/// Inherited attributes count. Throws when there are several.
template <class T>
[[nodiscard]] bool HasAttribute(const TypeInfo& type) {
    const size_t count = type.Attributes<T>().size();
    if (count > 1) throw InvalidOperationException("Type [ " + type.name + " ] has several attributes of that kind.");
    return count == 1;
}

/// The simple name without a template's count of arguments.
[[nodiscard]] std::string GetGenericTypeName(const TypeInfo& type);

[[nodiscard]] inline bool IsBlittable(const TypeInfo& type) {
    return type.isValue && type.isBlittable;
}
[[nodiscard]] inline bool IsVoid(const TypeInfo& type) {
    return type.isVoid;
}
[[nodiscard]] inline bool IsList(const TypeInfo& type) {
    return type.isList;
}
/// True for the type itself too.
[[nodiscard]] inline bool InheritsFrom(const TypeInfo& type, const TypeInfo& baseType) {
    return type.IsAssignableTo(baseType);
}

/// The concrete types, templates aside, that lie below every base; with `interfacesOnly`, the interfaces that do.
/// Interfaces count as abstract, so `includeInterfaces` changes nothing. `insertNull` puts a null first.
[[nodiscard]] Types GetInheritorTypes(std::span<const TypeInfo* const> baseTypes, bool insertNull = false,
                                      bool includeInterfaces = false, bool interfacesOnly = false);
/// Remembered for good, so ask only once every type is registered.
[[nodiscard]] const Types& GetInheritorTypes(const TypeInfo& baseType, bool insertNull = false,
                                             bool includeInterfaces = false, bool interfacesOnly = false);
/// Remembered likewise. Throws when two inheritors share a simple name.
[[nodiscard]] const OrderedMap<std::string, const TypeInfo*>& GetNameToInheritorTypes(const TypeInfo& baseType,
                                                                                      bool includeInterfaces = false,
                                                                                      bool interfacesOnly = false);

/// The interfaces of `type` that extend the target.
[[nodiscard]] Types GetChildrenInterfacesInType(const TypeInfo& type, const TypeInfo& targetInterface);
/// The interfaces that extend the target and nothing from outside its family.
[[nodiscard]] Types GetChildrenInterfaces(const TypeInfo& targetInterface);

struct ChildrenTypes {
    Types typeList;
    Types interfaceList;
};

/// Everything below the target, abstract types and templates too.
[[nodiscard]] ChildrenTypes GetChildrenTypes(const TypeInfo& targetInterface);

/// The classes below `fromInterface` whose interfaces of that family all lie on the way down to `toInterface`.
[[nodiscard]] Types GetTypesWithInterfacesBetween(const TypeInfo& fromInterface, const TypeInfo& toInterface);

}  // namespace Corvantis::ReflectionExt
