#pragma once

#include <vector>

#include "engine/ui/controls/ScrollRect.h"
#include "engine/ui/core/Graphic.h"

namespace Infrastructure {

/// Fades in graphics along the edges of a scroll view as content passes beyond them.
class ScrollRectShadow final : public Engine::UIBehaviour {
public:
    enum class Edge { Top, Bottom, Left, Right };
    REFLECT_NESTED_ENUM(Edge, Top, Bottom, Left, Right)

    struct Shadow {
        Edge edge = Edge::Top;
        /// It shows in full when the content beyond is as deep as it is.
        Engine::Handle<Engine::Graphic> graphic;
        bool reverseAlpha = false;
        float multiplier = 1;

        REFLECT(Shadow, (), edge, graphic, reverseAlpha, multiplier)
    };

    /// Unless set, the nearest on its object or above.
    Engine::Handle<Engine::ScrollRect> scrollRect;
    std::vector<Shadow> shadows;

    void OnRectSizeChanged() override { UpdateShadows(); }
    void OnContentLoaded() override;

private:
    void OnEnable() override;
    void OnDisable() override { _scrolling.Dispose(); }

    void UpdateShadows() const;
    /// How much content lies beyond the edge; negative when there is room to spare.
    [[nodiscard]] float DepthBeyond(Edge edge) const;

    Subscription _scrolling;

    REFLECT(ScrollRectShadow, (Engine::UIBehaviour), scrollRect, shadows)
};

}  // namespace Infrastructure
