#include "corvantis/utilities/ReflectionExt.h"

#include <algorithm>
#include <map>
#include <tuple>

#include "runtime/core/Static.h"
#include "runtime/reflection/TypeRegistry.h"

namespace Corvantis::ReflectionExt {
namespace {

using NameMap = OrderedMap<std::string, const TypeInfo*>;

struct Caches {
    std::map<std::tuple<const TypeInfo*, bool, bool, bool>, Types> types;
    std::map<const Types*, NameMap> namesToTypes;
};

Types Select(std::span<const TypeInfo* const> types, auto predicate) {
    Types selected;
    std::ranges::copy_if(types, std::back_inserter(selected), [&](const TypeInfo* type) { return predicate(*type); });
    return selected;
}

bool Extends(const TypeInfo& type, const TypeInfo& target) {
    return std::ranges::count(type.Interfaces(), target.name, &TypeInfo::name) > 0;
}

bool IsChild(const TypeInfo& type, const TypeInfo& target) {
    return &type != &target && Extends(type, target);
}

bool IsBelow(const TypeInfo& type, const TypeInfo& base) {
    return &type != &base && type.IsAssignableTo(base);
}

}  // namespace

std::string GetGenericTypeName(const TypeInfo& type) {
    return type.name.substr(0, type.name.find('`'));
}

Types GetInheritorTypes(std::span<const TypeInfo* const> baseTypes, bool insertNull, bool /*includeInterfaces*/,
                        bool interfacesOnly) {
    Types types = Select(TypeRegistry::All(), [&](const TypeInfo& type) {
        const bool isOfKind =
            interfacesOnly ? type.isInterface : !type.isInterface && !type.isAbstract && !type.isGeneric;
        return isOfKind &&
               std::ranges::all_of(baseTypes, [&](const TypeInfo* base) { return IsBelow(type, Require(base)); });
    });
    if (insertNull) types.insert(types.begin(), nullptr);
    return types;
}

const Types& GetInheritorTypes(const TypeInfo& baseType, bool insertNull, bool includeInterfaces, bool interfacesOnly) {
    const auto [entry, isNew] =
        Static<Caches>().types.try_emplace({&baseType, insertNull, includeInterfaces, interfacesOnly});
    if (isNew) entry->second = GetInheritorTypes(Types{&baseType}, insertNull, includeInterfaces, interfacesOnly);
    return entry->second;
}

const NameMap& GetNameToInheritorTypes(const TypeInfo& baseType, bool includeInterfaces, bool interfacesOnly) {
    const Types& types = GetInheritorTypes(baseType, false, includeInterfaces, interfacesOnly);
    auto& cache = Static<Caches>().namesToTypes;
    if (const auto found = cache.find(&types); found != cache.end()) return found->second;

    NameMap names;
    for (const TypeInfo* type : types) names.Add(type->name, type);
    return cache.emplace(&types, std::move(names)).first->second;
}

Types GetChildrenInterfacesInType(const TypeInfo& type, const TypeInfo& targetInterface) {
    if (!IsChild(type, targetInterface)) return {};
    return Select(type.Interfaces(), [&](const TypeInfo& own) { return IsChild(own, targetInterface); });
}

Types GetChildrenInterfaces(const TypeInfo& targetInterface) {
    const auto isInFamily = [&](const TypeInfo* type) {
        return type == &targetInterface || Extends(*type, targetInterface);
    };
    return Select(TypeRegistry::All(), [&](const TypeInfo& type) {
        return type.isInterface && IsChild(type, targetInterface) && std::ranges::all_of(type.Interfaces(), isInFamily);
    });
}

ChildrenTypes GetChildrenTypes(const TypeInfo& targetInterface) {
    ChildrenTypes children;
    for (const TypeInfo* type : TypeRegistry::All()) {
        if (IsBelow(*type, targetInterface))
            (type->isInterface ? children.interfaceList : children.typeList).push_back(type);
    }
    return children;
}

Types GetTypesWithInterfacesBetween(const TypeInfo& fromInterface, const TypeInfo& toInterface) {
    const auto liesOnTheWay = [&](const TypeInfo* own) {
        return own == &toInterface || !Extends(*own, fromInterface) || Extends(toInterface, *own);
    };
    return Select(TypeRegistry::All(), [&](const TypeInfo& type) {
        return !type.isInterface && Extends(type, fromInterface) &&
               std::ranges::all_of(type.Interfaces(), liesOnTheWay);
    });
}

}  // namespace Corvantis::ReflectionExt
