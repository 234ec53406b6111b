/*
 * Measures the pointer's travel between the start and end of a drag and jumps the list to the
 * neighbouring item, or back to the same one. A drag begun during a tween stores no start, so its
 * end is ignored too.
 */
#include "infrastructure/ui/scroll/FlickSnap.h"

#include <algorithm>
#include <cmath>

namespace Infrastructure {

void UIScrollLayoutComponent::OnContentLoaded() {
    if (!_layout) _layout = Require(GetComponent<UIScrollLayout>(), "scroll layout beside its add-on");
}

void FlickSnap::OnBeginDrag(const Engine::PointerEventData& event) {
    if (_layout->IsTweening()) return;
    _dragStartPosition = event.position;
    if (!_currentIndex) _currentIndex = _layout->StartDataIndex();
}

void FlickSnap::OnEndDrag(const Engine::PointerEventData& event) {
    const std::optional<Vec2> start = std::exchange(_dragStartPosition, std::nullopt);
    if (!start) return;

    const Vec2 travel = event.position - *start;
    const float towardsEnd = _layout->ScrollDirection() == ScrollDirectionEnum::Vertical ? travel.y : -travel.x;
    if (towardsEnd == 0) return;

    int index = *_currentIndex;
    // With the threshold at 75, a vertical travel of 80 from item 2 goes to item 3, while 60
    // returns to item 2.
    if (std::abs(towardsEnd) > threshold) index += towardsEnd > 0 ? 1 : -1;
    _currentIndex = index < 0 ? 0 : std::min(index, _layout->NumberOfItems() - 1);
    _layout->JumpToDataIndex(*_currentIndex, {}, {snapTweenType, snapTweenTime});
}

}  // namespace Infrastructure
