#pragma once

#include "engine/ui/core/UIBehaviour.h"

namespace Engine {

enum class AspectMode { None, WidthControlsHeight, HeightControlsWidth, FitInParent, EnvelopeParent };
REFLECT_ENUM(AspectMode, None, WidthControlsHeight, HeightControlsWidth, FitInParent, EnvelopeParent)

/// Keeps its rect in proportion. Where the width controls the height, a column around it makes room for that height.
class AspectRatioFitter final : public UIBehaviour, public ILayoutSelfController, public ILayoutElement {
public:
    [[nodiscard]] AspectMode GetAspectMode() const { return _aspectMode; }
    void SetAspectMode(AspectMode mode) { SetLayoutProperty(_aspectMode, mode); }
    /// Width over height.
    [[nodiscard]] float AspectRatio() const { return _aspectRatio; }
    void SetAspectRatio(float ratio) { SetLayoutProperty(_aspectRatio, ratio); }

    void SetLayoutHorizontal() override { Fit(); }
    void SetLayoutVertical() override { Fit(); }
    [[nodiscard]] LayoutSize GetLayoutSize(Axis axis) const override;
    [[nodiscard]] LayoutPriority GetLayoutPriority() const override { return LayoutPriority::Group; }

private:
    void OnEnable() override { MarkLayoutForRebuild(); }
    void Fit() const;
    void FitToParent() const;

    AspectMode _aspectMode = AspectMode::FitInParent;
    float _aspectRatio = 1;

    REFLECT(AspectRatioFitter, (UIBehaviour), _aspectMode, _aspectRatio)
};

}  // namespace Engine
