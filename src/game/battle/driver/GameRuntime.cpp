/*
 * Turns frame time into whole ticks for the world it holds, and keeps them back while the pause
 * count is above zero. Starting, updating and late updating all reach the world through `Drive`,
 * which marks it busy meanwhile. Work given to `RunOutsideUpdate` in that time waits in
 * `_afterUpdate`, which `Drive` empties once the phase is over.
 */
#include "game/battle/driver/GameRuntime.h"

#include "corvantis/services/QLog.h"
#include "corvantis/world/World.h"
#include "engine/scene/Time.h"
#include "game/battle/driver/GameInitializer.h"
#include "generic/events/TimeEvent.h"
#include "runtime/core/Convert.h"

using namespace Corvantis;

namespace GameLogic {

void GameRuntime::Initialize() {
    _pauseCount = 0;
    _resumingCount = 0;
    ServiceLocator<GameRuntime>::Register(this);
}

void GameRuntime::SetWorld(std::shared_ptr<World> world) {
    _world = std::move(world);
    // Time that the last world had not yet used must not be paid out to the new one.
    _worldTimeDebt = 0;
}

bool GameRuntime::CanUpdate() const {
    return _pauseCount == 0 && _world && _world->IsInitialized();
}

bool GameRuntime::HasBattle() const {
    return _world && _world->IsStarted();
}

bool GameRuntime::IsUnderWay() const {
    return _pauseCount == _resumingCount && HasBattle();
}

void GameRuntime::StartWorld() {
    RunOutsideUpdate([this] {
        // Checked when the action runs, not when it is asked for, since the world may have been
        // replaced or started while it waited.
        if (_world && !_world->IsStarted()) Drive(&World::Start);
    });
}

void GameRuntime::PauseSimulation() {
    ++_pauseCount;
    UpdateTimeScale();
}

void GameRuntime::StartSimulationResuming() {
    const float delay = ServiceLocator<GameInitializer>::Require().resumeDelay;
    Generic::TimeEvent::CreateDelayEvent({this, &GameRuntime::FinishResuming}, delay).Schedule();
    // The pause itself stays until the delay is over. With one pause, both counts are now 1:
    // `IsUnderWay` already holds, while `CanUpdate` does not.
    ++_resumingCount;
}

void GameRuntime::FinishResuming() {
    --_resumingCount;
    ResumeSimulation();
}

void GameRuntime::ResumeSimulation() {
    --_pauseCount;
    UpdateTimeScale();
}

void GameRuntime::UpdateTimeScale() const {
    Engine::Time::SetTimeScale(_pauseCount > 0 ? 0 : 1);
}

void GameRuntime::RunOutsideUpdate(Action action) {
    if (!_isDriving) return action();
    _afterUpdate.push_back(std::move(action));
}

void GameRuntime::Update() {
    const GameInitializer* initializer = ServiceLocator<GameInitializer>::Instance();
    if (!initializer) return;
    Engine::Time::SetTimeScale(initializer->gameSpeed);
    if (CanUpdate()) AdvanceWorld(initializer->tickTime);
}

void GameRuntime::LateUpdate() {
    if (_world) Drive(&World::LateUpdate);
}

void GameRuntime::OnDestroy() {
    ServiceLocator<GameRuntime>::UnRegister(this);
}

void GameRuntime::AdvanceWorld(float tickTime) {
    _worldTimeDebt += Engine::Time::DeltaTime();
    // In slow motion the ticks get shorter rather than rarer, so that it stays smooth.
    if (const float scale = Engine::Time::TimeScale(); scale < 1) {
        // At a scale of 0.5 and a tick of 0.033, a debt of 0.02 is paid by one tick of 0.02. A
        // debt of 0.04 gives two of 0.0165 and leaves 0.007.
        const bool fitsOneTick = _worldTimeDebt > tickTime * scale && _worldTimeDebt <= tickTime;
        tickTime = fitsOneTick ? _worldTimeDebt : tickTime * scale;
    }
    const int ticks = tickTime > 0 ? Truncate(_worldTimeDebt / tickTime) : 0;
    if (ticks < 1) return;

    const float deltaTime = tickTime * static_cast<float>(ticks);
    _worldTimeDebt -= deltaTime;
    // One update covers all the ticks: a debt of 0.1 at 0.033 makes three, so the world gets 0.099
    // and 0.001 is carried over.
    Drive([deltaTime](World& world) { world.Update(deltaTime); });
    if (ticks > MAX_QUIET_TICKS) QLog::LogWarningFormat(this, "{0} ticks was processed in this frame.", ticks);
}

void GameRuntime::Drive(const std::function<void(World&)>& phase) {
    // This copy keeps the world alive through the phase, even if a listener calls `SetWorld`
    // meanwhile.
    const std::shared_ptr<World> world = _world;
    _isDriving = true;
    Log::Catching([&] { phase(*world); });
    _isDriving = false;
    // The queue is emptied before the first action runs, so an action that leads to new entries
    // does not change the list being walked.
    for (const Action& action : std::exchange(_afterUpdate, {})) action.TryInvoke();
}

}  // namespace GameLogic
