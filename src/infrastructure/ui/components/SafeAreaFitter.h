#pragma once

#include <optional>

#include "engine/ui/core/UIBehaviour.h"

namespace Infrastructure {

/// Keeps a rect, whose parent covers the screen, inside the screen's safe area. Disabled, it lets it fill the parent.
class SafeAreaFitter final : public Engine::UIBehaviour, public Engine::ILayoutSelfController {
public:
    enum class EdgeFlags { Left = 1, Bottom = 2, Right = 4, Top = 8, All = 15 };
    REFLECT_NESTED_ENUM(EdgeFlags, Left, Bottom, Right, Top, All)

    /// The lower and the upper anchors for a safe area on a screen of that size.
    [[nodiscard]] std::pair<Vec2, Vec2> AnchorsFor(const Rect& safeArea, Vec2 screenSize) const;

    void OnRectSizeChanged() override { Fit(); }

private:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    void Fit();
    void Stretch(Vec2 anchorMin, Vec2 anchorMax) const;
    [[nodiscard]] Engine::RectTransform& Target() const {
        return _rectTransform ? *_rectTransform : GetRectTransform();
    }
    /// 0 for an edge that does not follow the safe area.
    [[nodiscard]] float FactorOf(EdgeFlags edge, float factor) const;

    /// Its own unless set.
    Engine::Handle<Engine::RectTransform> _rectTransform;
    EdgeFlags _adjustEdges = EdgeFlags::All;
    // The share of each inset that is applied.
    float _leftEdgesFactor = 1;
    float _bottomEdgesFactor = 1;
    float _rightEdgesFactor = 1;
    float _topEdgesFactor = 1;
    // Both edges of the axis take the larger inset.
    bool _horizontalSymmetry = false;
    bool _verticalSymmetry = false;

    /// Empty when the next update has to fit it, whatever the area.
    std::optional<Rect> _lastSafeArea;

    REFLECT(SafeAreaFitter, (Engine::UIBehaviour), _rectTransform, _adjustEdges, _leftEdgesFactor, _bottomEdgesFactor,
            _rightEdgesFactor, _topEdgesFactor, _horizontalSymmetry, _verticalSymmetry)
};

}  // namespace Infrastructure
