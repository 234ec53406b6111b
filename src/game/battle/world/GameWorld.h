#pragma once

#include "corvantis/world/EntityWorld.h"
#include "game/battle/setup/GameWorldSettings.h"

namespace GameLogic {

/// One battle. It needs the game settings, the meta settings, the rules and a model to be in force, and a message hub.
/// It makes no window and no sound: whoever shows it registers an `IViewInstaller`.
class GameWorld final : public Corvantis::EntityWorld {
public:
    GameWorld(int entitiesCapacity, GameWorldSettings settings);
    ~GameWorld() override;

    /// Null between battles.
    [[nodiscard]] static GameWorld* Instance() { return Corvantis::ServiceLocator<GameWorld>::Instance(); }

    [[nodiscard]] const GameWorldSettings& GameSettings() const { return _gameSettings; }
    void SetGameSettings(const GameWorldSettings& settings) { _gameSettings = settings; }

    /// Also safe after an `Initialize` that threw.
    void DeInitialize() override;

private:
    void AddStateParts() override;
    void AddSystems() override;

    GameWorldSettings _gameSettings;
};

}  // namespace GameLogic
