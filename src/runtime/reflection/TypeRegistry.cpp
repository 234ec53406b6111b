/*
 * Keeps the registered types in three tables: in order, by C++ identity and by name. `Add`
 * completes a description's names and then fills all three, and the lookups only read them. Names
 * may be shared between types except for the stored name, which leads to one type.
 */
#include "runtime/reflection/TypeRegistry.h"

#include <map>
#include <typeindex>
#include <unordered_map>

inline namespace Runtime {
namespace TypeRegistry {
namespace {

struct Tables {
    std::vector<const TypeInfo*> all;
    std::unordered_map<std::type_index, const TypeInfo*> byId;
    /// Holds each type under its plain, full and stored names.
    std::multimap<std::string, const TypeInfo*, std::less<>> byName;
};

// Created on first use, so registration works during the start of other statics, and never
// destroyed.
Tables& GetTables() {
    static auto* const tables = new Tables();
    return *tables;
}

auto Named(std::string_view name) {
    const auto [first, last] = GetTables().byName.equal_range(name);
    return std::ranges::subrange(first, last);
}

}  // namespace

void Add(const TypeInfo& type, std::string_view module, std::string_view fullName) {
    // Comes before the names are set, so a second registration, even under another name, changes
    // nothing.
    if (Find(*type.id)) return;

    // The description is made before its names are known; this is the one place that completes it.
    auto& named = const_cast<TypeInfo&>(type);
    named.fullName = fullName;
    named.module = module;
    const std::string storedName = type.StoredName();
    // Checked before the tables are touched, so a duplicate leaves them as they were. The names
    // must be set by now, as the stored name is made from them.
    if (FindByStoredName(storedName)) throw DuplicateKeyException("Two types are named [ " + storedName + " ].");

    Tables& tables = GetTables();
    tables.all.push_back(&type);
    tables.byId.emplace(*type.id, &type);
    tables.byName.emplace(storedName, &type);
    // A name equal to one already entered is skipped, or `FindByName` would return the type twice.
    // Without a module the stored name is the full name; without a namespace the full name is
    // usually the plain one.
    if (type.fullName != storedName) tables.byName.emplace(type.fullName, &type);
    if (type.name != type.fullName) tables.byName.emplace(type.name, &type);
}

// A view into the vector, which a later `Add` may invalidate.
std::span<const TypeInfo* const> All() {
    return GetTables().all;
}

const TypeInfo* Find(const std::type_info& id) {
    const auto found = GetTables().byId.find(id);
    return found == GetTables().byId.end() ? nullptr : found->second;
}

const TypeInfo* FindByStoredName(std::string_view storedName) {
    for (const auto& [name, type] : Named(storedName)) {
        // The key alone is not enough, since it may be another type's plain or full name.
        if (type->StoredName() == storedName) return type;
    }
    return nullptr;
}

std::vector<const TypeInfo*> FindByName(std::string_view name, const std::type_info& base) {
    std::vector<const TypeInfo*> matches;
    for (const auto& [key, type] : Named(name)) {
        if (type->IsAssignableTo(base)) matches.push_back(type);
    }
    return matches;
}

std::vector<const TypeInfo*> ConcreteTypesOf(const std::type_info& base) {
    std::vector<const TypeInfo*> matches;
    for (const TypeInfo* type : All()) {
        // An interface is excluded even if it could be created, and so is `base` itself.
        if (type->create && !type->isInterface && *type->id != base && type->IsAssignableTo(base))
            matches.push_back(type);
    }
    return matches;
}

}  // namespace TypeRegistry
}  // namespace Runtime
