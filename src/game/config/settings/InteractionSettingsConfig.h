#pragma once

#include "engine/scene/Asset.h"

namespace GameLogic {

struct InteractionSettingsConfig final : Engine::Asset {
    /// How fast an attracted item flies. One slower than the squad can be outrun.
    float magnetizeSpeed = 5;

    REFLECT(InteractionSettingsConfig, (Engine::Asset), magnetizeSpeed)
};

}  // namespace GameLogic
