#pragma once

#include "engine/ui/core/UIBehaviour.h"

namespace Generic {

/// Sizes or scales its rect as a multiple of another. It follows changes to its own rect, not to the other one, and
/// tries again every frame while that has no size yet.
class RelativeRectSizeHelper final : public Engine::UIBehaviour, public Engine::ILayoutSelfController {
public:
    [[nodiscard]] Engine::RectTransform* RelativeRoot() const { return _relativeRoot; }
    void SetRelativeRoot(Engine::RectTransform* root) { Change(_relativeRoot, Engine::Handle(root)); }
    /// Whether the results become the scale rather than the size.
    [[nodiscard]] bool HandleScale() const { return _handleScale; }
    void SetHandleScale(bool handle) { Change(_handleScale, handle); }

    [[nodiscard]] bool HandleWidth() const { return _handleWidth; }
    void SetHandleWidth(bool handle) { Change(_handleWidth, handle); }
    [[nodiscard]] bool WidthByHeight() const { return _widthByHeight; }
    void SetWidthByHeight(bool byHeight) { Change(_widthByHeight, byHeight); }
    [[nodiscard]] float WidthCoefficient() const { return _widthCoefficient; }
    void SetWidthCoefficient(float coefficient) { Change(_widthCoefficient, coefficient); }

    [[nodiscard]] bool HandleHeight() const { return _handleHeight; }
    void SetHandleHeight(bool handle) { Change(_handleHeight, handle); }
    [[nodiscard]] bool HeightByWidth() const { return _heightByWidth; }
    void SetHeightByWidth(bool byWidth) { Change(_heightByWidth, byWidth); }
    [[nodiscard]] float HeightCoefficient() const { return _heightCoefficient; }
    void SetHeightCoefficient(float coefficient) { Change(_heightCoefficient, coefficient); }

    /// Takes the coefficients from the present sizes.
    void SetupFromRoot();

    void OnRectSizeChanged() override { Refresh(); }
    void OnTransformParentChanged() override { RequestRefresh(); }

private:
    void OnEnable() override { RequestRefresh(); }
    void Update() override;

    template <class T>
    void Change(T& field, const T& value) {
        if (std::exchange(field, value) != value) RequestRefresh();
    }

    /// The sides of the root that the width and the height follow.
    [[nodiscard]] Vec2 RootLengths() const;
    void RequestRefresh();
    void Refresh();
    void Apply(Vec2 values) const;

    Engine::Handle<Engine::RectTransform> _relativeRoot;
    bool _handleScale = false;
    bool _handleWidth = false;
    bool _widthByHeight = false;
    float _widthCoefficient = 1;
    bool _handleHeight = false;
    bool _heightByWidth = false;
    float _heightCoefficient = 1;

    bool _delayedSetDirty = false;
    bool _isApplying = false;

    REFLECT(RelativeRectSizeHelper, (Engine::UIBehaviour), _relativeRoot, _handleScale, _handleWidth, _widthByHeight,
            _widthCoefficient, _handleHeight, _heightByWidth, _heightCoefficient)
};

}  // namespace Generic
