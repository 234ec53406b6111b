/*
 * Draws flat outlines on the registered canvas, at once or as requests that last some frames. The
 * shape functions build points around a local origin, and `Draw` turns, moves and lifts them into
 * world space. The request functions go through `Add`, which binds the same shape functions to
 * their arguments and creates the `GizmoDrawer` when there is none. Each frame that component
 * calls `DrawGizmo` before `ClearGizmo`, so even a request with no frames left is seen once.
 */
#include "game/battle/gizmo/GizmoExt.h"

#include <algorithm>
#include <functional>

#include "corvantis/services/ServiceLocator.h"
#include "engine/scene/Scene.h"
#include "game/battle/gizmo/GizmoDrawer.h"
#include "game/battle/gizmo/IGizmoCanvas.h"
#include "runtime/core/Convert.h"

namespace GameLogic::GizmoExt {
namespace {

using namespace Generic::Float2MathExt;
using Canvas = Corvantis::ServiceLocator<IGizmoCanvas>;

constexpr float FULL_TURN = 6.283186f;
/// An arc with fewer segments is drawn by its ends and its middle.
constexpr int FEWEST_SEGMENTS = 4;

// `Add` sorts by these values, so the order of the enumerators is the order of drawing.
enum class Kind { Line, Polygon, Circle, Sector, CutSector, Box };

struct Request {
    Kind kind;
    // The frames still to come after the next drawing; at zero the request is drawn once more and
    // then dropped.
    int frames;
    std::function<void()> draw;
};

struct Requests {
    std::vector<Request> byKind;
    Engine::Handle<GizmoDrawer> drawer;
};

// `Args` is deduced from the draw function alone, since `std::decay_t` keeps the other arguments
// out of it; they convert to that function's parameter types.
template <class... Args>
void Add(Kind kind, int frames, void (*draw)(Args...), const std::decay_t<Args>&... args) {
    if (!Canvas::HasInstance()) return;
    Requests& requests = Static<Requests>();
    if (!requests.drawer) {
        Engine::SceneObject& object = Engine::SceneObject::Create("GizmoDrawer");
        // The requests belong to no scene, so the object that draws and ages them has to outlast a
        // scene load as well.
        Engine::Scenes::KeepAcrossLoads(object);
        requests.drawer = &object.AddComponent<GizmoDrawer>();
    }
    // The upper bound puts a request behind those of its own kind, which thus keep the order in
    // which they were asked for. `std::bind_front` stores copies, so a polygon's points may change
    // or go once the request is made.
    requests.byKind.insert(std::ranges::upper_bound(requests.byKind, kind, {}, &Request::kind),
                           {kind, frames, std::bind_front(draw, args...)});
}

void Draw(Vec2 position, float angle, std::span<const Vec2> points, bool isClosed, Color color) {
    // Looked up at each drawing, because a request can outlast the canvas that was there when it
    // was made.
    IGizmoCanvas* canvas = Canvas::Instance();
    if (!canvas) return;
    std::vector<Vec3> placed;
    // The point is turned about the local origin before the position is added; the other way
    // round, the whole shape would swing about the world's origin.
    for (const Vec2 point : points) placed.push_back(XZ(position + Rotate_Rad(point, angle), HEIGHT));
    canvas->DrawLineStrip(placed, isClosed, color);
}

// Adds both ends, so `segments` + 1 points, and runs backwards if `from` is the greater.
// `segments` must be above zero, since it is the divisor.
void AppendArc(std::vector<Vec2>& points, float radius, float from, float to, int segments) {
    for (int i = 0; i <= segments; ++i) {
        points.push_back(radius *
                         CosSin(LerpUnclamped(from, to, static_cast<float>(i) / static_cast<float>(segments))));
    }
}

int SegmentsOf(float rad) {
    // An opening of 1.6 gives 15 segments; one of 0.3 gives 2, which is below `FEWEST_SEGMENTS`.
    return Truncate(rad / FULL_TURN * CIRCLE_PRECISE);
}

}  // namespace

void DrawLine_TopDown(Vec2 a, Vec2 b, Color color) {
    Draw({}, 0, std::array{a, b}, false, color);
}

void DrawPolygon_TopDown(Vec2 position, const std::vector<Vec2>& points, Rotation rotation, Color color) {
    Draw(position, rotation.ToBodyAngle(), points, true, color);
}

void DrawCircle_TopDown(Vec2 position, float radius, Color color) {
    std::vector<Vec2> points;
    // 59 segments make 60 points, the last of which falls on the first again after the full turn.
    AppendArc(points, radius, 0, FULL_TURN, CIRCLE_PRECISE - 1);
    Draw(position, 0, points, true, color);
}

void DrawSector_TopDown(Vec2 position, Rotation rotation, float radius, float rad, Color color) {
    std::vector<Vec2> points;
    const int segments = SegmentsOf(rad);
    if (segments < FEWEST_SEGMENTS) {
        // The tip and three points of the arc: at half the opening, at zero and at minus half. The
        // strip is closed, so it makes no difference that the tip comes last in the other branch.
        points.emplace_back();
        AppendArc(points, radius, rad / 2, -rad / 2, 2);
    } else {
        AppendArc(points, radius, -rad / 2, rad / 2, segments);
        points.emplace_back();
    }
    // The arc is centred on angle zero and the rotation is passed directly, whereas polygons and
    // boxes go through `ToBodyAngle`.
    Draw(position, rotation, points, true, color);
}

void DrawCutSector_TopDown(Vec2 position, Rotation rotation, float minRadius, float maxRadius, float rad, Color color) {
    std::vector<Vec2> points;
    const int segments = SegmentsOf(rad);
    if (segments < FEWEST_SEGMENTS) {
        AppendArc(points, maxRadius, rad / 2, -rad / 2, 2);
        AppendArc(points, minRadius, -rad / 2, rad / 2, 2);
    } else {
        // The outer arc runs one way and the inner one back, so that the closed strip goes round
        // the shape without crossing itself.
        AppendArc(points, maxRadius, -rad / 2, rad / 2, segments);
        AppendArc(points, minRadius, rad / 2, -rad / 2, segments);
    }
    Draw(position, rotation, points, true, color);
}

void DrawBox_TopDown(Vec2 position, Rotation rotation, Vec2 size, Color color) {
    const Vec2 half = size / 2.f;
    // The corners go round in order, as a closed strip needs: a size of 2 by 4 gives (-1, 2), (1,
    // 2), (1, -2) and (-1, -2).
    DrawPolygon_TopDown(position, {{-half.x, half.y}, half, {half.x, -half.y}, -half}, rotation, color);
}

void RequestDrawLine_TopDown(Vec2 a, Vec2 b, Color color, int frames) {
    Add(Kind::Line, frames, DrawLine_TopDown, a, b, color);
}

void RequestDrawPolygon_TopDown(Vec2 position, const std::vector<Vec2>& points, Rotation rotation, Color color,
                                int frames) {
    Add(Kind::Polygon, frames, DrawPolygon_TopDown, position, points, rotation, color);
}

void RequestDrawCircle_TopDown(Vec2 position, float radius, Color color, int frames) {
    Add(Kind::Circle, frames, DrawCircle_TopDown, position, radius, color);
}

void RequestDrawSector_TopDown(Vec2 position, Rotation rotation, float radius, float rad, Color color, int frames) {
    Add(Kind::Sector, frames, DrawSector_TopDown, position, rotation, radius, rad, color);
}

void RequestDrawCutSector_TopDown(Vec2 position, Rotation rotation, float minRadius, float maxRadius, float rad,
                                  Color color, int frames) {
    Add(Kind::CutSector, frames, DrawCutSector_TopDown, position, rotation, minRadius, maxRadius, rad, color);
}

void RequestDrawBox_TopDown(Vec2 position, Rotation rotation, Vec2 size, Color color, int frames) {
    Add(Kind::Box, frames, DrawBox_TopDown, position, rotation, size, color);
}

void RequestDrawLineOnce_TopDown(Vec2 a, Vec2 b, Color color) {
    RequestDrawLine_TopDown(a, b, color, FRAMES_FOR_ONCE_DRAWING);
}

void RequestDrawCircleOnce_TopDown(Vec2 position, float radius, Color color) {
    RequestDrawCircle_TopDown(position, radius, color, FRAMES_FOR_ONCE_DRAWING);
}

void RequestDrawSectorOnce_TopDown(Vec2 position, Rotation rotation, float radius, float rad, Color color) {
    RequestDrawSector_TopDown(position, rotation, radius, rad, color, FRAMES_FOR_ONCE_DRAWING);
}

void RequestDrawCutSectorOnce_TopDown(Vec2 position, Rotation rotation, float minRadius, float maxRadius, float rad,
                                      Color color) {
    RequestDrawCutSector_TopDown(position, rotation, minRadius, maxRadius, rad, color, FRAMES_FOR_ONCE_DRAWING);
}

void RequestDrawBoxOnce_TopDown(Vec2 position, Rotation rotation, Vec2 size, Color color) {
    RequestDrawBox_TopDown(position, rotation, size, color, FRAMES_FOR_ONCE_DRAWING);
}

void DrawGizmo() {
    for (const Request& request : Static<Requests>().byKind) request.draw();
}

void ClearGizmo() {
    std::vector<Request>& requests = Static<Requests>().byKind;
    // Dropping comes before counting down. A request for 1 frame is drawn, falls to 0, is drawn
    // again in the next frame and then goes; in the reverse order it would be drawn only once.
    std::erase_if(requests, [](const Request& request) { return request.frames <= 0; });
    for (Request& request : requests) --request.frames;
}

}  // namespace GameLogic::GizmoExt
