#pragma once

#include <memory>
#include <vector>

#include "engine/scene/Component.h"
#include "game/battle/physics/ColliderForms.h"

namespace GameLogic {

/// Something that enters and leaves the battle with its tile.
class TileSubObject : public Engine::Component {
public:
    virtual void Initialize() {}
    virtual void DeInitialize() {}

    REFLECT(TileSubObject, (Engine::Component))
};

/// A rock or a tree: an immovable body where its scene object stands, scaled by that object's x scale in the world.
class CircleGameObstacle final : public TileSubObject {
public:
    std::shared_ptr<const IColliderForm> form = std::make_shared<CircleForm>();

    void Initialize() override;
    void DeInitialize() override;

private:
    Corvantis::Entity _entity;

    REFLECT(CircleGameObstacle, (TileSubObject), form)
};

/// The root of a tile's template. A tile is reused many times in a battle.
class LocationTile final : public Engine::Component {
public:
    /// The edge that it was authored with; it is scaled to fit the location's cells.
    float tileSize = 1;
    /// Left out in content, it is all those below the tile.
    std::vector<Engine::Handle<TileSubObject>> subObjects;

    /// The place of its template in the location's list.
    [[nodiscard]] int KeyIndex() const { return _keyIndex; }
    void SetKeyIndex(int keyIndex) { _keyIndex = keyIndex; }

    void Initialize();
    void DeInitialize();

    void OnContentLoaded() override;

private:
    int _keyIndex = 0;

    REFLECT(LocationTile, (Engine::Component), tileSize, subObjects)
};

}  // namespace GameLogic
