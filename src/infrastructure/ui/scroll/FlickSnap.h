#pragma once

#include <optional>

#include "infrastructure/ui/scroll/UIScrollLayout.h"

namespace Infrastructure {

/// The base of add-ons to the scroll layout on the same object.
class UIScrollLayoutComponent : public Engine::Component {
public:
    void OnContentLoaded() override;

protected:
    Handle<UIScrollLayout> _layout;

private:
    REFLECT(UIScrollLayoutComponent, (Engine::Component), _layout)
};

/// Turns each drag into a step of at most one item. It counts from its own last step, whatever else has moved the list,
/// and stops at both ends of a looping one too.
class FlickSnap final : public UIScrollLayoutComponent, public Engine::IDragHandler {
public:
    ScrollTweenType snapTweenType = ScrollTweenType::immediate;
    float snapTweenTime = 0;
    /// A drag of no more screen pixels than this springs back.
    float threshold = 75;

    [[nodiscard]] bool AcceptsDrag(Vec2 direction) const override { return _layout->AcceptsDrag(direction); }
    void OnBeginDrag(const Engine::PointerEventData& event) override;
    void OnEndDrag(const Engine::PointerEventData& event) override;

private:
    /// Set while a drag that it accepted lasts.
    std::optional<Vec2> _dragStartPosition;
    std::optional<int> _currentIndex;

    REFLECT(FlickSnap, (UIScrollLayoutComponent), snapTweenType, snapTweenTime, threshold)
};

}  // namespace Infrastructure
