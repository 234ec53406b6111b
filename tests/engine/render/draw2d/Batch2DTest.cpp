/*
 * Draws shapes, sprites and text through Batch2D and checks single pixels, draw counts and the
 * atlas behind them. The pixel tests hand a drawing function to Picture(), which runs it as an
 * overlay on a 100 by 100 display and returns the result; y grows upwards there. The font and
 * atlas tests create no display at all. Sample points lie right beside an edge, so an error of a
 * pixel or two shows.
 */
#include "engine/render/draw2d/Atlas.h"
#include "engine/render/draw2d/Batch2D.h"
#include "engine/render/draw2d/Font.h"
#include "engine/render/draw2d/Overlays.h"
#include "engine/render/draw2d/RegisterTypes.h"
#include "engine/render/draw2d/Sprite.h"
#include "support/core/LogCapture.h"
#include "support/engine/EngineHarness.h"
#include "support/render/OffscreenDisplay.h"

using namespace Engine;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

constexpr Color RED{1, 0, 0, 1};
constexpr Color BLUE{0, 0, 1, 1};

/// Red above, blue below.
constexpr auto FLAG = R"(<svg viewBox="0 0 4 4"><rect width="4" height="2" fill="#f00"/>
    <rect y="2" width="4" height="2" fill="#00f"/></svg>)";

// Lays the text out on one line. Advance() is per unit of size, so it is scaled before it moves
// the pen; there is no kerning or line break.
std::vector<PlacedGlyph> Place(std::u32string_view text, Vec2 pen, float size) {
    std::vector<PlacedGlyph> glyphs;
    for (const char32_t character : text) {
        glyphs.push_back({character, pen, size});
        pen.x += Font::Default().Advance(character) * size;
    }
    return glyphs;
}

// The subscription has to exist before Draw(), which calls it, and ends on return, so no drawing
// carries over into the next picture.
Bitmap Picture(const std::function<void(Batch2D&)>& draw) {
    OffscreenDisplay display({100, 100});
    const Subscription drawing = Overlays::Drawing().Subscribe([&](Batch2D& batch) { draw(batch); });
    display.Draw();
    return display.ReadPixels();
}

TEST(Batch2D, NestedClipsCutAndShapesBlendInOrder) {
    const Bitmap picture = Picture([](Batch2D& batch) {
        batch.FillRect({0, 0, 100, 20}, {.color = RED, .greyscale = true});
        batch.PushClip({0, 50, 60, 50});
        batch.FillRect({0, 0, 100, 100}, {RED});
        // Clips intersect: x from 0 to 60 and y from 50 to 100, cut by x from 40, leaves 40 to 60
        // for the blue. The red before it still reaches from 0 to 60. The upper bounds are
        // exclusive, so pixel 60 stays black.
        batch.PushClip({40, 0, 60, 100});
        batch.FillRect({0, 0, 100, 100}, {BLUE.WithAlpha(0.5f)});
    });
    const struct {
        IVec2 at;
        Color color;
    } cases[] = {
        {{39, 50}, RED},
        {{40, 50}, {0.5f, 0, 0.5f, 1}},
        {{60, 50}, Color::Black()},
        {{50, 49}, Color::Black()},
        {{50, 10}, {0.3f, 0.3f, 0.3f, 1}},
    };
    for (const auto& c : cases) EXPECT_PRED2(IsNear, picture.Pixel(c.at), c.color) << c.at.x << ", " << c.at.y;
}

TEST(Batch2D, RoundedCornersAreSmoothAndStraightEdgesSharp) {
    const Bitmap picture = Picture([](Batch2D& batch) { batch.FillRoundedRect({10, 10, 80, 80}, 30, {}); });
    EXPECT_PRED2(IsNear, picture.Pixel({10, 50}), Color::White());
    EXPECT_PRED2(IsNear, picture.Pixel({9, 50}), Color::Black());
    // The corner's centre is (40, 40), so the middle of this pixel is about 36 away from it,
    // beyond the radius of 30.
    EXPECT_PRED2(IsNear, picture.Pixel({14, 14}), Color::Black());
    // The straight edges lie on whole pixels, so in-between shades can only come from the four
    // arcs, together about 188 pixels long.
    EXPECT_GT(std::ranges::count_if(picture.Pixels(), [](Color32 p) { return p.r > 40 && p.r < 215; }), 60);
}

TEST(Batch2D, AnSvgIsUprightAndCrispFarAboveItsOwnSize) {
    const Sprite flag{std::string(FLAG)};
    const Bitmap picture = Picture([&](Batch2D& batch) {
        // The drawing is ten times larger than its rectangle says and 25 times the size of the
        // SVG. Pixels 51 and 48 lie close to the colour change at 50, so a picture rasterized
        // small and stretched would blur into them.
        batch.SetTransform({{10, 0}, {0, 10}});
        batch.DrawSprite(flag, {0, 0, 10, 10});
    });
    EXPECT_PRED2(IsNear, picture.Pixel({0, 51}), RED);
    EXPECT_PRED2(IsNear, picture.Pixel({99, 48}), BLUE);
}

TEST(Batch2D, ASlicedSpriteKeepsItsBorders) {
    const Sprite frame(R"(<svg width="12" height="12" data-border="4"><rect width="12" height="12" fill="#f00"/>
        <rect x="3" y="3" width="6" height="6" fill="#00f"/></svg>)");
    // The red rim is 3 units wide, and at scale 2 it covers 6 pixels on each side. Stretching the
    // whole sprite from 12 to 100 would make it 25.
    const Bitmap picture = Picture([&](Batch2D& batch) { batch.DrawSlicedSprite(frame, {0, 0, 100, 100}, 2); });
    EXPECT_PRED2(IsNear, picture.Pixel({5, 50}), RED);
    EXPECT_PRED2(IsNear, picture.Pixel({6, 50}), BLUE);
    EXPECT_PRED2(IsNear, picture.Pixel({50, 94}), RED);
}

TEST(Batch2D, LabelledIconsOnPanelsShareOneDraw) {
    // A deque does not move its elements as it grows. Each icon has its own fill, so the 200
    // pictures are all different and cannot share one image.
    std::deque<Sprite> icons;
    for (int i = 0; i < 200; ++i) {
        icons.emplace_back(fmt::format(R"svg(<svg viewBox="0 0 8 8"><circle cx="4" cy="4" r="3" stroke="#fff"
            stroke-width="0.6" fill="rgb({},{},90)"/></svg>)svg",
                                       255 - i, i + 50));
    }
    OffscreenDisplay display({540, 960});
    const Subscription drawing = Overlays::Drawing().Subscribe([&](Batch2D& batch) {
        batch.FillRect({0, 0, 540, 960}, {.color = {0.5f, 0.8f, 0.4f, 1}, .endColor = Color{0.2f, 0.4f, 0.7f, 1}});
        for (int i = 0; i < 200; ++i) {
            // Whole-number division gives ten columns of 54 and twenty rows of 44, which fill the
            // width of 540 and leave the 80 pixels above y = 880 for the headline.
            const Rect cell{i % 10 * 54 + 2.f, i / 10 * 44 + 2.f, 50, 40};
            batch.FillRoundedRect(cell, 9, {{0.1f, 0.15f, 0.3f, 0.8f}});
            batch.StrokeRoundedRect(cell, 9, 1.5f, {{1, 0.8f, 0.3f, 1}});
            batch.DrawSprite(icons[i], {cell.x + 13, cell.y + 14, 24, 24});
            batch.DrawGlyphs(Font::Default(), Place(U"Lv. 12", cell.Min() + Vec2(9, 5), 11));
        }
        batch.DrawGlyphs(Font::Default(), Place(U"Victory! Победа 1280 \u4e2d", {10, 905}, 40),
                         {.outline = 0.08f, .shadowOffset = {0, -0.08f}});
    });
    EXPECT_EQ(display.Draw(), 2) << "the backdrop has its own";
    display.SaveScreenshot("render-2d");
}

TEST(Atlas, StaysBoundedWhileAWindowIsResized) {
    const Sprite flag{std::string(FLAG)};
    Batch2D batch;
    // Five sizes, each wanting a new image of the same sprite: fewer than five pages means that
    // the space of outgrown images is reclaimed.
    for (float side = 1500; side <= 2000; side += 125) {
        batch.Begin({2000, 2000});
        batch.DrawSprite(flag, {0, 0, side, side});
    }
    EXPECT_LT(Atlas::Shared().PageCount(), 5);
}

TEST(Font, MeasuresWithoutAContext) {
    const Font& font = Font::Default();
    EXPECT_TRUE(font.HasGlyph(U'Ж'));
    EXPECT_GT(font.Advance(U'W'), font.Advance(U'i'));
    // A character the font lacks still has a width and a picture, so text that contains it keeps
    // its spacing and shows something there.
    EXPECT_FALSE(font.HasGlyph(U'\u4e2d'));
    EXPECT_GT(font.Advance(U'\u4e2d'), 0);
    EXPECT_FALSE(font.Rasterize(U'\u4e2d', 20).bitmap.IsEmpty());
    EXPECT_TRUE(font.Rasterize(U' ', 20, 2).bitmap.IsEmpty());
    // A margin of 3 widens the bitmap on both sides, hence 6; rounding to whole pixels may shift
    // that by one.
    EXPECT_NEAR(font.Rasterize(U'O', 40, 3).bitmap.Size().x - font.Rasterize(U'O', 40).bitmap.Size().x, 6, 1);
}

TEST(Sprite, LoadsFromContentAndABadOneIsLoggedAndReplaced) {
    EngineHarness engine;
    RegisterDraw2DTypes();
    TempDirectory folder;
    Bitmap pixels({2, 3});
    pixels.SetPixel({1, 0}, {128, 0, 0, 128});
    pixels.SavePng(folder.GetPath() / "Dot.png");
    engine.WriteContent("test/Dot.png", AsText(File::ReadAllBytes(folder.GetPath() / "Dot.png")));
    engine.WriteContent("test/Broken.png", "no picture");
    // The height alone gives no size, and stroke-width must not be mistaken for the missing width.
    engine.WriteContent("test/Sizeless.svg", "<svg stroke-width='2' height='4'/>");

    const LogCapture log;
    // 3 is the picture's own height, so the pixels must come back unscaled, the half-transparent
    // one included.
    EXPECT_THAT(Sprite::Find("test/Dot").Rasterize(3).Pixels(), testing::ElementsAreArray(pixels.Pixels()));
    // Each failed lookup still gives a sprite with a size, so callers need no check, and logs
    // exactly one error.
    for (const char* key : {"test/Missing", "test/Broken", "test/Sizeless"}) EXPECT_GT(Sprite::Find(key).Size().x, 0);
    EXPECT_THAT(log.Errors(), ElementsAre(HasSubstr("Missing"), HasSubstr("Broken"), HasSubstr("Sizeless")));
}

}  // namespace
