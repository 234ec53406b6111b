#pragma once

#include <algorithm>
#include <concepts>

namespace Ostrevan {

/// A rule record that can say whether another one means the same. That may leave members out, so it is not `==`.
template <class T>
concept IModelEquatable = requires(const T& record) {
    { record.ModelEquals(record) } -> std::same_as<bool>;
};

template <class List>
[[nodiscard]] bool ListModelEquals(const List& left, const List& right) {
    return std::ranges::equal(left, right, []<IModelEquatable T>(const T& a, const T& b) { return a.ModelEquals(b); });
}

}  // namespace Ostrevan
