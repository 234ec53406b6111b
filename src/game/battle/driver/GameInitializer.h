#pragma once

#include <memory>

#include "engine/scene/Component.h"
#include "game/battle/setup/GameWorldSettings.h"

namespace GameLogic {

class GameRuntime;
class GameWorld;

enum class GameSceneState { Unloaded, Loading, Loaded };

/// Starts and ends battles, each in a fresh sub-scene. It is a service from the moment that it wakes, and must lie
/// outside that sub-scene. Both calls are safe at any moment, also from the events of a tick.
class GameInitializer final : public Engine::Component {
public:
    /// The engine's time scale.
    float gameSpeed = 1;
    float tickTime = 0.033f;
    /// The seconds between a screen's closing and the battle's going on.
    float resumeDelay = 0.5f;
    int entitiesCapacity = 2048;

    [[nodiscard]] GameSceneState CurrentState() const { return _currentState; }
    /// Whether nothing is left of the last battle, and no other is on its way.
    [[nodiscard]] bool IsIdle() const { return _currentState == GameSceneState::Unloaded && !_isUnloading; }

    /// Replaces any running battle, over the next few frames. The callback runs before the new world starts, which it
    /// does as soon as it is made, ahead of its first update.
    /// While an earlier start is still loading, that one takes these settings and keeps its own callback.
    void RestartGame(const GameWorldSettings& gameWorldSettings, Action gameLoadedCallback = {});
    /// No further tick runs. The world itself lasts until its scene is unloaded, since views read it to their end.
    void EndGame();

private:
    void Awake() override;
    void OnDestroy() override;

    void DestroyWorld();
    void OnSceneUnloaded();
    void OnSceneLoaded();
    void CancelStart();
    void ReleaseWorld();

    Engine::Handle<GameRuntime> _gameRuntime;
    /// A new one is made only once the last is gone.
    std::shared_ptr<GameWorld> _world;
    GameWorldSettings _gameWorldSettings;
    Action _gameLoadedCallback;
    GameSceneState _currentState = GameSceneState::Unloaded;
    bool _shouldInterruptGameStart = false;
    bool _isUnloading = false;

    REFLECT(GameInitializer, (Engine::Component), gameSpeed, tickTime, resumeDelay, entitiesCapacity)
};

}  // namespace GameLogic
