#pragma once

#include "engine/scene/Asset.h"

namespace Generic {

/// The base of the game's richer data assets.
struct AdvancedDataAsset : Engine::Asset {
    REFLECT(AdvancedDataAsset, (Engine::Asset))
};

}  // namespace Generic
