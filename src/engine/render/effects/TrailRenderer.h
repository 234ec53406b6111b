#pragma once

#include <vector>

#include "engine/render/scene/Renderer.h"
#include "engine/scene/AnimationCurve.h"
#include "engine/scene/Gradient.h"

namespace Engine {

/// A ribbon along the way that its object has come. It keeps its points while disabled; `Clear` it for a fresh start.
class TrailRenderer final : public Renderer {
public:
    /// How long a point lasts, in seconds.
    float time = 0.3f;
    float minVertexDistance = 0.2f;
    /// In world units, whatever the object's scale.
    float width = 0.3f;
    /// Both run from 0 at the head to 1 at the end of a point's life.
    AnimationCurve widthCurve = AnimationCurve::Linear(0, 1, 1, 0);
    Gradient gradient{Color::White(), Color::White().WithAlpha(0)};

    TrailRenderer();

    [[nodiscard]] int PointCount() const { return static_cast<int>(_points.size()); }
    void Clear() { _points.clear(); }

    void Collect(DrawList& list) const override;

private:
    struct Point {
        Vec3 position;
        float birth = 0;
    };

    void LateUpdate() override;

    std::vector<Point> _points;  // oldest first

    REFLECT(TrailRenderer, (Renderer), time, minVertexDistance, width, widthCurve, gradient)
};

}  // namespace Engine
