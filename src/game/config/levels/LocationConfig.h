#pragma once

#include <vector>

#include "engine/scene/Asset.h"
#include "game/battle/display/ViewTemplate.h"
#include "game/config/levels/LocationTile.h"

namespace GameLogic {

/// The endless ground of a level: square tiles, picked at random and laid around the squad as it moves.
struct LocationConfig final : Engine::Asset {
    /// The level's light and the like.
    ViewTemplate sceneSettings;
    /// The rings of cells around the squad's that always hold a tile, and those in which a tile stays once laid.
    int minTileLayersFromPlayer = 1;
    int maxTileLayersFromPlayer = 3;
    /// The edge of a cell.
    float tileSize = 10;
    std::vector<Engine::Handle<LocationTile>> tiles;

    /// Refuses rings or a size with which no grid can be laid.
    void OnAfterDeserialize() const {
        if (minTileLayersFromPlayer < 0 || minTileLayersFromPlayer > maxTileLayersFromPlayer || !(tileSize > 0)) {
            throw ArgumentException("A location needs 0 <= min rings <= max rings, and a positive tile size.");
        }
    }

    REFLECT(LocationConfig, (Engine::Asset), sceneSettings, minTileLayersFromPlayer, maxTileLayersFromPlayer, tileSize,
            tiles)
};

}  // namespace GameLogic
