/*
 * LateUpdate records where the object has been and drops points older than `time`. Collect joins
 * those points and the object's present position into a ribbon with two vertices a point, whose
 * age sets both width and colour.
 */
#include "engine/render/effects/TrailRenderer.h"

#include "engine/render/effects/SortingOrders.h"
#include "engine/render/scene/DrawList.h"
#include "engine/scene/Time.h"

namespace Engine {

TrailRenderer::TrailRenderer() : Renderer({"Unlit", BlendMode::Alpha}, SortingOrders::TRAIL) {}

void TrailRenderer::Collect(DrawList& list) const {
    if (_points.empty()) return;
    const Viewpoint& viewpoint = list.GetViewpoint();
    // The object itself is the head, so the ribbon stays joined to it between two points.
    const Point head{GetTransform().Position(), Time::Now()};
    // An object resting on its newest point would give the ribbon two equal ends, so the head
    // replaces that point: with 5 points, `last` is 4 instead of 5.
    const int last = head.position == _points.back().position ? PointCount() - 1 : PointCount();
    // Indices past either end are clamped: -1 gives the oldest point and `last + 1` the head, so
    // the end points also have two neighbours to take a direction from.
    const auto pointAt = [&](int index) -> const Point& { return index < last ? _points[std::max(index, 0)] : head; };

    float reach = 0;
    for (const Point& point : _points) reach = std::max(reach, glm::distance(point.position, head.position));
    if (last == 0 || !viewpoint.Sees(head.position, reach + width)) return;

    list.BeginTriangles(*this, head.position);
    for (int i = 0; i <= last; ++i) {
        const auto& [position, birth] = pointAt(i);
        const float age = InverseLerp(0, time, head.birth - birth);
        const Vec3 direction = pointAt(i + 1).position - pointAt(i - 1).position;
        const Vec3 side = viewpoint.Across(position, direction) * (width * widthCurve.Evaluate(age) / 2);
        const Color32 tint = Color32::From(gradient.Evaluate(age));
        list.AddVertex({position - side, {age, 0}, tint});
        list.AddVertex({position + side, {age, 1}, tint});
        // Point i owns vertices 2i and 2i + 1, so each quad joins the previous pair to this one.
        if (i > 0) list.AddQuad(2 * i - 2, 2 * i - 1, 2 * i + 1, 2 * i);
    }
}

void TrailRenderer::LateUpdate() {
    const float now = Time::Now();
    std::erase_if(_points, [&](const Point& point) { return now - point.birth > time; });

    const Vec3 position = GetTransform().Position();
    // Expired points are gone by now. An empty list takes a point at once, and testing that first
    // keeps `back` from being called on it.
    if (_points.empty() || glm::distance(position, _points.back().position) > minVertexDistance) {
        _points.push_back({position, now});
    }
}

}  // namespace Engine
