#pragma once

#include <concepts>
#include <functional>
#include <optional>
#include <ranges>
#include <string>
#include <string_view>
#include <type_traits>

#include "corvantis/pooling/CollectionPools.h"
#include "runtime/core/Text.h"

namespace Corvantis::StringExt {

inline constexpr std::string_view NULL_TEXT = "NULL";
inline constexpr std::string_view EMPTY = "EMPTY";

[[nodiscard]] inline bool IsNullOrEmpty(std::optional<std::string_view> str) {
    return !str || str->empty();
}
[[nodiscard]] inline bool IsNullOrWhiteSpace(std::optional<std::string_view> str) {
    return !str || Text::IsWhiteSpace(*str);
}

/// Removes every occurrence of `value`, which must not be empty.
[[nodiscard]] std::string Remove(std::string_view str, std::string_view value);

using Text::Format;

/// The look of a composite text. The defaults give "\n1. a\n2. b".
struct CompositeLayout {
    /// A line feed before each item, or else a blank after it.
    bool vertical = true;
    bool numerate = true;
    /// Stands before every item, in place of its number.
    std::string_view separator;

    void Append(std::string& text, int index, std::string_view item) const;
};

/// The default getter: an item's own text, or that of what it points to.
struct OwnText {
    template <class T>
    std::string operator()(const T& item) const {
        if constexpr (!std::convertible_to<T, std::string_view> && requires { *item; }) {
            return Text::ToString(*item);
        } else {
            return Text::ToString(item);
        }
    }
};

/// An item that is a null pointer or an empty optional reads "NULL". A getter that also takes the position, counted
/// from 0, is asked for such an item too, and " NULL" follows its text.
template <class T, class Getter>
[[nodiscard]] std::string ItemText(const T& item, int index, Getter& getter) {
    bool isNull = false;
    if constexpr (requires { *item, !item; }) isNull = !item;

    if constexpr (std::invocable<Getter&, const T&, int>) {
        return std::string(std::invoke(getter, item, index)) + (isNull ? " NULL" : "");
    } else {
        return isNull ? std::string(NULL_TEXT) : std::string(std::invoke(getter, item));
    }
}

/// Renders a collection for a log line; one without items reads "EMPTY".
template <std::ranges::range Items, class Getter = OwnText>
[[nodiscard]] std::string GetCompositeString(Items&& items, CompositeLayout layout = {}, Getter getter = {}) {
    auto text = StringBuilderPool::GetScoped();
    int count = 0;
    for (const auto& item : items) {
        layout.Append(*text, count, ItemText(item, count, getter));
        ++count;
    }
    return count == 0 ? std::string(EMPTY) : *text;
}

/// A null list reads "NULL"; any other null sequence gives an empty text.
template <std::ranges::range Items, class Getter = OwnText>
[[nodiscard]] std::string GetCompositeString(Items* items, CompositeLayout layout = {}, Getter getter = {}) {
    if (items) return GetCompositeString(*items, layout, getter);
    constexpr bool IS_LIST = requires { (*items)[0]; };
    return IS_LIST ? std::string(NULL_TEXT) : std::string();
}

}  // namespace Corvantis::StringExt
