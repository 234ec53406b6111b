#pragma once

#include <concepts>
#include <string>
#include <string_view>

#include "corvantis/json/JsonExt.h"
#include "engine/platform/Preferences.h"

/// Small settings that survive a restart, in the engine's preferences. A `float` and an `int` are kept as such and any
/// other type as JSON text, so load a key as the very type that it was saved as.
/// Slow to compile: for `.cpp` files.
namespace Infrastructure::LocalSave {

[[nodiscard]] inline bool Has(std::string_view key) {
    return Engine::Preferences::HasKey(key);
}

inline void Clear(std::string_view key) {
    Engine::Preferences::DeleteKey(key);
}

inline void ClearAll() {
    Engine::Preferences::DeleteAll();
}

template <class T>
void Save(std::string_view key, const T& value) {
    if constexpr (std::same_as<T, float>) {
        Engine::Preferences::SetFloat(key, value);
    } else if constexpr (std::same_as<T, int>) {
        Engine::Preferences::SetInt(key, value);
    } else {
        Engine::Preferences::SetString(key, Corvantis::JsonExt::ToJson(value, Corvantis::SerializationType::Cut));
    }
}

/// The default when the key is absent or holds another kind. Throws for JSON text that is no `T`.
template <class T>
[[nodiscard]] T Load(std::string_view key, T defaultValue) {
    if constexpr (std::same_as<T, float>) {
        return Engine::Preferences::GetFloat(key, defaultValue);
    } else if constexpr (std::same_as<T, int>) {
        return Engine::Preferences::GetInt(key, defaultValue);
    } else {
        const std::string json = Engine::Preferences::GetString(key);
        return json.empty() ? defaultValue : Corvantis::JsonExt::FromJson<T>(json);
    }
}

}  // namespace Infrastructure::LocalSave
