/*
 * Lays tiles around the squad and recycles them as it moves. `_tiles` is a flat square grid
 * centred on `_currentLocation`, and SlotOf turns a cell into an index in it. When the squad
 * enters another cell, MoveGridTo shifts the grid and pools what falls off, then FillSpawnField
 * fills the gaps near the squad from the pools or with new instances.
 */
#include "game/battle/location/LocationStatePart.h"

#include "engine/scene/Instantiate.h"
#include "game/battle/display/ViewExt.h"
#include "game/battle/squad/PlayerStatePart.h"
#include "game/config/levels/LevelConfig.h"
#include "game/config/settings/ViewConfig.h"
#include "runtime/core/Random.h"

using namespace Corvantis;

namespace GameLogic {

void LocationStatePart::OnGameStart() {
    if (ServiceLocator<const LevelConfig>::Require().levelData.showPlayerBar) {
        ViewExt::InstantiateScenery(ServiceLocator<const ViewConfig>::Require().squadBarPanel);
    }
    // Set before the resize below, because Side reads it.
    _locationConfig = &ServiceLocator<const LocationConfig>::Require();
    ViewExt::InstantiateScenery(_locationConfig->sceneSettings);

    _tiles.resize(Side() * Side());
    _tilePoolList.resize(_locationConfig->tiles.size());
    FillSpawnField();
}

void LocationStatePart::AdvanceTick() {
    const Vec2 inCells =
        ServiceLocator<PlayerStatePart>::Require().squadData.averagePosition / _locationConfig->tileSize;
    // Rounded towards zero, so the squad counts as being in cell 0 over twice the width.
    const IVec2 cell{Saturate<int16_t>(inCells.x), Saturate<int16_t>(inCells.y)};
    if (cell == _currentLocation) return;
    MoveGridTo(cell);
    FillSpawnField();
}

LocationTile* LocationStatePart::TileAt(IVec2 cell) const {
    const int slot = _locationConfig ? SlotOf(cell) : -1;
    return slot < 0 ? nullptr : _tiles[slot].Get();
}

int LocationStatePart::SlotOf(IVec2 cell) const {
    // Counted from the grid's corner: with 2 layers the side is 5, so around (10, 10) the cell
    // (11, 9) has place (3, 1) and slot 3 * 5 + 1 = 16.
    const IVec2 place = cell - _currentLocation + _locationConfig->maxTileLayersFromPlayer;
    const bool isInside = place.x >= 0 && place.x < Side() && place.y >= 0 && place.y < Side();
    return isInside ? place.x * Side() + place.y : -1;
}

void LocationStatePart::MoveGridTo(IVec2 centre) {
    // The exchange moves the centre at once, so SlotOf below answers for the new grid while
    // `oldCorner` still belongs to the old one.
    const IVec2 oldCorner = std::exchange(_currentLocation, centre) - _locationConfig->maxTileLayersFromPlayer;
    _previousTiles.assign(_tiles.size(), {});
    // Leaves `_tiles` blank at its full size and the old grid in `_previousTiles`, with both
    // buffers reused.
    _previousTiles.swap(_tiles);
    for (int oldSlot = 0; oldSlot < CountOf(_previousTiles); ++oldSlot) {
        const Tile tile = _previousTiles[oldSlot];
        // Undoes SlotOf: slot 16 on a side of 5 is place (3, 1) from the old corner.
        const int slot = SlotOf(oldCorner + IVec2(oldSlot / Side(), oldSlot % Side()));
        if (slot >= 0) {
            _tiles[slot] = tile;
        } else if (tile) {
            RetrieveTile(*tile);
        }
    }
}

void LocationStatePart::FillSpawnField() {
    if (_locationConfig->tiles.empty()) return;
    // Fills fewer layers than the grid can hold if the minimum is below the maximum, so tiles
    // survive small steps back and forth. The minimum may not exceed the maximum, or SlotOf gives
    // -1 here.
    const int rings = _locationConfig->minTileLayersFromPlayer;
    for (int x = -rings; x <= rings; ++x) {
        for (int y = -rings; y <= rings; ++y) {
            const IVec2 cell = _currentLocation + IVec2(x, y);
            if (!TileAt(cell)) At(_tiles, SlotOf(cell)) = InstantiateRandomTile(cell);
        }
    }
}

LocationStatePart::Tile LocationStatePart::InstantiateRandomTile(IVec2 cell) {
    const Tile tile = TakeTile(Random::Shared().Range(0, CountOf(_locationConfig->tiles)));
    const float cellSize = _locationConfig->tileSize;
    tile->GetTransform().SetPosition(Vec3(cell.x, 0, cell.y) * cellSize);
    // Stretches the tile to its cell: one of size 10 in a cell of 20 is scaled by 2.
    tile->GetTransform().SetLocalScale(Vec3(cellSize / tile->tileSize));
    tile->Initialize();
    return tile;
}

LocationStatePart::Tile LocationStatePart::TakeTile(int keyIndex) {
    std::vector<Tile>& pool = _tilePoolList[keyIndex];
    while (!pool.empty()) {
        const Tile idle = pool.back();
        pool.pop_back();
        // A pooled tile may have been destroyed meanwhile. Its empty handle is dropped and the
        // next one tried.
        if (idle) return idle;
    }
    LocationTile& made = Engine::Instantiate(*_locationConfig->tiles[keyIndex]);
    // RetrieveTile finds the right pool by this index.
    made.SetKeyIndex(keyIndex);
    return made;
}

void LocationStatePart::RetrieveTile(LocationTile& tile) {
    tile.DeInitialize();
    _tilePoolList[tile.KeyIndex()].emplace_back(tile);
}

}  // namespace GameLogic
