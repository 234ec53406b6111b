#pragma once

#include <string_view>

#include "engine/scene/Layers.h"

/// The render layers of battle models: a model moves to the second for as long as it flashes after a hit.
namespace GameLogic::LayerExt {

inline constexpr std::string_view DEFAULT_LAYER_NAME = "Default";
inline constexpr std::string_view HIT_DAMAGE_LAYER_NAME = "HitDamage";

[[nodiscard]] inline int DefaultLayer() {
    return Engine::Layers::NameToLayer(DEFAULT_LAYER_NAME);
}
[[nodiscard]] inline int HitDamageLayer() {
    return Engine::Layers::NameToLayer(HIT_DAMAGE_LAYER_NAME);
}

}  // namespace GameLogic::LayerExt
