/*
 * Keeps world-space lines in one shared list, which the draw list reads through Pending while it
 * collects and which a subscription empties at the end of the frame.
 */
#include "engine/render/scene/DebugLines.h"

#include "engine/render/scene/Material.h"
#include "engine/scene/FrameLoop.h"
#include "runtime/core/Static.h"

namespace Engine::DebugLines {

namespace {

struct State {
    State() {
        material.SetQueue(RenderQueue::Overlay);
        material.SetDepthTest(false);
    }

    std::vector<Line> lines;
    Material material{"Unlit", BlendMode::Alpha};
    Subscription expiry = FrameLoop::On(FramePhase::EndOfFrame).Subscribe([this] { lines.clear(); });
};

}  // namespace

void Draw(Vec3 from, Vec3 to, const Color& color) {
    Static<State>().lines.push_back({from, to, color});
}

void DrawClosedStrip(std::span<const Vec3> points, const Color& color, const Mat4& localToWorld) {
    // The index wraps, so with 4 points the last line runs from point 3 to point 0, and no points
    // give no lines.
    for (size_t i = 0; i < points.size(); ++i) {
        Draw(localToWorld * Vec4(points[i], 1), localToWorld * Vec4(points[(i + 1) % points.size()], 1), color);
    }
}

std::span<const Line> Pending() {
    return Static<State>().lines;
}

const Material& GetMaterial() {
    return Static<State>().material;
}

}  // namespace Engine::DebugLines
