#pragma once

#include <optional>
#include <string>

#include "runtime/reflection/Reflect.h"

namespace Ostrevan {

/// The body of the backend's answer to a sign-in or a sync. Each member is a whole JSON text, absent when unchanged.
struct ResponseContent {
    std::optional<std::string> modelJson;
    std::optional<std::string> configJson;

    REFLECT(ResponseContent, (), modelJson, configJson)
};

}  // namespace Ostrevan
