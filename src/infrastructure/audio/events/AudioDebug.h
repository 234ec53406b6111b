#pragma once

#include <string>
#include <string_view>

#include "runtime/core/Log.h"

/// Logs with the audio code's prefix. `context` names the object that the line is about.
namespace Infrastructure::AudioDebug {

inline constexpr const char* PREFIX = "[Audio] ";

inline void LogError(const std::string& message, std::string_view context = {}) {
    Log::Error(PREFIX + message, context);
}

inline void LogWarning(const std::string& message, std::string_view context = {}) {
    Log::Warning(PREFIX + message, context);
}

}  // namespace Infrastructure::AudioDebug
