#pragma once

#include "engine/tween/Sequence.h"
#include "runtime/core/Math.h"

namespace Infrastructure {

class UIBaseContainerLayout;

/// The moves that the default animators are made of. Each joins the sequence, which it creates if need be, and applies
/// its start value at once.
namespace ContainerTweens {

template <class T>
struct Move {
    T from;
    T to;
    /// In seconds.
    float duration;
    Engine::Ease ease = Engine::Ease::OutQuad;
};

/// Of the whole layout; nothing, if that has no canvas group.
void JoinFade(Engine::Sequence& sequence, const UIBaseContainerLayout& layout, const Move<float>& alpha);

// These move its container.
void JoinScale(Engine::Sequence& sequence, const UIBaseContainerLayout& layout, const Move<float>& scale);
void JoinSlide(Engine::Sequence& sequence, const UIBaseContainerLayout& layout, const Move<Vec2>& position);
void JoinSlideY(Engine::Sequence& sequence, const UIBaseContainerLayout& layout, const Move<float>& y);

}  // namespace ContainerTweens

}  // namespace Infrastructure
