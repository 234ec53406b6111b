#pragma once

#include "engine/ui/layout/GridLayoutGroup.h"
#include "game/legacy_ui/base/layout/AspectRatio.h"

namespace Generic {

/// Keeps a grid's cells, gaps and padding in proportion to `root`, whenever its own rect is resized.
/// The anchored values are shares of the root's width and height.
class GridLayoutHelper final : public Engine::UIBehaviour {
public:
    Vec2 anchoredCellSize{0};
    Vec2 anchoredSpacing{0};
    Vec2 anchoredPaddingLeftRight{0};
    Vec2 anchoredPaddingBottomTop{0};
    Engine::Handle<Engine::GridLayoutGroup> grid;
    Engine::Handle<Engine::RectTransform> root;
    AspectRatio rootAspectRatio = AspectRatio::None;
    float rootRatio = 1;

    void OnRectSizeChanged() override { Refresh(); }

private:
    void Start() override { Refresh(); }
    void Refresh() const;

    REFLECT(GridLayoutHelper, (Engine::UIBehaviour), anchoredCellSize, anchoredSpacing, anchoredPaddingLeftRight,
            anchoredPaddingBottomTop, grid, root, rootAspectRatio, rootRatio)
};

}  // namespace Generic
