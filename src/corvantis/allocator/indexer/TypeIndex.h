#pragma once

#include <cstdint>
#include <typeindex>

#include "runtime/core/Static.h"

namespace Corvantis::TypeIndexer {

/// Says in four bytes of what type a value in allocator memory is. These numbers are stored.
struct TypeIndex {
    static constexpr int32_t NONE = -1;

    int32_t index = 0;

    constexpr TypeIndex(int32_t value = 0) : index(value) {}
    constexpr operator int32_t() const { return index; }

    /// The index of `T`, looked up once. Throws when the installed tables lack it.
    template <class T>
    [[nodiscard]] static TypeIndex Create() {
        int32_t& cached = Static<Cache, T>().index;
        if (cached == NONE) cached = Find(typeid(T));
        return cached;
    }

    [[nodiscard]] std::type_index Type() const;

private:
    struct Cache {
        int32_t index = NONE;
    };

    [[nodiscard]] static TypeIndex Find(std::type_index type);
};

/// A place in the table of compiled methods.
using DelegateIndex = int32_t;
/// The number of a proxied interface.
using ProxyIndex = int32_t;

}  // namespace Corvantis::TypeIndexer
