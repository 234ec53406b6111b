#pragma once

#include <memory>
#include <vector>

#include "engine/scene/Component.h"

namespace Corvantis {
class World;
}

namespace GameLogic {

/// Advances the battle in whole ticks, and holds the count of those who have paused it. `GameInitializer` makes it.
/// A slow frame costs one long update, not several short ones. The count outlives worlds.
class GameRuntime final : public Engine::Component {
public:
    /// Makes it a service.
    void Initialize();
    /// Null stops the updates.
    void SetWorld(std::shared_ptr<Corvantis::World> world);

    [[nodiscard]] bool CanUpdate() const;
    [[nodiscard]] int PauseCount() const { return _pauseCount; }
    /// Whether a battle has started, and has not ended: whatever shows it may read it whole.
    [[nodiscard]] bool HasBattle() const;
    /// Whether it has a battle and every pause of it is on its way out: a screen that waits for the player holds it,
    /// the moment after one has closed does not.
    [[nodiscard]] bool IsUnderWay() const;

    /// Starts the world, which then stands whole, as it begins, until the first tick that the pauses let through. Run
    /// outside a tick.
    void StartWorld();

    /// Each pause must be released exactly once: a release too many stops the battle as well.
    void PauseSimulation();
    /// Releases one after the initializer's `resumeDelay`.
    void StartSimulationResuming();
    void ResumeSimulation();
    /// Its effect lasts only until the next frame, so that the delay of a resume can run out during a pause.
    void UpdateTimeScale() const;

    /// Runs the action now, or if a world is in the midst of an update, as soon as that is over, after those
    /// asked for earlier.
    void RunOutsideUpdate(Action action);

private:
    static constexpr int MAX_QUIET_TICKS = 5;

    void Update() override;
    void LateUpdate() override;
    void OnDestroy() override;

    void FinishResuming();
    void AdvanceWorld(float tickTime);
    /// Runs a phase of the world, whose listeners may end the battle.
    void Drive(const std::function<void(Corvantis::World&)>& phase);

    std::shared_ptr<Corvantis::World> _world;
    float _worldTimeDebt = 0;
    int _pauseCount = 0;
    /// Those of the pauses whose delayed release has begun.
    int _resumingCount = 0;
    bool _isDriving = false;
    std::vector<Action> _afterUpdate;

    REFLECT(GameRuntime, (Engine::Component))
};

}  // namespace GameLogic
