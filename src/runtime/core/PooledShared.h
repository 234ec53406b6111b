#pragma once

#include <memory>
#include <memory_resource>
#include <utility>

inline namespace Runtime {

namespace Detail {

/// Never destroyed, not even by `ResetStatics`: whatever was made from it may go later.
inline std::pmr::memory_resource& SharedObjectMemory() {
    static auto* const memory = new std::pmr::unsynchronized_pool_resource();
    return *memory;
}

}  // namespace Detail

/// `make_shared` for small objects that come and go in every tick: it reuses the memory of those that are gone.
/// Make them, and let go of them, on the main thread only.
template <class T, class... Args>
[[nodiscard]] std::shared_ptr<T> MakePooledShared(Args&&... args) {
    return std::allocate_shared<T>(std::pmr::polymorphic_allocator<T>(&Detail::SharedObjectMemory()),
                                   std::forward<Args>(args)...);
}

}  // namespace Runtime
