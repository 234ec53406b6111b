#pragma once

#include "engine/tween/Tween.h"

namespace Engine {

namespace Internal {
class SequenceNode;
}

/// A tween made of other tweens and of callbacks. A default one is an empty handle; `Create` makes a real one.
///
/// Fill it before it starts and before it is itself placed in a sequence; later additions throw. A tween's delay counts
/// as part of the tween. Elements whose owners have died are skipped, and the rest goes on.
class Sequence : public Tween {
public:
    Sequence() = default;

    [[nodiscard]] static Sequence Create();

    /// After everything added so far.
    Sequence Append(const Tween& tween) const;
    /// Where the element added last was placed.
    Sequence Join(const Tween& tween) const;
    /// At the start, pushing the rest back.
    Sequence Prepend(const Tween& tween) const;

    // A callback runs whenever the playhead crosses it, in either direction.
    Sequence AppendCallback(Action callback) const;
    Sequence JoinCallback(Action callback) const;
    Sequence PrependCallback(Action callback) const;

    Sequence AppendInterval(float seconds) const;

private:
    enum class Placement { Append, Join, Prepend };
    friend class Internal::SequenceNode;

    using Tween::Tween;

    Sequence Place(Placement placement, const Tween& tween) const;
    Sequence Place(Placement placement, Action callback, float length = 0) const;
    [[nodiscard]] std::shared_ptr<Internal::SequenceNode> Timeline() const;
};

}  // namespace Engine
