#pragma once

#include <memory>

#include "engine/tween/Ease.h"
#include "runtime/core/Delegate.h"

namespace Engine {

namespace Internal {
class TweenNode;
}

enum class LoopType {
    Restart,
    /// Each loop goes on from where the one before ended.
    Incremental,
};

/// A handle to a change over time. Make one with `TweenValue`, a shortcut such as `TweenScale`, or `Sequence::Create`.
///
/// It plays by itself from the next tween update, whether or not a handle is kept, and is killed when it ends or its
/// owner dies. Every call on an empty or killed handle does nothing. A callback may kill or create any tween; what it
/// throws is logged. Once placed in a sequence, a tween follows the sequence and can only be killed.
class Tween {
public:
    static constexpr int ENDLESS = -1;

    Tween() = default;

    /// True until it is killed, also while it is paused.
    [[nodiscard]] bool IsActive() const;
    explicit operator bool() const { return IsActive(); }
    [[nodiscard]] bool IsPlaying() const;
    /// True when it is active and stands at its end, which it already does in the callbacks placed there.
    [[nodiscard]] bool IsComplete() const;
    /// Seconds, with the delay and all loops; infinite when it is endless.
    [[nodiscard]] float Duration() const;

    /// A value tween starts with `OutQuad`, a sequence with `Linear`.
    Tween SetEase(Ease ease) const;
    /// Set it, and the loops, before placing the tween in a sequence.
    Tween SetDelay(float seconds) const;
    Tween SetLoops(int count, LoopType type = LoopType::Restart) const;
    /// Without auto-kill it pauses at its end, and can be played back or moved from there.
    Tween SetAutoKill(bool autoKill) const;
    /// Makes it ignore the time scale.
    Tween SetUnscaledTime(bool unscaled = true) const;
    /// Kills it once the guard's owner is destroyed.
    Tween SetOwner(LifetimeGuard owner) const;

    // There is one callback of each kind: a later one replaces the earlier.
    Tween OnStart(Action callback) const;
    Tween OnComplete(Action callback) const;
    Tween OnKill(Action callback) const;

    /// Goes on in the direction that it had.
    Tween Play() const;
    Tween PlayForward() const;
    /// Runs back to its start and pauses there.
    Tween PlayBackwards() const;
    Tween Pause() const;

    /// Pauses it at a time, clamped to its duration. It stays active even at its end.
    void Goto(float seconds, bool withCallbacks = false) const;
    /// With `complete` it first jumps to its end and runs the callbacks on the way, unless it is endless.
    void Kill(bool complete = false) const;

    bool operator==(const Tween& other) const { return Node() == other.Node(); }

protected:
    friend class Sequence;

    /// Hands the node to the tween update.
    explicit Tween(const std::shared_ptr<Internal::TweenNode>& node);

    /// Null once it is killed.
    [[nodiscard]] std::shared_ptr<Internal::TweenNode> Node() const;

private:
    Tween Run(bool backwards) const;

    std::weak_ptr<Internal::TweenNode> _node;
};

}  // namespace Engine
