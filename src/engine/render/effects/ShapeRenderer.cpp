/*
 * Builds flat shapes as nested loops of vertices joined by quads. Collect asks the subclass for an
 * Outline, then calls PointAt for each loop with a growing inset, and colours the loops so that
 * the rim fades out. Disc and RoundedRectangle supply only geometry; culling, feathering and
 * indexing are shared.
 */
#include "engine/render/effects/ShapeRenderer.h"

#include "engine/render/draw2d/RoundedOutline.h"
#include "engine/render/effects/SortingOrders.h"
#include "engine/render/scene/DrawList.h"
#include "runtime/core/Convert.h"

namespace Engine {

namespace {

constexpr float FULL_TURN = 2 * std::numbers::pi_v<float>;
constexpr int SEGMENTS_PER_TURN = 40;
constexpr int CORNER_SEGMENTS = 5;
/// More than one, since the ground is seen at a slant.
constexpr float FEATHER_PIXELS = 1.4f;

}  // namespace

ShapeRenderer::ShapeRenderer() : Renderer({"Unlit", BlendMode::Alpha}, SortingOrders::SHAPE) {}

void ShapeRenderer::Collect(DrawList& list) const {
    const Viewpoint& viewpoint = list.GetViewpoint();
    const Vec3 centre = GetTransform().Position();
    const FlatAxes axes = FlatAxes::Of(facing, GetTransform().LocalToWorld(), viewpoint);
    const float scale = std::max(glm::length(axes.right), glm::length(axes.up));
    const Outline outline = GetOutline();
    // Written as a negated comparison so that NaN is rejected too. A scale of 0 also ends here,
    // before the division below.
    if (outline.pointCount < 2 || !(outline.depth * scale > 0) || !viewpoint.Sees(centre, outline.reach * scale))
        return;

    // Pixels become the shape's own units: with pixels 0.02 wide and a scale of 2, the feather is
    // 0.014.
    const float feather = FEATHER_PIXELS * viewpoint.PixelSizeAt(centre) / scale;
    // A thickness that reaches the middle counts as a filled shape, which needs only the first
    // three loops.
    const bool isBand = thickness > 0 && thickness < outline.depth;
    const float innerEdge = isBand ? thickness : outline.depth;
    // The first loop lies outside the edge, hence the negative inset. The last one is held at the
    // depth so that it cannot pass the middle.
    const std::pair<float, Color> loops[] = {
        {-feather, Color::White().WithAlpha(0)},
        {0, Color::White()},
        {innerEdge, innerTint},
        {std::min(innerEdge + feather, outline.depth), innerTint.WithAlpha(0)},
    };

    list.BeginTriangles(*this, centre);
    const int count = outline.pointCount;
    for (int loop = 0; loop < (isBand ? 4 : 3); ++loop) {
        const auto& [inset, tint] = loops[loop];
        for (int i = 0; i < count; ++i) {
            const Vec2 point = PointAt(outline, i, inset);
            list.AddVertex({centre + axes.Offset(point), point / (2 * outline.reach) + 0.5f, Color32::From(tint)});
        }
        const int inner = loop * count;
        // The first loop has nothing to join. An open outline gets one quad fewer, since its last
        // point must not connect back to its first.
        for (int i = 0; loop > 0 && i < (outline.isClosed ? count : count - 1); ++i) {
            const int next = (i + 1) % count;
            list.AddQuad(inner - count + i, inner - count + next, inner + next, inner + i);
        }
    }
}

ShapeRenderer::Outline Disc::GetOutline() const {
    // A full turn gives 40 segments and 41 points. A sweep of 0 gives a single point, which
    // Collect rejects before PointAt could divide by 0.
    const int segments = Saturate(std::ceil(std::abs(Sweep()) / FULL_TURN * SEGMENTS_PER_TURN));
    return {.pointCount = segments + 1, .isClosed = false, .reach = radius, .depth = radius};
}

Vec2 Disc::PointAt(const Outline& outline, int index, float inset) const {
    const float angle = startAngle + Sweep() * static_cast<float>(index) / static_cast<float>(outline.pointCount - 1);
    return Vec2(std::sin(angle), std::cos(angle)) * (radius - inset);
}

float Disc::Sweep() const {
    // More than one turn would lay the disc over itself and blend those parts twice.
    return std::clamp(endAngle - startAngle, -FULL_TURN, FULL_TURN);
}

ShapeRenderer::Outline RoundedRectangle::GetOutline() const {
    return {.pointCount = 4 * (CORNER_SEGMENTS + 1),
            .reach = std::hypot(width, height) / 2,
            .depth = std::min(width, height) / 2};
}

Vec2 RoundedRectangle::PointAt(const Outline&, int index, float inset) const {
    return RoundedOutline({-width / 2, -height / 2, width, height}, cornerRadius, CORNER_SEGMENTS).Point(index, inset);
}

}  // namespace Engine
