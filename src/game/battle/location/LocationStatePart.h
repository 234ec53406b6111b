#pragma once

#include <vector>

#include "corvantis/world/WorldStatePart.h"
#include "corvantis/world/WorldSystem.h"
#include "game/config/levels/LocationConfig.h"

namespace GameLogic {

/// Keeps ground under the squad: a square grid of tiles around its cell, which shifts as it moves. Tiles that fall off
/// the grid are reused. They belong to the active scene, and go with that, not with the world.
class LocationStatePart final : public Corvantis::WorldStatePart {
public:
    void OnGameStart() override;
    void AdvanceTick();

    /// Cells are centred on multiples of the tile size. Null for one without a tile.
    [[nodiscard]] LocationTile* TileAt(IVec2 cell) const;

private:
    using Tile = Engine::Handle<LocationTile>;

    /// Of the grid.
    [[nodiscard]] int Side() const { return 2 * _locationConfig->maxTileLayersFromPlayer + 1; }
    /// -1 for a cell outside the grid.
    [[nodiscard]] int SlotOf(IVec2 cell) const;

    void MoveGridTo(IVec2 centre);
    void FillSpawnField();
    [[nodiscard]] Tile InstantiateRandomTile(IVec2 cell);
    [[nodiscard]] Tile TakeTile(int keyIndex);
    void RetrieveTile(LocationTile& tile);

    const LocationConfig* _locationConfig = nullptr;
    IVec2 _currentLocation{};
    std::vector<Tile> _tiles;
    std::vector<Tile> _previousTiles;
    std::vector<std::vector<Tile>> _tilePoolList;  // by template
};

class LocationSystem final : public Corvantis::WorldSystem {
public:
    void Update(float) override { Corvantis::ServiceLocator<LocationStatePart>::Require().AdvanceTick(); }
};

}  // namespace GameLogic
