#pragma once

#include "engine/ui/core/UIBehaviour.h"

namespace Engine {

/// Gives its rect the size that the label or the layout group on it prefers, about its pivot. By default only the
/// height.
class ContentSizeFitter final : public UIBehaviour, public ILayoutSelfController {
public:
    [[nodiscard]] bool FitsWidth() const { return _width; }
    void SetFitsWidth(bool fits) { SetLayoutProperty(_width, fits); }
    [[nodiscard]] bool FitsHeight() const { return _height; }
    void SetFitsHeight(bool fits) { SetLayoutProperty(_height, fits); }

    void SetLayoutHorizontal() override;
    void SetLayoutVertical() override;

private:
    void OnEnable() override { MarkLayoutForRebuild(); }
    void Fit(Axis axis) const;

    bool _width = false;
    bool _height = true;

    REFLECT(ContentSizeFitter, (UIBehaviour), _width, _height)
};

}  // namespace Engine
