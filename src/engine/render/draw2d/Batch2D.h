#pragma once

#include <optional>
#include <span>
#include <vector>

#include "engine/render/gpu/Color32.h"

namespace Engine {

class Font;
class Sprite;
class Texture;

/// Maps a point to `origin + xAxis * point.x + yAxis * point.y`.
struct Transform2D {
    Vec2 xAxis{1, 0};
    Vec2 yAxis{0, 1};
    Vec2 origin;

    /// What a matrix does to the plane z = 0, seen along z.
    [[nodiscard]] static Transform2D From(const Mat4& matrix) {
        return {Vec2(matrix[0]), Vec2(matrix[1]), Vec2(matrix[3])};
    }

    [[nodiscard]] Vec2 Apply(Vec2 point) const { return origin + xAxis * point.x + yAxis * point.y; }
};

/// How a shape is coloured. It multiplies the texture, if the shape has one.
struct Paint {
    Color color = Color::White();
    /// Makes a gradient, from `color` at the shape's top (or left) to this at its bottom (or right).
    std::optional<Color> endColor;
    bool horizontal = false;
    /// Drains the colour from the result, texture included.
    bool greyscale = false;
};

struct Vertex2D {
    Vec2 position;
    Vec2 uv;
    Color color = Color::White();
};

/// A part of a texture.
struct TextureRegion {
    const Texture* texture = nullptr;
    Rect uv{0, 0, 1, 1};
};

/// A character on its baseline, where text layout has put it.
struct PlacedGlyph {
    char32_t character = 0;
    Vec2 pen;
    float size = 16;
    Color color = Color::White();
};

/// What keeps text readable on a busy background. Lengths are shares of the font size; alphas multiply the glyph's.
struct TextEffects {
    /// 0.08 is a good bold outline.
    float outline = 0;
    Color outlineColor = Color::Black();
    /// Zero for no shadow; y is up, so a shadow below has a negative y.
    Vec2 shadowOffset;
    Color shadowColor{0, 0, 0, 0.5f};
};

/// Collects one frame's flat drawing, back to front, as triangles in the target's pixels: origin bottom left, y up.
/// Shapes, sprites and glyphs share an atlas, so only a change of clip, a `DrawTexture` or a shape or sprite that
/// covers much of the target starts another draw call. Fill it anew every frame; only `Submit` needs a GL context.
/// Whatever lies wholly outside the clip is dropped.
class Batch2D {
public:
    /// Forgets what was drawn, the transform and the clips.
    void Begin(IVec2 targetSize);
    [[nodiscard]] IVec2 TargetSize() const { return _targetSize; }

    /// From the coordinates of later shapes to pixels. Its scale picks the resolution of SVG sprites and glyphs.
    void SetTransform(const Transform2D& transform);
    /// Drains the colour from later shapes and glyphs, as `Paint::greyscale` does, whatever their paint says.
    void SetGreyscale(bool greyscale) { _greyscale = greyscale; }

    /// Narrows the clip to a rectangle in PIXELS, until the matching `PopClip`.
    void PushClip(const Rect& pixels);
    void PopClip();

    void FillRect(const Rect& rect, const Paint& paint);
    /// Anti-aliased. The radius is held to half the shorter side, so a large one gives a pill or a circle.
    void FillRoundedRect(const Rect& rect, float radius, const Paint& paint);
    /// The band of `thickness` just inside the edge of the same shape.
    void StrokeRoundedRect(const Rect& rect, float radius, float thickness, const Paint& paint);

    void DrawSprite(const Sprite& sprite, const Rect& rect, const Paint& paint = {});
    /// Stretches only what lies between the sprite's borders, which are drawn `borderScale` units to the sprite's
    /// pixel, and shrink where the rectangle is too small for them.
    void DrawSlicedSprite(const Sprite& sprite, const Rect& rect, float borderScale, const Paint& paint = {});
    /// For render textures and tiling. The texture must live until `Submit`.
    void DrawTexture(const Texture& texture, const Rect& rect, const Paint& paint = {}, const Rect& uv = {0, 0, 1, 1});

    /// Draws all shadows, then all outlines, then the glyphs, so that no outline covers a neighbour.
    void DrawGlyphs(const Font& font, std::span<const PlacedGlyph> glyphs, const TextEffects& effects = {});

    /// Where the atlas holds a sprite that is to be drawn at `size` under the present transform: for custom shapes,
    /// such as a radial fill. Good until the next `Begin`.
    [[nodiscard]] TextureRegion RegionOf(const Sprite& sprite, Vec2 size);
    /// Three indices a triangle. Texture coordinates run from 0 to 1 across `region`; with no texture in it, the
    /// triangles are plain colour.
    void DrawTriangles(std::span<const Vertex2D> vertices, std::span<const int> indices,
                       const TextureRegion& region = {}, bool greyscale = false);

    /// How many draw calls `Submit` will make.
    [[nodiscard]] int DrawCount() const { return static_cast<int>(_draws.size()); }
    [[nodiscard]] int VertexCount() const { return static_cast<int>(_vertices.size()); }

    /// Draws over what the bound target holds.
    void Submit() const;

private:
    struct PackedVertex {
        Vec2 position;
        Vec2 uv;
        Color32 color;
        /// Red: takes no texture. Green: is drained of colour.
        Color32 flags;
    };

    struct Draw {
        const Texture* texture = nullptr;
        Rect clip;
        uint32_t firstIndex = 0;
        bool staysPlain = false;
    };

    class Shape;

    [[nodiscard]] bool IsVisible(const Rect& rect) const;
    [[nodiscard]] float LargestScale() const { return std::max(_scale.x, _scale.y); }
    void DrawRegion(const TextureRegion& region, const Rect& rect, const Paint& paint);
    void DrawGlyph(const Font& font, const PlacedGlyph& glyph, Vec2 offset, float outline, const Color& color);

    IVec2 _targetSize;
    Transform2D _transform;
    bool _greyscale = false;
    /// Pixels to the unit, along each axis of the transform.
    Vec2 _scale{1, 1};
    std::vector<Rect> _clips{Rect()};  // the whole target first
    std::vector<PackedVertex> _vertices;
    std::vector<uint32_t> _indices;
    std::vector<Draw> _draws;
};

}  // namespace Engine
