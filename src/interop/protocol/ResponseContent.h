#pragma once

#include <optional>
#include <string>

#include "runtime/reflection/Reflect.h"

namespace Ostrevan {

/// The body of the backend's answer to a sign-in or a sync. Each member is a whole JSON text, absent when unchanged.
struct ResponseContent {
    std::optional<std::string> modelJson;
    std::optional<std::string> configJson;
    /// What the backend did with the request's lines, as the header `GameEventsApplied` would say it, where that would
    /// be too long for a header; a report in both places says the same.
    std::optional<std::string> appliedJson;

    REFLECT(ResponseContent, (), modelJson, configJson, appliedJson)
};

}  // namespace Ostrevan
