/*
 * Turns events and their values into text, choosing the conversion by the type that each value
 * holds.
 */
#include "infrastructure/analytics/AnalyticsEventArgs.h"

#include "runtime/core/Text.h"

namespace Infrastructure {

std::string ToText(const AnalyticsValue& value) {
    return std::visit(
        []<class T>(const T& held) -> std::string {
            if constexpr (std::same_as<T, std::monostate>) {
                return {};
            } else {
                return Text::ToString(held);
            }
        },
        value);
}

std::string AnalyticsEventArgs::ToString() const {
    // The id starts on a line of its own. An event `start` with `level` 3 adds "parameters:" and
    // then an indented "level=3;".
    std::string text = "\nId: " + id;
    if (!parameters.IsEmpty()) text += "\nparameters:";
    for (const auto& [name, value] : parameters) text += "\n\t" + name + "=" + ToText(value) + ";";
    return text;
}

}  // namespace Infrastructure
