/*
 * Sends all three levels through one writer, which adds the prefix and passes the context object's
 * name to the runtime log.
 */
#include "infrastructure/ui/logging/GUIDebug.h"

#include <fmt/format.h>

#include "engine/scene/Object.h"
#include "runtime/core/Log.h"

namespace Infrastructure::GUIDebug {
namespace {

void Write(LogLevel level, std::string_view msg, const Engine::Object* context, std::string_view prefix) {
    // Prefix and message are arguments, not the format string, so braces in them stay literal. No
    // context gives an empty name.
    Runtime::Log::Write(level, fmt::format("{} {}", prefix, msg), context ? context->Name() : "");
}

}  // namespace

void Log(std::string_view msg, const Engine::Object* context, std::string_view prefix) {
    Write(LogLevel::Info, msg, context, prefix);
}

void LogWarning(std::string_view msg, const Engine::Object* context, std::string_view prefix) {
    Write(LogLevel::Warning, msg, context, prefix);
}

void LogError(std::string_view msg, const Engine::Object* context, std::string_view prefix) {
    Write(LogLevel::Error, msg, context, prefix);
}

}  // namespace Infrastructure::GUIDebug
