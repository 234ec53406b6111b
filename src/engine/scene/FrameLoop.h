#pragma once

#include "runtime/core/Event.h"

namespace Engine {

/// The steps of a frame, in order. In each, the loop's own work (in brackets) comes before the subscribers.
enum class FramePhase {
    /// What the devices sent since the last frame becomes this frame's input.
    Input,
    PointerEvents,
    /// [Posted calls and task continuations.]
    Tasks,
    /// [Start callbacks.] Components enabled later in the frame start before their first update of any kind.
    Start,
    /// [Fixed updates.] As many times as fixed steps are due, perhaps none.
    FixedUpdate,
    /// [Updates, in the order in which the components were enabled.]
    Update,
    /// [Routines.]
    Routines,
    Tweens,
    /// Animators and particles.
    Animation,
    /// [Late updates.]
    LateUpdate,
    Layout,
    Audio,
    Draw,
    /// [Tasks that wait for `EndOfFrame`.] Deferred destruction follows.
    EndOfFrame,
};

/// Runs the game a frame at a time. It has no clock and no window: the desktop host or a test calls `Step`.
namespace FrameLoop {

/// Subscribers run in the order of subscribing; an exception in one is logged and stops nothing else.
[[nodiscard]] Event<>& On(FramePhase phase);

/// Raised by `Begin`, around the loading of the first scene.
[[nodiscard]] Event<>& BeforeFirstScene();
[[nodiscard]] Event<>& AfterFirstScene();
void Begin(const Action& loadFirstScene);

/// Runs one frame that took `realDeltaTime` seconds. Throws when called from inside a frame.
void Step(float realDeltaTime);

/// Destroys every scene and kept object, with their callbacks.
void Shutdown();

/// Ends the game as it quits, for the host: raises `Application::Quitting`, lets every worker end and makes the calls
/// that they posted, since a worker may read what the scenes hold, then shuts down, waits for the work that the
/// teardown itself started and makes the calls that the teardown and that work posted. Throws when called from inside
/// a frame.
void End();

/// Gives `Time::RealtimeSinceStartup` a source of its own.
void SetRealtimeClock(Delegate<double()> clock);

}  // namespace FrameLoop
}  // namespace Engine
