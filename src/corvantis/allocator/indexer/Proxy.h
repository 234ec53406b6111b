#pragma once

#include <array>

#include "corvantis/allocator/indexer/IndexedTypes.h"

namespace Corvantis::TypeIndexer {

/// Calls an interface's methods on a value that has no virtual table, given only its address.
/// A proxy derives from this, has one function per method, and a `Compile<TSource>()` that lists the entry points in
/// the same order. It is valid only for the type for which `IndexedTypes::GetProxy` made it.
template <ProxyIndex INDEX>
class Proxy {
public:
    static constexpr ProxyIndex PROXY_INDEX = INDEX;

    [[nodiscard]] DelegateIndex FirstDelegateIndex() const { return _firstDelegateIndex; }
    void SetFirstDelegateIndex(DelegateIndex value) { _firstDelegateIndex = value; }

protected:
    /// `Args` must be spelled exactly as the entry point has them.
    template <class... Args>
    void Call(int slot, void* executor, std::type_identity_t<Args>... args) const {
        const CompiledMethod method = IndexedTypes::GetCompiledMethod(_firstDelegateIndex + slot);
        reinterpret_cast<void (*)(void*, Args...)>(method.functionPointer)(executor, args...);
    }

    /// The entry point of a member that `TSource` has or inherits.
    template <class TSource, auto MEMBER, class... Args>
    static CompiledMethod EntryPoint() {
        return CompiledMethod::Create(
            +[](void* executor, Args... args) { (static_cast<TSource*>(executor)->*MEMBER)(args...); });
    }

private:
    DelegateIndex _firstDelegateIndex = 0;
};

/// Marks a value with `void Invoke()`.
struct IAction : IIndexedType {};

struct IActionProxy : Proxy<0> {
    void Invoke(void* executor) const { Call<>(0, executor); }

    template <class TSource>
    static std::array<CompiledMethod, 1> Compile() {
        return {EntryPoint<TSource, &TSource::Invoke>()};
    }
};

}  // namespace Corvantis::TypeIndexer
