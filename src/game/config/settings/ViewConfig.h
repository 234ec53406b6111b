#pragma once

#include "engine/scene/Asset.h"
#include "game/battle/display/ViewTemplate.h"

namespace GameLogic {

struct ViewConfig final : Engine::Asset {
    /// The bars that follow the squad.
    ViewTemplate squadBarPanel;
    /// How long a model stays lit after a hit, in seconds.
    float hitHighlightDuration = 0.5f;

    REFLECT(ViewConfig, (Engine::Asset), squadBarPanel, hitHighlightDuration)
};

}  // namespace GameLogic
