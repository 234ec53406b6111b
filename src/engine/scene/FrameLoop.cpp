/*
 * Drives the game through a fixed series of phases, each of which runs the engine's own work and
 * then raises that phase's event. The events and the mark of a running frame share one static
 * state. Begin comes once before the frames, Step runs one of them, and the two ways of tearing
 * down refuse to run inside a frame.
 */
#include "engine/scene/FrameLoop.h"

#include <array>
#include <cmath>

#include "engine/platform/Application.h"
#include "engine/scene/Clock.h"
#include "engine/scene/Lifecycle.h"
#include "engine/scene/RoutineRunner.h"
#include "runtime/core/Log.h"
#include "runtime/core/RaiseCatching.h"
#include "runtime/core/Static.h"
#include "runtime/tasks/Scheduler.h"

namespace Engine::FrameLoop {
namespace {

using Internal::Clock;
using Internal::Lifecycle;

struct LoopState {
    // Sized by the last phase and indexed by the enum value, so EndOfFrame must stay last.
    std::array<Event<>, static_cast<size_t>(FramePhase::EndOfFrame) + 1> phases;
    Event<> beforeFirstScene;
    Event<> afterFirstScene;
    bool isInFrame = false;
};

void RunPhase(FramePhase phase, void (*ownWork)() = nullptr) {
    // Caught apart from the event, so the subscribers still get their turn when the engine's own
    // work throws.
    if (ownWork) Log::Catching(ownWork);
    RaiseCatching(On(phase));
}

void ResumeTasks() {
    Scheduler::Update(Static<Clock>().deltaTime, Static<Clock>().unscaledDeltaTime);
}

void RunRoutines() {
    Static<Internal::RoutineRunner>().Update();
}

}  // namespace

Event<>& On(FramePhase phase) {
    return Static<LoopState>().phases[static_cast<size_t>(phase)];
}

Event<>& BeforeFirstScene() {
    return Static<LoopState>().beforeFirstScene;
}

Event<>& AfterFirstScene() {
    return Static<LoopState>().afterFirstScene;
}

void Begin(const Action& loadFirstScene) {
    RaiseCatching(BeforeFirstScene());
    loadFirstScene.TryInvoke();
    RaiseCatching(AfterFirstScene());
}

void Step(float realDeltaTime) {
    // Checked before the flag is set, so a refused time leaves the loop ready for the next call.
    // Zero is allowed.
    if (!std::isfinite(realDeltaTime) || realDeltaTime < 0) throw OutOfRangeException("A frame cannot take that long.");
    bool& isInFrame = Static<LoopState>().isInFrame;
    if (std::exchange(isInFrame, true)) throw InvalidOperationException("A frame is already running.");

    Clock& clock = Static<Clock>();
    // Comes before the phases, since ResumeTasks hands this frame's deltas to the scheduler.
    clock.BeginFrame(realDeltaTime);
    RunPhase(FramePhase::Input);
    RunPhase(FramePhase::PointerEvents);
    RunPhase(FramePhase::Tasks, ResumeTasks);
    RunPhase(FramePhase::Start, Lifecycle::RunStarts);
    while (clock.TryBeginFixedStep()) RunPhase(FramePhase::FixedUpdate, Lifecycle::RunFixedUpdates);
    RunPhase(FramePhase::Update, Lifecycle::RunUpdates);
    RunPhase(FramePhase::Routines, RunRoutines);
    RunPhase(FramePhase::Tweens);
    RunPhase(FramePhase::Animation);
    RunPhase(FramePhase::LateUpdate, Lifecycle::RunLateUpdates);
    RunPhase(FramePhase::Layout);
    RunPhase(FramePhase::Audio);
    RunPhase(FramePhase::Draw);
    RunPhase(FramePhase::EndOfFrame, Scheduler::FinishFrame);
    // Runs after the drawing and the last subscribers, so what was doomed during the frame lasts
    // through it. The frame still counts as running, so a destruction callback cannot start
    // another.
    Lifecycle::FinishFrame();

    isInFrame = false;
}

void Shutdown() {
    if (Static<LoopState>().isInFrame) throw InvalidOperationException("The loop cannot shut down inside a frame.");
    Scenes::UnloadEverything();
    // Destroying a scene only buries its objects, and no later frame would come to free them.
    Lifecycle::FinishFrame();
}

void End() {
    if (Static<LoopState>().isInFrame) throw InvalidOperationException("The loop cannot end inside a frame.");
    Application::ReportQuitting();
    Scheduler::StopBackgroundWork();
    Shutdown();
    Scheduler::StopBackgroundWork();
}

void SetRealtimeClock(Delegate<double()> clock) {
    Static<Clock>().realtime = std::move(clock);
}

}  // namespace Engine::FrameLoop
