#pragma once

#include "engine/ui/core/UIBehaviour.h"
#include "game/legacy_ui/base/layout/AspectRatio.h"
#include "runtime/core/Event.h"

namespace Generic {

/// Spreads its active children evenly over the ellipse that fits its rect. Angles are in radians, from the right.
/// It does not notice a child being switched on or off: call `SetDirty`.
class CircleLayout final : public Engine::UIBehaviour, public Engine::ILayoutSelfController {
public:
    bool firstToLastOrder = false;
    bool clockwise = false;

    /// Whether a child's size is `anchoredContentSize`, in shares of `anchorRoot`, rather than `contentSize`.
    bool anchorSize = false;
    Vec2 contentSize{0};
    Vec2 anchoredContentSize{0};
    Engine::Handle<Engine::RectTransform> anchorRoot;
    AspectRatio rootAspectRatio = AspectRatio::None;
    float rootRatio = 1;

    float initialRad = 0;
    /// Whether an even number of children starts at `evenInitialRad` instead.
    bool overrideForEven = false;
    float evenInitialRad = 0;

    /// Has the children placed again in the next update.
    void SetDirty() { _delayedUpdate = true; }

    void OnRectSizeChanged() override;
    void OnTransformChildrenChanged() override { SetDirty(); }

private:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    [[nodiscard]] Vec2 ElementSize() const;
    void Arrange();

    bool _delayedUpdate = false;
    Subscription _resolutionChanges;

    REFLECT(CircleLayout, (Engine::UIBehaviour), firstToLastOrder, clockwise, anchorSize, contentSize,
            anchoredContentSize, anchorRoot, rootAspectRatio, rootRatio, initialRad, overrideForEven, evenInitialRad)
};

/// On a child of a `CircleLayout`.
class CircleLayoutElement final : public Engine::Component {
public:
    /// Turns it by its angle, so that its right side faces outwards.
    bool rotateTowardCircleCenter = false;

    REFLECT(CircleLayoutElement, (Engine::Component), rotateTowardCircleCenter)
};

}  // namespace Generic
