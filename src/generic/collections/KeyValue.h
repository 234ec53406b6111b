#pragma once

#include <memory>
#include <utility>

#include "runtime/reflection/Reflect.h"

namespace Tessaply {

/// A pair that can be stored.
template <class TKey, class TValue>
struct KeyValue {
    TKey key{};
    TValue value{};

    operator std::pair<TKey, TValue>() const { return {key, value}; }

    REFLECT(KeyValue, (), key, value)
};

/// A pair whose value is stored with its concrete type.
template <class TKey, class TValue>
using KeyReferenceValue = KeyValue<TKey, std::shared_ptr<TValue>>;

/// Marks a record whose only stored field is a list.
struct IArrayContainer {};

}  // namespace Tessaply
