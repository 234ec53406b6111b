/*
 * Repeats the cells in passes around a home pass, so that a looping list seems endless.
 * `AddLoopPasses` sets where the home pass begins, and `CalculateLoopPositions` derives its scroll
 * range and the triggers around it. `TryLoopJump` brings a position beyond a trigger back, and
 * `ChooseLoopPosition` picks the copy of an item that a move aims at.
 */
#include <algorithm>
#include <array>
#include <cmath>

#include "engine/ui/layout/LinearLayoutGroup.h"
#include "infrastructure/ui/scroll/UIScrollLayout.h"

namespace Infrastructure {
namespace {

/// Keeps items of next to no size from being repeated without end.
constexpr int MAX_PASSES_IN_VIEW = 1024;

}  // namespace

void UIScrollLayout::SetLoop(bool loop) {
    if (loop == _loop) return;

    // Saved before the resize, which may move the list. With a home start of 1000, position 40
    // becomes 1040 as the loop goes on, and 1040 becomes 40 as it goes off.
    const float position = _scrollPosition;
    _loop = loop;
    Resize(false);
    SetScrollPosition(position + (loop ? _loopGeometry.firstScrollPosition : -_loopGeometry.firstScrollPosition));
}

void UIScrollLayout::AddLoopPasses() {
    // One pass on each side of the home pass, and more if it takes more to fill the viewport.
    int passesPerSide = 1;
    // For a viewport of 500 and a group of 120, 5 passes are in view, which makes 1 + 3 = 4 on
    // each side. The first check also keeps a size of 0 out of the division.
    if (_singleLoopGroupSize > 0 && _singleLoopGroupSize < ViewportSize()) {
        const int inView = std::min(Saturate(std::ceil(ViewportSize() / _singleLoopGroupSize)), MAX_PASSES_IN_VIEW);
        passesPerSide += (inView + 1) / 2;
    }
    const int count = _cellSizes.Count();
    _loopGeometry.firstCellIndex = passesPerSide * count;
    _cellSizes.AppendPasses(2 * passesPerSide, count, _layoutGroup->Spacing());
}

void UIScrollLayout::CalculateLoopPositions() {
    LoopGeometry& home = _loopGeometry;
    const int lastCellIndex = home.firstCellIndex + NumberOfItems() - 1;
    const float viewport = ViewportSize();
    const float halfGap = spacing * 0.5f;

    home.firstScrollPosition =
        GetScrollPositionForCellIndex(home.firstCellIndex, CellPositionEnum::Before, false) + halfGap;
    home.lastScrollPosition =
        GetScrollPositionForCellIndex(lastCellIndex, CellPositionEnum::After, false) - viewport + halfGap;
    // With a single pass on each side, the group is at least a viewport long, so the trigger still
    // lies among repeated cells.
    home.firstJumpTrigger = home.firstScrollPosition - viewport;
    home.lastJumpTrigger = home.lastScrollPosition + viewport;
}

void UIScrollLayout::TryLoopJump() {
    const LoopGeometry& home = _loopGeometry;
    const bool isBefore = _scrollPosition < home.firstJumpTrigger;
    const bool isAfter = _scrollPosition > home.lastJumpTrigger;
    if (_singleLoopGroupSize <= 0 || (!isBefore && !isAfter)) return;

    // Placing the scroll view stops it, and a fling must go on across the seam.
    const Vec2 velocity = Velocity();
    // Both ways shift by the same length. With a home range of 1000 to 1700, a viewport of 300 and
    // a spacing of 10, 690 becomes 1700 and 2010 becomes 1000.
    SetScrollPosition(isBefore ? home.lastScrollPosition - (home.firstJumpTrigger - _scrollPosition) + spacing
                               : _scrollPosition - home.lastJumpTrigger + home.firstScrollPosition - spacing);
    SetVelocity(velocity);
}

float UIScrollLayout::ChooseLoopPosition(int dataIndex, float shift, const ScrollAim& aim) const {
    const int count = NumberOfItems();
    const auto placeInPass = [&](int pass) {
        const int cellIndex = _loopGeometry.firstCellIndex + dataIndex + pass * count;
        return shift + GetScrollPositionForCellIndex(cellIndex, CellPositionEnum::Before, false);
    };
    const std::array places{placeInPass(-1), placeInPass(0), placeInPass(1)};

    if (aim.loopJumpDirection == LoopJumpDirectionEnum::Closest) {
        // From the back, so that the later place wins a tie.
        const auto distance = [this](float place) { return std::abs(place - _scrollPosition); };
        return *std::ranges::min_element(places.rbegin(), places.rend(), {}, distance);
    }

    const int current = GetCellIndexAtPosition(_scrollPosition + ViewportSize() * aim.scrollOffset + 0.0001f);
    const int pass = count > 0 ? std::min(current / count, 2) : 2;
    const int inThisPass = pass * count + dataIndex;
    // With 10 items and cell 14 current, item 7 is cell 17, ahead in this pass; item 2 is cell 12,
    // already behind, so the next pass is used.
    if (aim.loopJumpDirection == LoopJumpDirectionEnum::Down) {
        if (inThisPass > current) return At(places, pass);
        // The item that is already there is reached by a full turn. The last pass has no later
        // place, so one group is added.
        if (pass == 2 && inThisPass == current) return places.back() + _singleLoopGroupSize;
        return At(places, (pass + 1) % 3);
    }
    if (inThisPass < current) return At(places, pass);
    if (pass == 0 && inThisPass == current) return places.front() - _singleLoopGroupSize;
    return At(places, (pass + 2) % 3);
}

}  // namespace Infrastructure
