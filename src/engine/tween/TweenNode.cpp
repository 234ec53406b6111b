/*
 * Moves a playhead along a delay and its loops, and turns its place into calls of `Show`.
 * `Advance` and outside callers both go through `Seek`, which clamps the time, starts the tween
 * once the delay is over, shows the loop and reports completion. Since callbacks can seek or kill
 * the same node, each seek takes a new revision number, and the outer one stops when it finds the
 * number changed.
 */
#include "engine/tween/TweenNode.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "runtime/core/Log.h"

namespace Engine::Internal {

bool TweenNode::IsEndless() const {
    return std::isinf(Length());
}

float TweenNode::Length() const {
    if (settings.loops == Tween::ENDLESS) return std::numeric_limits<float>::infinity();
    // A delay of 1 and three loops of 2 seconds make 7.
    return settings.delay + LoopDuration() * static_cast<float>(settings.loops);
}

double TweenNode::Elapsed() const {
    return std::max(_time - settings.delay, 0.0);
}

void TweenNode::RequireUnplaced() const {
    if (_isNested) throw InvalidOperationException("The tween is already part of a sequence.");
}

void TweenNode::Nest() {
    RequireUnplaced();
    _isNested = true;
}

void TweenNode::Advance(float deltaTime) {
    Seek(playback.isBackwards ? _time - deltaTime : _time + deltaTime, {.withCallbacks = true});

    // A callback may have turned it round.
    if (playback.isBackwards ? _time > 0 : !IsAtEnd()) return;
    playback.isPlaying = false;
    // A tween that has run back to its start is only paused, whatever its auto-kill.
    if (playback.autoKill && !playback.isBackwards) Kill();
}

void TweenNode::Seek(double time, Move move) {
    if (!IsAlive()) return;
    const uint32_t revision = ++_revision;
    _time = time > 0 ? std::min<double>(time, Length()) : 0;

    if (!_hasBegun) {
        // Within the first delay nothing is shown, so the target keeps its value and `onStart`
        // waits.
        if (_time < settings.delay) return;
        _hasBegun = true;
        if (move.withCallbacks) Call(settings.onStart);
        if (IsOvertaken(revision)) return;
    }

    ShowTime(move);
    if (IsOvertaken(revision)) return;

    // Leaving the end clears the flag, so a tween that is played back and then forward completes
    // again.
    const bool hadCompleted = std::exchange(_hasCompleted, IsAtEnd());
    if (_hasCompleted && !hadCompleted && move.withCallbacks) Call(settings.onComplete);
}

void TweenNode::ShowTime(Move move) {
    const double duration = LoopDuration();
    double loop = 0;
    // Back in the delay the loop's start is shown; a loop without length shows its end.
    double fraction = _time < settings.delay ? 0 : 1;
    if (IsAtEnd()) {
        // Three loops of 2 seconds at time 6 would divide into loop 3, fraction 0, which is the
        // start again. The end is therefore loop 2 at fraction 1.
        loop = settings.loops - 1;
    } else if (duration > 0) {
        fraction = std::modf(Elapsed() / duration, &loop);
    }

    const uint32_t revision = _revision;
    if (loop > _loop) {
        // Finishes the old loop before the next begins, as a long frame may have jumped over its
        // end.
        Show(1, InLoop(move, _loop));
        if (IsOvertaken(revision)) return;
        RestartLoop();
    }
    _loop = loop;
    Show(Evaluate(settings.ease, static_cast<float>(fraction)), InLoop(move, loop));
}

TweenNode::Move TweenNode::InLoop(Move move, double loop) const {
    if (settings.loopType == LoopType::Incremental) move.laps += loop;
    return move;
}

void TweenNode::Kill() {
    // Marked first, so a `Kill` from within `onKill` returns here.
    if (std::exchange(_isKilled, true)) return;
    KillChildren();
    if (settings.owner.IsAlive()) Call(settings.onKill);
}

void TweenNode::Call(const Action& callback) {
    Log::Catching([&] { callback.TryInvoke(); });
}

}  // namespace Engine::Internal
