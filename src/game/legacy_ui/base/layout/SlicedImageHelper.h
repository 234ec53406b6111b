#pragma once

#include "engine/ui/graphics/Image.h"

namespace Generic {

/// Keeps the borders of a sliced image in proportion to `root`, whenever its own rect is resized.
class SlicedImageHelper final : public Engine::UIBehaviour {
public:
    Engine::Axis sizeAxis = Engine::Axis::Horizontal;
    /// The root's length at which the image has the multiplier below.
    float targetSize = 0;
    float targetSizePixelsPerUnitMultiplier = 1;
    Engine::Handle<Engine::RectTransform> root;
    Engine::Handle<Engine::Image> target;

    /// Takes those two from the root and the image as they are now.
    void SetupCurrentSize();

    void OnRectSizeChanged() override { Refresh(); }

private:
    void OnEnable() override { Refresh(); }
    void Refresh() const;

    REFLECT(SlicedImageHelper, (Engine::UIBehaviour), sizeAxis, targetSize, targetSizePixelsPerUnitMultiplier, root,
            target)
};

}  // namespace Generic
