#pragma once

#include <string>
#include <string_view>

/// Small values that are kept between runs, in "preferences.json" in the data folder; without one, only in memory.
/// Reading a key that is absent, or that holds another kind, gives the default. A file that cannot be understood is set
/// aside with a warning.
namespace Engine::Preferences {

[[nodiscard]] int GetInt(std::string_view key, int defaultValue = 0);
[[nodiscard]] float GetFloat(std::string_view key, float defaultValue = 0);
[[nodiscard]] std::string GetString(std::string_view key, std::string_view defaultValue = {});

void SetInt(std::string_view key, int value);
void SetFloat(std::string_view key, float value);
void SetString(std::string_view key, std::string_view value);

[[nodiscard]] bool HasKey(std::string_view key);
void DeleteKey(std::string_view key);
void DeleteAll();

/// Replaces the file, atomically, if anything has changed; a failure is logged. The host also saves now and then, when
/// the focus is lost and at the end.
void Save();

}  // namespace Engine::Preferences
