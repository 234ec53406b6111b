/*
 * Plays tweens, callbacks and pauses along one timeline. The handle's methods pass through
 * `Sequence::Place` to the shared `SequenceNode`, which gives each element a start time. In
 * playback `Show` turns progress into a playhead position, compares it with the previous one and
 * walks the elements forwards or backwards, seeking tweens to their own local time and calling
 * callbacks as they are crossed.
 */
#include "engine/tween/Sequence.h"

#include <algorithm>
#include <cmath>
#include <ranges>
#include <vector>

#include "engine/tween/TweenNode.h"
#include "runtime/core/Math.h"

namespace Engine {

class Internal::SequenceNode final : public TweenNode {
public:
    /// A tween, a callback, or with neither a pause.
    struct Element {
        std::shared_ptr<TweenNode> tween;
        Action callback;
        float length = 0;
        float start = 0;
        /// The playhead has crossed its end.
        bool isPassed = false;

        [[nodiscard]] float End() const { return start + length; }
    };

    void Place(Sequence::Placement placement, Element element) {
        // These checks come before `Nest`, so a placement they refuse leaves the tween untouched.
        RequireUnplaced();
        if (HasBegun()) throw InvalidOperationException("The sequence has already started.");
        if (element.tween.get() == this) throw InvalidOperationException("A sequence cannot contain itself.");
        if (element.tween) element.tween->Nest();

        auto position = _elements.begin();
        if (placement == Sequence::Placement::Prepend) {
            for (Element& other : _elements) other.start += element.length;
        } else {
            // `Append` starts at the end of everything so far, `Join` together with the element
            // placed last. Appending 2 s and 1 s gives the starts 0 and 2; joining 3 s then starts
            // at 2 and stretches the duration to 5.
            element.start = placement == Sequence::Placement::Append ? _duration : _lastStart;
            position = std::ranges::upper_bound(_elements, element.start, {}, &Element::start);
        }
        _lastStart = element.start;
        _elements.insert(position, std::move(element));
        // Looks at every end, since prepending has moved them all.
        for (const Element& each : _elements) _duration = std::max(_duration, each.End());
    }

private:
    [[nodiscard]] float LoopDuration() const override { return _duration; }

    void Show(float progress, Move move) override {
        // With an endless element inside there are no fractions, only time.
        const double position = std::isinf(_duration) ? Elapsed() : Clamp01(progress) * _duration;
        // An unchanged position counts as forwards.
        const bool isBackwards = position < std::exchange(_position, position);
        isBackwards ? MoveBack(move) : MoveForward(move);
    }

    void MoveForward(Move move) {
        const uint32_t revision = Revision();
        for (Element& element : _elements) {
            // The elements are ordered by start, so the first one still ahead ends the walk. The
            // revision is taken before any visit and tested before each further one, so the walk
            // gives up once a visit has led to its being overtaken.
            if (element.start > _position || IsOvertaken(revision)) return;
            if (element.isPassed) continue;
            // Marked before the visit, so that code run by the visit already finds it passed. An
            // element the playhead has jumped over is still visited once, at its full length: with
            // start 2 and length 1, a position of 3.5 seeks it to 1, not 1.5.
            element.isPassed = _position >= element.End();
            Visit(element, element.isPassed ? element.length : _position - element.start, move);
        }
    }

    void MoveBack(Move move) {
        const uint32_t revision = Revision();
        for (Element& element : _elements | std::views::reverse) {
            if (IsOvertaken(revision)) return;
            const bool isReached = element.tween ? element.tween->HasBegun() : element.isPassed;
            // At position 0 nothing stays passed. Otherwise a callback placed at 0, whose end is 0
            // as well, would keep its mark and stay silent in the next loop.
            const bool staysPassed = _position > 0 && _position >= element.End();
            if (!isReached || staysPassed) continue;
            element.isPassed = false;
            // The time is negative for an element that starts after the playhead: start 2 at
            // position 0.5 gives -1.5.
            Visit(element, _position - element.start, move);
        }
    }

    static void Visit(const Element& element, double time, Move move) {
        if (element.tween) {
            element.tween->Seek(time, move);
        } else if (move.withCallbacks) {
            Call(element.callback);
        }
    }

    void RestartLoop() override {
        _position = 0;
        // Rewinds the tweens that have begun and clears the passed marks, without calling the
        // callbacks on the way back.
        MoveBack({.withCallbacks = false});
    }

    void KillChildren() override {
        for (const Element& element : _elements) {
            if (element.tween) element.tween->Kill();
        }
    }

    /// Ordered by start; those that start together keep the order in which they were placed.
    std::vector<Element> _elements;
    float _duration = 0;
    float _lastStart = 0;
    double _position = 0;
};

Sequence Sequence::Create() {
    return Sequence(std::make_shared<Internal::SequenceNode>());
}

Sequence Sequence::Append(const Tween& tween) const {
    return Place(Placement::Append, tween);
}

Sequence Sequence::Join(const Tween& tween) const {
    return Place(Placement::Join, tween);
}

Sequence Sequence::Prepend(const Tween& tween) const {
    return Place(Placement::Prepend, tween);
}

Sequence Sequence::AppendCallback(Action callback) const {
    return Place(Placement::Append, std::move(callback));
}

Sequence Sequence::JoinCallback(Action callback) const {
    return Place(Placement::Join, std::move(callback));
}

Sequence Sequence::PrependCallback(Action callback) const {
    return Place(Placement::Prepend, std::move(callback));
}

Sequence Sequence::AppendInterval(float seconds) const {
    // A negative pause would let the next element start before the end of the previous ones.
    return Place(Placement::Append, nullptr, std::max(0.f, seconds));
}

Sequence Sequence::Place(Placement placement, const Tween& tween) const {
    const auto timeline = Timeline();
    const auto child = tween.Node();
    // The length is read once, at placement, and fixes where later elements start. When either
    // handle has no node, nothing is placed.
    if (timeline && child) timeline->Place(placement, {.tween = child, .length = child->Length()});
    return *this;
}

Sequence Sequence::Place(Placement placement, Action callback, float length) const {
    if (const auto timeline = Timeline())
        timeline->Place(placement, {.callback = std::move(callback), .length = length});
    return *this;
}

std::shared_ptr<Internal::SequenceNode> Sequence::Timeline() const {
    // The cast is unchecked: it relies on every `Sequence` being built on a `SequenceNode`, as
    // `Create` does. A null node stays null, which the callers test for.
    return std::static_pointer_cast<Internal::SequenceNode>(Node());
}

}  // namespace Engine
