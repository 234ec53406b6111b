#pragma once

#include <cmath>
#include <type_traits>

#include "runtime/core/Exception.h"

/// How the collections compare their elements.
namespace Corvantis::Internal {

/// `==`, except that a bare NaN matches a NaN, so that a list of floats can find whatever it holds.
template <class Value, class Element>
[[nodiscard]] bool Matches(const Value& value, const Element& element) {
    if constexpr (std::is_floating_point_v<Value> && std::is_floating_point_v<Element>) {
        return value == element || (std::isnan(value) && std::isnan(element));
    } else {
        return value == element;
    }
}

/// Negative when `x` goes first, positive when `y` does: by `CompareTo` where there is one, else by `<`, NaN first.
template <class T>
[[nodiscard]] int CompareElements(const T& x, const T& y) {
    if constexpr (requires { x.CompareTo(y); }) {
        return x.CompareTo(y);
    } else if constexpr (requires { x->CompareTo(*y); }) {
        return Require(x).CompareTo(Require(y));
    } else {
        if constexpr (std::is_floating_point_v<T>) {
            if (std::isnan(x) || std::isnan(y)) return int{std::isnan(y)} - int{std::isnan(x)};
        }
        return int{y < x} - int{x < y};
    }
}

}  // namespace Corvantis::Internal
