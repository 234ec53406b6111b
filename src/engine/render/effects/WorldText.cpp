/*
 * Lays out one line glyph by glyph with textures from the shared Atlas. Collect measures the text
 * at font size 1, culls it, then runs the same layout for the black outline and the white fill.
 * Positions stay in shares of the font size until `em` turns them into world offsets.
 */
#include "engine/render/effects/WorldText.h"

#include "engine/render/draw2d/Atlas.h"
#include "engine/render/draw2d/Font.h"
#include "engine/render/effects/SortingOrders.h"
#include "engine/render/scene/DrawList.h"
#include "runtime/core/Text.h"

namespace Engine {

namespace {

/// For a font size of 1.
float WidthOf(std::string_view text, const Font& font) {
    float width = 0;
    // NextCodePoint moves `position` on, so the loop has no step of its own.
    for (size_t position = 0; position < text.size();) width += font.Advance(Text::NextCodePoint(text, position));
    return width;
}

}  // namespace

WorldText::WorldText() : Renderer({"Unlit", BlendMode::Alpha}, SortingOrders::TEXT) {}

void WorldText::Collect(DrawList& list) const {
    const Font& font = Font::Default();
    const Viewpoint& viewpoint = list.GetViewpoint();
    const Vec3 centre = GetTransform().Position();
    const FlatAxes unit = FlatAxes::Of(facing, GetTransform().LocalToWorld(), viewpoint);
    const FlatAxes em{unit.right * fontSize, unit.up * fontSize};
    const float width = WidthOf(text, font);
    if (!viewpoint.Sees(centre, glm::length(em.Offset({width / 2, 1})))) return;

    // The font's height on screen, for the atlas: 0.5 world units at 0.01 a pixel make 50.
    const float pixels = glm::length(em.up) / viewpoint.PixelSizeAt(centre);
    const auto addLine = [&](float growth, Color32 ink) {
        // Centres the line by its width and the height of its capitals: 4 and 0.7 start the pen at
        // (-2, -0.35).
        Vec2 pen = Vec2(width, font.CapHeight()) / -2.f;
        for (size_t position = 0; position < text.size();) {
            const char32_t character = Text::NextCodePoint(text, position);
            const auto& [region, bounds] = Atlas::Shared().Glyph(font, character, pixels, growth);
            if (region.texture) {
                list.BeginTriangles(*this, centre, region.texture);
                list.AddRectangle({.position = centre + em.Offset(pen + bounds.Center()), .color = ink},
                                  em.right * (bounds.width / 2), em.up * (bounds.height / 2), region.uv);
            }
            // A character without a texture draws nothing but still takes up its room.
            pen.x += font.Advance(character);
        }
    };
    // The outline goes first so that the fill lands on top of it.
    if (outline > 0) addLine(outline, Color32::From(Color::Black()));
    addLine(0, Color32::From(Color::White()));
}

}  // namespace Engine
