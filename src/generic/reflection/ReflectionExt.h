#pragma once

#include <any>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <typeindex>
#include <utility>
#include <vector>

#include "runtime/core/Delegate.h"
#include "runtime/core/OrderedMap.h"
#include "runtime/reflection/TypeRegistry.h"

/// Discovers the game's extensible parts among the registered types. An assembly is the name of a `TypeModule`.
///
/// **Discovery sees only the allowed modules**: those whose name contains "Infrastructure", "Game", "UI", "Audio" or
/// "Content", and not "Editor".
namespace Generic::ReflectionExt {

using Assemblies = std::vector<std::string>;

/// In the order of their first registration.
[[nodiscard]] Assemblies GetAssemblies(const Delegate<bool(const std::string&)>& predicate);
/// All of them when no name is given.
[[nodiscard]] Assemblies GetAssemblies(std::span<const std::string> names = {});
[[nodiscard]] Assemblies GetAllowedAssemblies();

/// By its short name, or with `checkFullName` by either. Null when the module has none.
[[nodiscard]] const TypeInfo* GetTypeByName(std::string_view assembly, std::string_view typeName,
                                            bool checkFullName = false);
/// By its short name, in the named modules or else in the allowed ones.
bool TryGetType(std::string_view typeName, const TypeInfo*& type, std::span<const std::string> assemblyNames = {});
bool TryGetType(std::string_view typeName, const TypeInfo*& type, bool checkFullName, const Assemblies& assemblies);

/// The types that are a `baseType` and not abstract, by module and then in the order of registration.
[[nodiscard]] std::vector<const TypeInfo*> GetAllTypes(const std::type_info& baseType, bool includeSelf = true);

template <class T>
[[nodiscard]] std::vector<const TypeInfo*> GetAllTypes(bool includeSelf = true) {
    return GetAllTypes(typeid(T), includeSelf);
}

/// An attribute that lets `CreateInstance` reach a constructor with parameters:
/// `type.Attribute(Constructor::Of<Timer, float>());`
struct Constructor {
    std::vector<std::type_index> parameters;
    void* (*create)(std::span<const std::any> arguments) = nullptr;

    template <class T, class... Parameters>
    [[nodiscard]] static Constructor Of() {
        return {{typeid(Parameters)...}, [](std::span<const std::any> arguments) -> void* {
                    // Braces, for their order of evaluation.
                    auto next = arguments.begin();
                    return new T{std::any_cast<Parameters>(*next++)...};
                }};
    }
};

namespace Internal {
/// The `base` part of a new `type`, which the caller owns.
[[nodiscard]] void* Construct(const TypeInfo& type, const std::type_info& base, std::span<const std::any> arguments);
}  // namespace Internal

template <class T, class... Arguments>
    requires std::constructible_from<T, Arguments...>
[[nodiscard]] std::unique_ptr<T> CreateInstance(Arguments&&... arguments) {
    return std::make_unique<T>(std::forward<Arguments>(arguments)...);
}

/// Throws when `type` is no `T`, or has no constructor for exactly these arguments.
template <class T>
[[nodiscard]] std::unique_ptr<T> CreateInstance(const TypeInfo& type, std::span<const std::any> arguments = {}) {
    return std::unique_ptr<T>(static_cast<T*>(Internal::Construct(type, typeid(T), arguments)));
}

/// False for any failure, that of the constructor too.
template <class T>
bool TryCreateInstance(const TypeInfo& type, std::unique_ptr<T>& instance) {
    try {
        instance = CreateInstance<T>(type);
    } catch (const std::exception&) {
        instance.reset();
    }
    return instance != nullptr;
}

/// One instance of each of `GetAllTypes<T>` that can be created.
template <class T>
[[nodiscard]] OrderedMap<const TypeInfo*, std::unique_ptr<T>> InstantiateAllTypesMap(ActionOf<T&> activator = {}) {
    OrderedMap<const TypeInfo*, std::unique_ptr<T>> instances;
    for (const TypeInfo* type : GetAllTypes<T>()) {
        std::unique_ptr<T> instance;
        if (TryCreateInstance(*type, instance)) activator.TryInvoke(*instances.Add(type, std::move(instance)));
    }
    return instances;
}

template <class T>
bool TryGetAttribute(const TypeInfo& type, const T*& attribute, bool inherit = false) {
    for (const std::any& own : type.attributes) {
        if ((attribute = std::any_cast<T>(&own))) return true;
    }
    const auto inherited = inherit ? type.Attributes<T>() : std::vector<const T*>();
    attribute = inherited.empty() ? nullptr : inherited.front();
    return attribute != nullptr;
}

template <class T>
[[nodiscard]] bool HasAttribute(const TypeInfo& type, bool inherit = false) {
    const T* attribute = nullptr;
    return TryGetAttribute(type, attribute, inherit);
}

/// The short name of the object's run-time type, which must be registered.
template <class T>
[[nodiscard]] const std::string& GetTypeName(const T& object) {
    return TypeRegistry::RefTo(object).type->name;
}

/// A member of an object: the member itself, or a computed property's result, which `owner` keeps alive.
struct MemberValue : ObjectRef {
    std::shared_ptr<void> owner;
};

/// The field of exactly that name, or the property of that name in any case; own members before inherited ones.
/// Tests false when there is none.
[[nodiscard]] MemberValue GetValue(ObjectRef source, std::string_view name);
/// An element of that member. Tests false when it is no sequence, or too short.
[[nodiscard]] MemberValue GetValue(ObjectRef source, std::string_view name, int index);

/// The public method template's instance that the type describes as "Name<A, B>". Null when there is none.
[[nodiscard]] const MethodInfo* GetGenericMethod(const TypeInfo& type, std::string_view name,
                                                 std::span<const TypeInfo* const> typeArguments);

}  // namespace Generic::ReflectionExt
