#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

#include "runtime/reflection/Serializer.h"

namespace Engine {

/// The 32 groups by which cameras and passes pick objects. A name gets its number when it is first used, so numbers
/// mean nothing outside one run, except that "Default" is 0 and "UI" is 1.
namespace Layers {

inline constexpr int COUNT = 32;
inline constexpr int DEFAULT = 0;
inline constexpr int UI = 1;

/// Throws when all are taken.
[[nodiscard]] int NameToLayer(std::string_view name);
/// Empty for a layer without a name.
[[nodiscard]] std::string LayerToName(int layer);

}  // namespace Layers

/// A set of layers. In content: a list of names, "Everything", or {"except": [names]}.
struct LayerMask {
    uint32_t bits = 0;

    [[nodiscard]] static constexpr LayerMask Everything() { return {~0u}; }
    [[nodiscard]] static LayerMask Of(std::initializer_list<std::string_view> names);

    [[nodiscard]] constexpr bool Contains(int layer) const { return (bits >> layer & 1) != 0; }

    bool operator==(const LayerMask&) const = default;
};

}  // namespace Engine

template <>
struct Runtime::Serializer<Engine::LayerMask> {
    static void Read(Engine::LayerMask& mask, const Json& json, JsonReader& reader);
};
