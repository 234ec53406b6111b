#pragma once

#include <map>
#include <optional>
#include <span>
#include <unordered_map>
#include <utility>
#include <vector>

#include "corvantis/allocator/indexer/TypeIndex.h"

namespace Corvantis::TypeIndexer {

/// Marks a type that is meant to get a type index.
struct IIndexedType {};

/// An entry point whose first parameter is the address of the value that it works on.
struct CompiledMethod {
    void (*functionPointer)() = nullptr;

    template <class... Args>
    [[nodiscard]] static CompiledMethod Create(void (*entryPoint)(void*, Args...)) {
        return {reinterpret_cast<void (*)()>(entryPoint)};
    }
};

/// The closed set of indexed types and of their interface methods. Numbers follow the order of adding, and are stored
/// in allocator memory: only ever append.
struct TypeTables {
    std::unordered_map<std::type_index, TypeIndex> typeToIndex;
    std::vector<std::type_index> indexToType;
    std::vector<CompiledMethod> delegateIndexToCompiledMethod;
    std::map<std::pair<int32_t, ProxyIndex>, DelegateIndex> typeToDelegateIndex;

    /// A type added twice is a `DuplicateKeyException`.
    template <class... T>
    void AddTypes() {
        (AddType(typeid(T)), ...);
    }

    /// Compiles the methods of one interface for types that have been added.
    template <class TProxy, class... T>
    void AddProxies() {
        (AddRow(typeid(T), TProxy::PROXY_INDEX, TProxy::template Compile<T>()), ...);
    }

private:
    void AddType(std::type_index type);
    void AddRow(std::type_index type, ProxyIndex proxy, std::span<const CompiledMethod> methods);
};

/// The process-wide tables. They are empty until they are installed, which must precede any use of a type index.
namespace IndexedTypes {

void Initialize(TypeTables tables);

/// Throws `KeyNotFoundException` for a type that has none.
[[nodiscard]] TypeIndex GetTypeIndex(std::type_index type);
[[nodiscard]] std::optional<TypeIndex> TryGetIndex(std::type_index type);
[[nodiscard]] int32_t GetIndexOrDefault(std::type_index type);
[[nodiscard]] std::type_index GetType(TypeIndex typeIndex);

[[nodiscard]] CompiledMethod GetCompiledMethod(DelegateIndex delegateIndex);
/// Throws `KeyNotFoundException` when the type was not compiled for the interface.
[[nodiscard]] DelegateIndex GetFirstDelegateIndex(TypeIndex executorType, ProxyIndex proxy);

template <class TProxy>
[[nodiscard]] TProxy GetProxy(TypeIndex executorType) {
    TProxy proxy;
    proxy.SetFirstDelegateIndex(GetFirstDelegateIndex(executorType, TProxy::PROXY_INDEX));
    return proxy;
}

template <class T, class TProxy>
[[nodiscard]] TProxy GetProxy() {
    return GetProxy<TProxy>(TypeIndex::Create<T>());
}

}  // namespace IndexedTypes
}  // namespace Corvantis::TypeIndexer
