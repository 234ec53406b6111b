#pragma once

#include <span>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "runtime/core/TypeName.h"
#include "runtime/reflection/TypeInfo.h"

inline namespace Runtime {

/// The types that may be found by name or by base, in the order of their registration (see `TypeModule`).
/// It only ever grows, and `ResetStatics` leaves it alone. Register before any other thread reads it.
namespace TypeRegistry {

/// Adding a type again does nothing; giving its stored name to another type throws.
void Add(const TypeInfo& type, std::string_view module, std::string_view fullName);

[[nodiscard]] std::span<const TypeInfo* const> All();

/// Null for a type that is not registered.
[[nodiscard]] const TypeInfo* Find(const std::type_info& id);
/// By "Full.Name, Module".
[[nodiscard]] const TypeInfo* FindByStoredName(std::string_view storedName);
/// Those assignable to `base` whose plain, full or stored name is `name`.
[[nodiscard]] std::vector<const TypeInfo*> FindByName(std::string_view name, const std::type_info& base);

/// The types below `base` that can be created.
[[nodiscard]] std::vector<const TypeInfo*> ConcreteTypesOf(const std::type_info& base);

/// The whole object behind a reference, as its run-time type. Throws when that type is not registered.
template <class T>
    requires std::is_polymorphic_v<T>
[[nodiscard]] ObjectRef RefTo(const T& object) {
    const TypeInfo* type = Find(typeid(object));
    if (!type) throw KeyNotFoundException("This kind of [ " + TypeName<T>() + " ] is not registered.");
    return {const_cast<void*>(dynamic_cast<const void*>(&object)), type};
}

}  // namespace TypeRegistry
}  // namespace Runtime
