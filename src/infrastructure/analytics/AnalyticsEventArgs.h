#pragma once

#include <cstdint>
#include <string>
#include <variant>

#include "runtime/core/OrderedMap.h"

namespace Infrastructure {

/// The first alternative is a value that is not known, which differs from an empty text.
using AnalyticsValue = std::variant<std::monostate, bool, int32_t, int64_t, float, double, std::string>;
/// They reach the services in the order of their adding.
using AnalyticsParameters = OrderedMap<std::string, AnalyticsValue>;

/// Empty for an unknown value; a boolean is "True" or "False".
[[nodiscard]] std::string ToText(const AnalyticsValue& value);

struct AnalyticsEventArgs {
    /// The event's name.
    std::string id;
    AnalyticsParameters parameters;

    [[nodiscard]] std::string ToString() const;
};

}  // namespace Infrastructure
