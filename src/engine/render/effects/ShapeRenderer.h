#pragma once

#include <numbers>

#include "engine/render/effects/Facing.h"
#include "engine/render/scene/Renderer.h"

namespace Engine {

/// A flat shape with a smooth edge, lying on the ground unless it is told otherwise.
class ShapeRenderer : public Renderer {
public:
    /// Above 0, only a band this wide along the edge is drawn.
    float thickness = 0;
    /// Multiplies the colour at the middle, or at the band's inner side, and fades out towards the edge.
    Color innerTint = Color::White();
    Facing facing = Facing::Up;

    void Collect(DrawList& list) const final;

protected:
    ShapeRenderer();

    struct Outline {
        int pointCount = 0;
        bool isClosed = true;
        /// From the middle to the edge's furthest point, and to its nearest.
        float reach = 0;
        float depth = 0;
    };

    [[nodiscard]] virtual Outline GetOutline() const = 0;
    /// A point of the edge, moved `inset` towards the middle.
    [[nodiscard]] virtual Vec2 PointAt(const Outline& outline, int index, float inset) const = 0;

    REFLECT(ShapeRenderer, (Renderer), thickness, innerTint, facing)
};

/// A disc or a sector of one; with a thickness, a ring or an arc.
class Disc final : public ShapeRenderer {
public:
    float radius = 0.5f;
    /// In radians, clockwise from the shape's top: on the ground, from +z towards +x.
    float startAngle = 0;
    float endAngle = 2 * std::numbers::pi_v<float>;

private:
    [[nodiscard]] Outline GetOutline() const override;
    [[nodiscard]] Vec2 PointAt(const Outline& outline, int index, float inset) const override;
    [[nodiscard]] float Sweep() const;

    REFLECT(Disc, (ShapeRenderer), radius, startAngle, endAngle)
};

class RoundedRectangle final : public ShapeRenderer {
public:
    float width = 1;
    /// On the ground, along z.
    float height = 1;
    float cornerRadius = 0;

private:
    [[nodiscard]] Outline GetOutline() const override;
    [[nodiscard]] Vec2 PointAt(const Outline& outline, int index, float inset) const override;

    REFLECT(RoundedRectangle, (ShapeRenderer), width, height, cornerRadius)
};

}  // namespace Engine
