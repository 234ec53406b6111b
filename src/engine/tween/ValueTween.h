#pragma once

#include "engine/tween/Tween.h"
#include "runtime/core/Math.h"

namespace Engine {

/// A tween of one `float`, `Vec2`, `Vec3` or `Color`. It reads its start value when it starts, not when it is made.
template <class T>
class ValueTween : public Tween {
public:
    using Getter = Delegate<T()>;
    using Setter = ActionOf<T>;
    /// Puts the target where it belongs at an eased progress, which incremental loops carry beyond 1.
    using Shape = ActionOf<T /* start */, float /* progress */>;

    ValueTween() = default;
    /// For a change that is no straight line; `TweenValue` makes those.
    ValueTween(LifetimeGuard owner, Getter get, Shape shape, float duration);

    /// Starts from `value`, and applies it at once.
    ValueTween From(T value) const;
};

/// Moves a value to `end`. Neither function is called once the owner is gone.
template <class T>
ValueTween<T> TweenValue(LifetimeGuard owner, typename ValueTween<T>::Getter get, typename ValueTween<T>::Setter set,
                         T end, float duration) {
    const auto line = [set = std::move(set), end](T start, float progress) {
        set(progress == 1 ? end : LerpUnclamped(start, end, progress));
    };
    return {std::move(owner), std::move(get), line, duration};
}

/// Moves a property of a `Guarded` object: `TweenProperty(image, &Image::Fill, &Image::SetFill, 1.f, 0.3f)`.
template <class Target, class Get, class Set, class T>
ValueTween<T> TweenProperty(Target& target, Get get, Set set, T end, float duration) {
    return TweenValue(target.Guard(), {&target, get}, {&target, set}, end, duration);
}

extern template class ValueTween<float>;
extern template class ValueTween<Vec2>;
extern template class ValueTween<Vec3>;
extern template class ValueTween<Color>;

}  // namespace Engine
