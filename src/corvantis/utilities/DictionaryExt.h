#pragma once

#include <type_traits>

#include "runtime/core/Exception.h"

namespace Corvantis::DictionaryExt {

/// Whether two maps hold the same pairs, in any order. A null `b` is unequal; a null `a` throws.
template <class Map>
[[nodiscard]] bool IsDictionaryEqual(const Map* a, const std::type_identity_t<Map>* b) {
    if (!a) ThrowNullReference("a");
    return a == b || (b && *a == *b);
}

}  // namespace Corvantis::DictionaryExt
