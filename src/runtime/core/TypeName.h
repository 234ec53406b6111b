#pragma once

#include <string>
#include <string_view>

inline namespace Runtime {

namespace Detail {

/// Cuts the type out of the signature of `TypeName` and drops every namespace and enclosing class.
[[nodiscard]] std::string ShortTypeName(std::string_view signature);

}  // namespace Detail

/// The name of `T` without namespaces, for messages: "SimpleList<Entity>". Never store it or match against it.
template <class T>
[[nodiscard]] const std::string& TypeName() {
    static const auto* const name = new std::string(Detail::ShortTypeName(__PRETTY_FUNCTION__));
    return *name;
}

}  // namespace Runtime
