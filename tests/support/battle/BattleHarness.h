#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/scene/Scene.h"
#include "game/battle/world/GameWorld.h"
#include "support/engine/EngineHarness.h"

namespace Ostrevan {
struct GameModel;
}

namespace GameLogic {

struct BetweenLevelSave;

/// Puts the shipped settings and rules in force, with a new player's progress, and runs battles tick by tick, unseen.
class BattleHarness {
public:
    static constexpr float TICK = 0.033f;

    BattleHarness();
    ~BattleHarness();

    EngineHarness engine;

    /// Change it freely before a battle.
    [[nodiscard]] Ostrevan::GameModel& Model() { return *_model; }
    /// Fills every slot of the squad and every deck, and puts all characters and spells at one level.
    void GiveFullSquad(int metaLevel = 1);
    /// Begins a run of that level of the map in the model, as the play button does.
    void BeginRun(int levelIndex = 0);

    /// Ends any battle and makes a new one, which starts with its first tick.
    GameWorld& Start(const GameWorldSettings& settings = {}, std::shared_ptr<const BetweenLevelSave> save = {});
    void End();

    void Tick(int count = 1);
    /// As many ticks as cover that time.
    void RunFor(float seconds);

    /// A part of the running world, or any other service.
    template <class T>
    [[nodiscard]] static T& Part() {
        return Corvantis::ServiceLocator<T>::Require();
    }

private:
    std::shared_ptr<Ostrevan::GameModel> _model;
    std::unique_ptr<GameWorld> _world;
    Engine::Handle<Engine::Scene> _scene;
};

}  // namespace GameLogic
