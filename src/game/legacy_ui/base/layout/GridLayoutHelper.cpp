/*
 * Recomputes the grid's cell size, spacing and padding from the root's size. The aspect ratio is
 * applied to that size first, so the shares are measured against the adjusted sides.
 */
#include "game/legacy_ui/base/layout/GridLayoutHelper.h"

#include "runtime/core/Convert.h"

namespace Generic {

namespace {

bool HasArea(Vec2 size) {
    // A root with a side shorter than this is skipped, and the grid keeps the values it had.
    constexpr float SMALLEST = 1e-7f;
    return std::abs(size.x) >= SMALLEST && std::abs(size.y) >= SMALLEST;
}

}  // namespace

void GridLayoutHelper::Refresh() const {
    if (!IsActiveAndEnabled() || !grid || !root || !HasArea(root->Size())) return;

    const Vec2 size = WithAspectRatio(root->Size(), rootAspectRatio, rootRatio);
    // In these pairs x is left or bottom, and y is right or top. A width of 400 and a left share
    // of 0.05 give 20.
    const Vec2 leftRight = size.x * anchoredPaddingLeftRight;
    const Vec2 bottomTop = size.y * anchoredPaddingBottomTop;
    grid->SetCellSize(size * anchoredCellSize);
    grid->SetSpacing(size * anchoredSpacing);
    grid->SetPadding({.left = Saturate(leftRight.x),
                      .top = Saturate(bottomTop.y),
                      .right = Saturate(leftRight.y),
                      .bottom = Saturate(bottomTop.x)});
}

}  // namespace Generic
