/*
 * Draws one rectangle centred on the object, with axes that come from `facing` and the object's
 * matrix and are stretched by `size`.
 */
#include "engine/render/effects/SpriteRenderer.h"

#include "engine/render/effects/SortingOrders.h"
#include "engine/render/scene/DrawList.h"

namespace Engine {

SpriteRenderer::SpriteRenderer() : Renderer({"Unlit", BlendMode::Alpha}, SortingOrders::SPRITE) {}

void SpriteRenderer::Collect(DrawList& list) const {
    const Vec3 centre = GetTransform().Position();
    const FlatAxes axes = FlatAxes::Of(facing, GetTransform().LocalToWorld(), list.GetViewpoint());
    // Half the diagonal is the radius for culling, so the corners count as well.
    if (!list.GetViewpoint().Sees(centre, glm::length(axes.Offset(size / 2.f)))) return;

    list.BeginTriangles(*this, centre, sprite);
    list.AddRectangle({centre}, axes.right * (size.x / 2), axes.up * (size.y / 2));
}

}  // namespace Engine
