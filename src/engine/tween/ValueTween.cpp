/*
 * Implements tweens of a single value. The node reads its start through the getter the first time
 * it is shown, or takes it from `From`, and then passes start and progress to the shape on every
 * step. The base class does the timing and easing.
 */
#include "engine/tween/ValueTween.h"

#include <algorithm>
#include <optional>

#include "engine/tween/TweenNode.h"

namespace Engine {
namespace {

template <class T>
class ValueNode final : public Internal::TweenNode {
public:
    ValueNode(LifetimeGuard owner, ValueTween<T>::Getter get, ValueTween<T>::Shape shape, float duration)
        : _target(owner), _get(std::move(get)), _shape(std::move(shape)), _duration(std::max(0.f, duration)) {
        // `_target` has already copied the guard, so it may be moved away now.
        settings.owner = std::move(owner);
        settings.ease = Ease::OutQuad;
    }

    void StartFrom(T value) {
        _start = value;
        // Shown directly and not through a seek, so neither the delay nor a callback is involved.
        Show(0, {});
    }

private:
    [[nodiscard]] float LoopDuration() const override { return _duration; }

    void Show(float progress, Move move) override {
        if (!_target.IsAlive()) return Kill();
        // Read once and kept, so each further loop starts from the same value.
        if (!_start) _start = _get();
        // From 10 to 20, the third incremental loop at 0.25 gets 2.25, and a straight line gives
        // 32.5.
        _shape(*_start, progress + static_cast<float>(move.laps));
    }

    /// Kept apart from the owner, which a caller may replace.
    LifetimeGuard _target;
    ValueTween<T>::Getter _get;
    ValueTween<T>::Shape _shape;
    float _duration;
    std::optional<T> _start;
};

}  // namespace

template <class T>
ValueTween<T>::ValueTween(LifetimeGuard owner, Getter get, Shape shape, float duration)
    : Tween(std::make_shared<ValueNode<T>>(std::move(owner), std::move(get), std::move(shape), duration)) {}

template <class T>
ValueTween<T> ValueTween<T>::From(T value) const {
    if (const auto node = Node()) static_cast<ValueNode<T>&>(*node).StartFrom(value);
    return *this;
}

// `ValueNode` is visible only here, so another value type needs a line here and one in the header.
template class ValueTween<float>;
template class ValueTween<Vec2>;
template class ValueTween<Vec3>;
template class ValueTween<Color>;

}  // namespace Engine
