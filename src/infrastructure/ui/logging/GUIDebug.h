#pragma once

#include <string_view>

namespace Engine {
class Object;
}

/// The interface's logger, for problems that it survives. A line is the prefix, a space and the message.
namespace Infrastructure::GUIDebug {

inline constexpr std::string_view PREFIX = "[UI]";

void Log(std::string_view msg, const Engine::Object* context = nullptr, std::string_view prefix = PREFIX);
void LogWarning(std::string_view msg, const Engine::Object* context = nullptr, std::string_view prefix = PREFIX);
void LogError(std::string_view msg, const Engine::Object* context = nullptr, std::string_view prefix = PREFIX);

}  // namespace Infrastructure::GUIDebug
