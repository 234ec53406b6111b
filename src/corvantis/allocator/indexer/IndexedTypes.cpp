/*
 * Keeps the numbering of types and of their compiled methods, and answers lookups from one
 * installed set of tables. A set is filled first, types before the rows that refer to them, and
 * then moved in whole by `Initialize`. A call through a proxy goes from type index and proxy
 * number to the first slot of a row, and from there by offset to the entry point.
 */
#include "corvantis/allocator/indexer/IndexedTypes.h"

#include <fmt/format.h>

#include "runtime/core/Convert.h"

namespace Corvantis::TypeIndexer {
namespace {

TypeTables& Installed() {
    return Static<TypeTables>();
}

TypeIndex IndexIn(const TypeTables& tables, std::type_index type) {
    const auto found = tables.typeToIndex.find(type);
    if (found == tables.typeToIndex.end())
        throw KeyNotFoundException(fmt::format("Type [ {} ] is not indexed.", type.name()));
    return found->second;
}

}  // namespace

std::type_index TypeIndex::Type() const {
    return IndexedTypes::GetType(*this);
}

TypeIndex TypeIndex::Find(std::type_index type) {
    return IndexedTypes::GetTypeIndex(type);
}

void TypeTables::AddType(std::type_index type) {
    // The number is the vector's length before the push, so the first type gets 0. A duplicate
    // throws before the push, which keeps both directions in step.
    if (!typeToIndex.emplace(type, CountOf(indexToType)).second) throw DuplicateKeyException();
    indexToType.push_back(type);
}

void TypeTables::AddRow(std::type_index type, ProxyIndex proxy, std::span<const CompiledMethod> methods) {
    auto& compiled = delegateIndexToCompiledMethod;
    // Looks in the tables being filled, not the installed ones. With five methods present, a row
    // of two is stored as 5 and fills slots 5 and 6.
    if (!typeToDelegateIndex.emplace(std::pair(IndexIn(*this, type).index, proxy), CountOf(compiled)).second) {
        throw DuplicateKeyException();
    }
    compiled.insert(compiled.end(), methods.begin(), methods.end());
}

namespace IndexedTypes {

void Initialize(TypeTables tables) {
    // `TypeIndex::Create` does not look up again what it has cached, so tables installed later
    // must number those types alike.
    Installed() = std::move(tables);
}

TypeIndex GetTypeIndex(std::type_index type) {
    return IndexIn(Installed(), type);
}

std::optional<TypeIndex> TryGetIndex(std::type_index type) {
    if (!Installed().typeToIndex.contains(type)) return std::nullopt;
    return GetTypeIndex(type);
}

int32_t GetIndexOrDefault(std::type_index type) {
    return TryGetIndex(type).value_or(TypeIndex::NONE);
}

std::type_index GetType(TypeIndex typeIndex) {
    return At(Installed().indexToType, typeIndex.index);
}

CompiledMethod GetCompiledMethod(DelegateIndex delegateIndex) {
    return At(Installed().delegateIndexToCompiledMethod, delegateIndex);
}

DelegateIndex GetFirstDelegateIndex(TypeIndex executorType, ProxyIndex proxy) {
    const auto found = Installed().typeToDelegateIndex.find({executorType.index, proxy});
    if (found == Installed().typeToDelegateIndex.end()) {
        throw KeyNotFoundException(fmt::format("Type {} has no methods for proxy {}.", executorType.index, proxy));
    }
    return found->second;
}

}  // namespace IndexedTypes
}  // namespace Corvantis::TypeIndexer
