#pragma once

#include "engine/ui/core/UIBehaviour.h"

namespace Engine {

/// Scales its rect so that the design's 540 × 960 units just fit its parent, as a scaled canvas does with the screen:
/// for parts of a pixel canvas. The rect then has the parent's whole height, 960 units or more, and its whole width up
/// to 3:4, so 540 to 720 units. In a wider parent it is a column in the middle.
class DesignFrame final : public UIBehaviour {
public:
    static constexpr Vec2 SIZE{540, 960};
    static constexpr float MAX_WIDTH = 720;

    /// Units of `room` to the design unit.
    [[nodiscard]] static float ScaleFor(Vec2 room) { return glm::min(room.x / SIZE.x, room.y / SIZE.y); }
    /// Gives `rect` the size and scale that it has in `room`.
    static void Fit(RectTransform& rect, Vec2 room);

    void OnRectSizeChanged() override { FitToParent(); }
    void OnTransformParentChanged() override { FitToParent(); }

private:
    void OnEnable() override;
    void FitToParent();

    REFLECT(DesignFrame, (UIBehaviour))
};

}  // namespace Engine
