/*
 * Turns shapes, sprites and text into one list of transformed vertices and one of indices, cut
 * into draws that differ in texture or clip. Drawing calls append through a Shape, which joins the
 * last draw or starts another as it is made. Begin resets the lists and the state and lets the
 * atlas trim itself, so it comes first in a frame. Submit uploads both lists and issues the draws
 * in the order in which they were started, which is what puts later shapes on top.
 */
#include "engine/render/draw2d/Batch2D.h"

#include <GLES3/gl3.h>

#include "engine/render/draw2d/Atlas.h"
#include "engine/render/draw2d/RoundedOutline.h"
#include "engine/render/draw2d/Sprite.h"
#include "engine/render/gpu/GeometryBuffer.h"
#include "engine/render/gpu/Shader.h"
#include "runtime/core/Convert.h"
#include "runtime/core/Static.h"

namespace Engine {

namespace {

/// A software renderer samples a draw's texture even for the pixels that ignore it, which triples their cost.
constexpr float LARGE_SHARE = 0.25f;

/// Lies within `a`, whatever `b` is.
Rect Intersect(const Rect& a, const Rect& b) {
    // Rectangles that do not meet give an empty one on the edge of `a`, never a negative size: 0
    // to 100 with 150 to 200 gives 100 to 100.
    const Vec2 min = glm::min(glm::max(a.Min(), b.Min()), a.Max());
    return Rect::FromMinMax(min, glm::max(min, glm::min(a.Max(), b.Max())));
}

/// The four lines that cut one axis into border, middle and border.
std::array<float, 4> SliceLines(float start, float length, float low, float high) {
    // Borders that do not fit shrink by one factor, so the middle lines meet but never cross.
    // Borders of 20 and 40 on a length of 30 are halved, which gives lines at 0, 10, 10 and 30.
    const float fit = low + high > length ? length / (low + high) : 1;
    return {start, start + low * fit, start + length - high * fit, start + length};
}

/// A few pixels of error would show in a large corner and not in a small one.
int CornerSegments(float radiusInPixels) {
    // A radius of 16 pixels gives 6 segments, and from 256 pixels on it stays at 24.
    return std::clamp(Saturate(std::sqrt(radiusInPixels) * 1.5f), 1, 24);
}

void Scissor(const Rect& clip) {
    // Rounds both edges rather than the size, so that clips which share an edge neither overlap
    // nor leave a gap.
    const IVec2 min = glm::round(clip.Min());
    const IVec2 size = IVec2(glm::round(clip.Max())) - min;
    glScissor(min.x, min.y, size.x, size.y);
}

}  // namespace

/// Appends the triangles of one shape, whose vertices it numbers from 0.
class Batch2D::Shape {
public:
    // Notes the vertex count and settles the draw before anything is appended. A shape must
    // therefore be complete before the next one is made, or its indices would land in the other's
    // draw.
    Shape(Batch2D& batch, const TextureRegion& region, const Rect& rect, const Paint& paint)
        : _batch(batch),
          _uv(region.uv),
          _rect(rect),
          _paint(paint),
          _flags(Color32::From({region.texture ? 0.f : 1.f, paint.greyscale || batch._greyscale ? 1.f : 0.f})),
          _base(static_cast<uint32_t>(batch._vertices.size())) {
        JoinDraw(region.texture);
    }

    void AddVertex(Vec2 position, Vec2 uv, const Color& color) {
        // Positions are transformed here and not in the shader, so shapes under different
        // transforms can share a draw. Texture coordinates from 0 to 1 are mapped into the region.
        _batch._vertices.push_back(
            {_batch._transform.Apply(position), _uv.Min() + uv * _uv.Size(), Color32::From(color), _flags});
    }

    void AddPainted(Vec2 position, Vec2 uv, float coverage = 1) {
        const Color color = ColorAt(position);
        AddVertex(position, uv, color.WithAlpha(color.a * coverage));
    }

    void AddIndex(int vertex) { _batch._indices.push_back(_base + vertex); }

    // Takes the corners in order around the quad and splits it along the line from `a` to `c`.
    void AddQuad(int a, int b, int c, int d) {
        for (const int vertex : {a, b, c, a, c, d}) AddIndex(vertex);
    }

    /// A loop of vertices `inset` units inside the outline.
    void AddLoop(const RoundedOutline& outline, float inset, float coverage) {
        for (int i = 0; i < outline.Count(); ++i) AddPainted(outline.Point(i, inset), {}, coverage);
    }

    /// Fills the band between loop number `loop` and the next.
    void JoinLoops(int loop, int count) {
        // Needs loops of `count` vertices each, added one after another from the shape's start.
        // With 8 to a loop, loop 1 joins vertices 8 to 15 with 16 to 23, and the remainder closes
        // the ring.
        const int first = loop * count;
        for (int i = 0; i < count; ++i) {
            const int next = (i + 1) % count;
            AddQuad(first + i, first + next, first + count + next, first + count + i);
        }
    }

private:
    [[nodiscard]] Color ColorAt(Vec2 point) const {
        // Evaluated at the vertices, before the transform, so a gradient turns with its shape.
        if (!_paint.endColor) return _paint.color;
        const float t = _paint.horizontal ? InverseLerp(_rect.x, _rect.Max().x, point.x)
                                          : InverseLerp(_rect.Max().y, _rect.y, point.y);
        return Lerp(_paint.color, *_paint.endColor, t);
    }

    /// Plain colour goes with any texture, unless there is so much of it that a draw of its own is cheaper.
    void JoinDraw(const Texture* texture) {
        // Looks only at the last draw, since joining an earlier one would change what covers what.
        // A textured shape can join a draw that has no texture yet and gives it its own; the plain
        // vertices already there ignore it through their red flag. A large plain shape accepts
        // only a draw without texture, and marks it so that none is added later.
        const Rect& clip = _batch._clips.back();
        Draw* last = _batch._draws.empty() ? nullptr : &_batch._draws.back();
        const bool isLargePlain = !texture && ShareOfTarget() > LARGE_SHARE;
        const auto fits = [&](const Draw& draw) {
            if (texture) return !draw.staysPlain && (!draw.texture || draw.texture == texture);
            return !isLargePlain || !draw.texture;
        };
        if (!last || last->clip != clip || !fits(*last)) {
            last = &_batch._draws.emplace_back(Draw{nullptr, clip, static_cast<uint32_t>(_batch._indices.size())});
        }
        if (texture) last->texture = texture;
        last->staysPlain |= isLargePlain;
    }

    [[nodiscard]] float ShareOfTarget() const {
        // Counts the whole rectangle, clipped or not. On a target of 1000 by 800 pixels, 500 by
        // 400 is exactly a quarter and not yet large.
        const Vec2 share = _rect.Size() * _batch._scale / Vec2(_batch._targetSize);
        return share.x * share.y;
    }

    Batch2D& _batch;
    Rect _uv;
    Rect _rect;
    Paint _paint;
    Color32 _flags;
    uint32_t _base;
};

void Batch2D::Begin(IVec2 targetSize) {
    _targetSize = targetSize;
    _clips.assign(1, Rect::FromMinMax({}, targetSize));
    _vertices.clear();
    _indices.clear();
    _draws.clear();
    SetTransform({});
    SetGreyscale(false);
    // Done here because the previous frame's regions are no longer needed. The atlas is shared, so
    // a batch that is still to be submitted must not be waiting while another one begins.
    Atlas::Shared().Trim();
}

void Batch2D::SetTransform(const Transform2D& transform) {
    _transform = transform;
    // The lengths of the axes, so that a rotation leaves the scale as it is.
    _scale = {glm::length(transform.xAxis), glm::length(transform.yAxis)};
}

void Batch2D::PushClip(const Rect& pixels) {
    // Cut to the clip around it, so nesting can only narrow. The draws are not touched until a
    // shape comes, so a clip under which nothing is drawn costs no draw call.
    _clips.push_back(Intersect(_clips.back(), pixels));
}

void Batch2D::PopClip() {
    // The first clip is the whole target and has to stay, since every visibility test and every
    // shape reads the last entry.
    if (_clips.size() < 2) throw InvalidOperationException("There is no clip to pop.");
    _clips.pop_back();
}

void Batch2D::FillRect(const Rect& rect, const Paint& paint) {
    if (IsVisible(rect)) DrawRegion({}, rect, paint);
}

// Two loops, half a pixel inside and outside the edge, fade from full coverage to none and so
// smooth it. The inside is filled from the inner loop by pairing points from both ends: 8 points
// give the quads 0-1-6-7, 1-2-5-6 and 2-3-4-5. The visibility test comes first because it also
// turns away a scale of zero, by which the next line would divide.
void Batch2D::FillRoundedRect(const Rect& rect, float radius, const Paint& paint) {
    if (!IsVisible(rect)) return;
    const float halfPixel = 0.5f / LargestScale();
    const RoundedOutline outline(rect, radius, CornerSegments(radius * LargestScale()));
    const int count = outline.Count();

    Shape shape(*this, {}, rect, paint);
    shape.AddLoop(outline, halfPixel, 1);
    shape.AddLoop(outline, -halfPixel, 0);
    shape.JoinLoops(0, count);
    // Level slices rather than a fan, whose long slivers rasterize slowly.
    for (int i = 0; i < count / 2 - 1; ++i) shape.AddQuad(i, i + 1, count - 2 - i, count - 1 - i);
}

void Batch2D::StrokeRoundedRect(const Rect& rect, float radius, float thickness, const Paint& paint) {
    // Written as a negation so that a thickness that is not a number is turned away as well.
    if (!(thickness > 0) || !IsVisible(rect)) return;
    const float pixel = 1 / LargestScale();
    const RoundedOutline outline(rect, radius, CornerSegments(radius * LargestScale()));
    // A line thinner than a pixel is drawn a pixel wide, and fainter.
    const float width = std::max(thickness, pixel);
    // A line a quarter of a pixel thick gets a width of one pixel and a coverage of 0.25.
    const float coverage = thickness / width;

    // Four loops make three bands: a fade in, the full line and a fade out. Each fade is a pixel
    // wide and centred on an edge of the line, so it adds as much outside as it takes away inside.
    // At a width of one pixel the middle band is empty.
    Shape shape(*this, {}, rect, paint);
    shape.AddLoop(outline, -pixel / 2, 0);
    shape.AddLoop(outline, pixel / 2, coverage);
    shape.AddLoop(outline, width - pixel / 2, coverage);
    shape.AddLoop(outline, width + pixel / 2, 0);
    for (int loop = 0; loop < 3; ++loop) shape.JoinLoops(loop, outline.Count());
}

void Batch2D::DrawSprite(const Sprite& sprite, const Rect& rect, const Paint& paint) {
    if (IsVisible(rect)) DrawRegion(RegionOf(sprite, rect.Size()), rect, paint);
}

void Batch2D::DrawSlicedSprite(const Sprite& sprite, const Rect& rect, float borderScale, const Paint& paint) {
    const SpriteBorder& border = sprite.Border();
    if (border == SpriteBorder()) return DrawSprite(sprite, rect, paint);
    if (!IsVisible(rect)) return;

    const Vec2 size = sprite.Size();
    const auto x = SliceLines(rect.x, rect.width, border.left * borderScale, border.right * borderScale);
    const auto y = SliceLines(rect.y, rect.height, border.bottom * borderScale, border.top * borderScale);
    const auto u = SliceLines(0, 1, border.left / size.x, border.right / size.x);
    const auto v = SliceLines(0, 1, border.bottom / size.y, border.top / size.y);

    // The region is asked for at the size that the borders are drawn at, not at that of the
    // stretched rectangle, so the corners keep their sharpness.
    Shape shape(*this, RegionOf(sprite, size * borderScale), rect, paint);
    for (int row = 0; row < 4; ++row) {
        for (int column = 0; column < 4; ++column) {
            shape.AddPainted({x[column], y[row]}, {u[column], v[row]});
            const int vertex = row * 4 + column;
            // Each vertex past the first row and column closes the cell below and to the left of
            // it, nine in all. Vertex 5 closes the first one, with 0, 1 and 4.
            if (row > 0 && column > 0) shape.AddQuad(vertex - 5, vertex - 4, vertex, vertex - 1);
        }
    }
}

void Batch2D::DrawTexture(const Texture& texture, const Rect& rect, const Paint& paint, const Rect& uv) {
    if (IsVisible(rect)) DrawRegion({&texture, uv}, rect, paint);
}

void Batch2D::DrawGlyphs(const Font& font, std::span<const PlacedGlyph> glyphs, const TextEffects& effects) {
    // Shadows are drawn with the outline's width, so they match the outlined glyph. Multiplying
    // the alphas lets the backing fade along with its text.
    const auto drawBacking = [&](Vec2 offset, const Color& color) {
        for (const PlacedGlyph& glyph : glyphs) {
            DrawGlyph(font, glyph, offset, effects.outline, color.WithAlpha(color.a * glyph.color.a));
        }
    };
    if (effects.shadowOffset != Vec2()) drawBacking(effects.shadowOffset, effects.shadowColor);
    if (effects.outline > 0) drawBacking({}, effects.outlineColor);
    for (const PlacedGlyph& glyph : glyphs) DrawGlyph(font, glyph, {}, 0, glyph.color);
}

TextureRegion Batch2D::RegionOf(const Sprite& sprite, Vec2 size) {
    // The more magnified axis decides, so that neither lacks detail: a sprite of 100 by 50 pixels
    // drawn at 200 by 200 is asked for at a scale of 4. The absolute value admits a negative,
    // mirrored size.
    const Vec2 scale = glm::abs(size) * _scale / Vec2(sprite.Size());
    return Atlas::Shared().Picture(sprite, std::max(scale.x, scale.y));
}

void Batch2D::DrawTriangles(std::span<const Vertex2D> vertices, std::span<const int> indices,
                            const TextureRegion& region, bool greyscale) {
    // Both checks come before the shape is made, so a call that throws leaves the batch as it was.
    if (indices.size() % 3 != 0) throw ArgumentException("A triangle takes three indices.", "indices");
    for (const int index : indices) CheckIndex(index, CountOf(vertices));

    Shape shape(*this, region, {}, {.greyscale = greyscale});
    for (const Vertex2D& vertex : vertices) shape.AddVertex(vertex.position, vertex.uv, vertex.color);
    for (const int index : indices) shape.AddIndex(index);
}

void Batch2D::Submit() const {
    static constexpr VertexAttribute ATTRIBUTES[] = {
        {AttributeSlot::Position, 2, offsetof(PackedVertex, position)},
        {AttributeSlot::Uv, 2, offsetof(PackedVertex, uv)},
        {AttributeSlot::Color, 4, offsetof(PackedVertex, color), true},
        {AttributeSlot::Custom1, 4, offsetof(PackedVertex, flags), true},
    };
    if (_draws.empty() || !Gpu::IsAvailable()) return;

    auto& buffer = Static<GeometryBuffer, Batch2D>();
    buffer.UploadVertices(ATTRIBUTES, _vertices);
    buffer.UploadIndices(_indices);
    // Without a depth test the order of the triangles alone decides what covers what. Culling is
    // off because a mirroring transform reverses their winding.
    Gpu::Apply({.blend = BlendMode::Alpha, .cull = CullMode::Off, .depthTest = false, .depthWrite = false});
    ShaderValues values;
    values.SetVector("_TargetSize", {Vec2(_targetSize), 0, 0});
    const Shader& shader = Shader::Find("Flat");

    glEnable(GL_SCISSOR_TEST);
    for (size_t i = 0; i < _draws.size(); ++i) {
        const Draw& draw = _draws[i];
        // A draw stores only its first index and ends where the next one starts, the last at the
        // end of the list.
        const size_t end = i + 1 < _draws.size() ? _draws[i + 1].firstIndex : _indices.size();
        if (!shader.Use(values, draw.texture)) continue;
        Scissor(draw.clip);
        Gpu::DrawTriangles(draw.firstIndex, end - draw.firstIndex);
    }
    // Switched off again, or the last clip would also cut whatever is drawn next.
    glDisable(GL_SCISSOR_TEST);
}

bool Batch2D::IsVisible(const Rect& rect) const {
    const Vec2 centre = _transform.Apply(rect.Center());
    // Half the upright box around the transformed rectangle: a square of 100 turned by 45 degrees
    // reaches about 70.7 to each side of its centre. The test can thus let through a turned shape
    // whose corner only seems to touch the clip, but does not drop one that shows.
    const Vec2 extent = (glm::abs(_transform.xAxis) * rect.width + glm::abs(_transform.yAxis) * rect.height) / 2.f;
    const Rect seen = Intersect(_clips.back(), Rect::FromMinMax(centre - extent, centre + extent));
    return rect.width > 0 && rect.height > 0 && seen.width > 0 && seen.height > 0 && std::isfinite(extent.x + centre.x);
}

void Batch2D::DrawRegion(const TextureRegion& region, const Rect& rect, const Paint& paint) {
    Shape shape(*this, region, rect, paint);
    // Each corner serves both as a share of the rectangle and as a texture coordinate.
    for (const Vec2 corner : {Vec2(0, 0), Vec2(1, 0), Vec2(1, 1), Vec2(0, 1)}) {
        shape.AddPainted(rect.Min() + corner * rect.Size(), corner);
    }
    shape.AddQuad(0, 1, 2, 3);
}

void Batch2D::DrawGlyph(const Font& font, const PlacedGlyph& glyph, Vec2 offset, float outline, const Color& color) {
    Vec2 pen = glyph.pen + offset * glyph.size;
    // Judged generously before the atlas is asked, so that the hidden part of a list is never rasterized.
    if (!IsVisible(Rect::FromMinMax(pen - glyph.size, pen + 2 * glyph.size))) return;

    // The transform's scale only picks the resolution. The bounds are for a font size of 1 and are
    // multiplied by the glyph's own size below, so rounding in the atlas does not shift the
    // layout.
    const auto& [region, bounds] = Atlas::Shared().Glyph(font, glyph.character, glyph.size * LargestScale(), outline);
    if (!region.texture) return;

    // A level baseline goes on a pixel's edge; between two it would blur every horizontal stroke.
    if (_transform.xAxis.y == 0 && _transform.yAxis.y != 0) {
        // Measured in pixels and then turned back into units: a baseline at 10.3 under a scale of
        // 2 moves the pen by -0.15.
        const float baseline = _transform.Apply(pen).y;
        pen.y += (std::round(baseline) - baseline) / _transform.yAxis.y;
    }
    DrawRegion(region, Rect::FromMinMax(pen + bounds.Min() * glyph.size, pen + bounds.Max() * glyph.size), {color});
}

}  // namespace Engine
