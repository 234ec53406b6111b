#include "game/battle/driver/GameInitializer.h"

#include "engine/scene/Scene.h"
#include "game/battle/driver/GameRuntime.h"
#include "game/battle/world/GameWorld.h"
#include "infrastructure/app/GameSceneManager.h"
#include "runtime/core/Log.h"

using namespace Corvantis;
using namespace Infrastructure;

namespace GameLogic {

void GameInitializer::RestartGame(const GameWorldSettings& gameWorldSettings, Action gameLoadedCallback) {
    _gameWorldSettings = gameWorldSettings;
    _shouldInterruptGameStart = false;
    ServiceLocator<GameWorldSettings>::Register(gameWorldSettings);
    if (_currentState == GameSceneState::Loading) return;

    _currentState = GameSceneState::Loading;
    _gameLoadedCallback = std::move(gameLoadedCallback);
    DestroyWorld();
}

void GameInitializer::EndGame() {
    if (_currentState == GameSceneState::Loading) {
        _shouldInterruptGameStart = true;
        return;
    }
    _currentState = GameSceneState::Unloaded;
    DestroyWorld();
}

void GameInitializer::Awake() {
    _gameRuntime = GetSceneObject().AddComponent<GameRuntime>();
    _gameRuntime->Initialize();
    ServiceLocator<GameInitializer>::Register(this);
}

void GameInitializer::OnDestroy() {
    ServiceLocator<GameInitializer>::UnRegister(this);
    if (_gameRuntime) _gameRuntime->SetWorld(nullptr);
    // There is no later frame to wait for.
    if (Engine::Scene* scene = Engine::Scenes::Find(EnumName(SceneType::EmptySubScene))) Engine::Scenes::Unload(*scene);
    ReleaseWorld();
}

void GameInitializer::DestroyWorld() {
    _gameRuntime->SetWorld(nullptr);
    // An unload under way serves this request too.
    if (std::exchange(_isUnloading, true)) return;
    GameSceneManager::UnLoadSceneAsync(SceneType::EmptySubScene, {this, &GameInitializer::OnSceneUnloaded});
}

void GameInitializer::OnSceneUnloaded() {
    // Still counted as unloading, in case a listener of the world's end asks for the next battle.
    ReleaseWorld();
    _isUnloading = false;
    if (_currentState != GameSceneState::Loading) return;
    if (_shouldInterruptGameStart) return CancelStart();
    GameSceneManager::LoadSceneAsync(SceneType::EmptySubScene, {this, &GameInitializer::OnSceneLoaded}, true);
}

void GameInitializer::OnSceneLoaded() {
    try {
        if (!_shouldInterruptGameStart) {
            _world = std::make_shared<GameWorld>(entitiesCapacity, _gameWorldSettings);
            _world->Initialize();
        }
    } catch (...) {
        CancelStart();
        DestroyWorld();
        throw;
    }
    // Asked again, because making the world raises events.
    if (_shouldInterruptGameStart) {
        CancelStart();
        return DestroyWorld();
    }

    _gameRuntime->SetWorld(_world);
    _currentState = GameSceneState::Loaded;
    std::exchange(_gameLoadedCallback, {}).TryInvoke();
    // At once, rather than in its first tick, which a pause may hold back: until then the screen would show the last
    // battle's panels over an empty ground, and a pause screen opened meanwhile a squad of no one.
    _gameRuntime->StartWorld();
}

void GameInitializer::CancelStart() {
    _currentState = GameSceneState::Unloaded;
    _gameLoadedCallback = {};
}

void GameInitializer::ReleaseWorld() {
    if (!_world) return;
    const Action end = [world = std::exchange(_world, nullptr)] {
        // A listener that throws must not keep the next battle from starting.
        Log::Catching([&] { world->DeInitialize(); });
    };
    if (!_gameRuntime) return end();
    _gameRuntime->RunOutsideUpdate(end);
}

}  // namespace GameLogic
