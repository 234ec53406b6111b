/*
 * Keeps rasterized glyphs and sprites on texture pages and hands out the part of a page that holds
 * each. A request is rounded to a size step and looked up by key; only a miss rasterizes, pads and
 * packs the picture. Small pictures stand on the shelves of shared pages, larger ones get a page
 * of their own. Trim may throw everything away, so it has to run before a frame asks for its first
 * region.
 */
#include "engine/render/draw2d/Atlas.h"

#include "engine/render/draw2d/Font.h"
#include "engine/render/draw2d/Sprite.h"
#include "runtime/core/Convert.h"
#include "runtime/core/Static.h"

namespace Engine {

namespace {

constexpr int PAGE_SIDE = 2048;
/// Anything larger would crowd out too much, and gets a page to itself.
constexpr int LARGEST_SHARED_SIDE = 512;
constexpr int SHELF_STEP = 8;
constexpr int64_t SPARE_AREA = 2 * PAGE_SIDE * PAGE_SIDE;

constexpr int LARGEST_GLYPH = 256;
// With a margin of one pixel on each side this makes 2048, the side of a shared page.
constexpr int LARGEST_PICTURE = 2046;
constexpr float OUTLINE_STEPS_PER_EM = 128;

/// Whole pixels up to 32, and from there sixteen steps to each doubling.
int StepSize(float pixels, int largest) {
    const int size = std::clamp(Saturate(pixels + 0.5f), 1, largest);
    // For a size of 101 the largest power of two is 64, so the step is 4 and the result 104.
    const int step = std::max(static_cast<int>(std::bit_floor(static_cast<unsigned>(size))) / 16, 1);
    return std::min((size + step - 1) / step * step, largest);
}

/// Repeats the outermost pixels, so that filtering at the edge picks up no neighbour.
Bitmap WithMargin(const Bitmap& source) {
    const IVec2 size = source.Size();
    Bitmap result(size + 2);
    result.Paste(source, {1, 1});
    for (int y = 1; y <= size.y; ++y) {
        result.SetPixel({0, y}, result.Pixel({1, y}));
        result.SetPixel({size.x + 1, y}, result.Pixel({size.x, y}));
    }
    // Runs over the full width once the sides are filled, so that the corners are copied too.
    for (int x = 0; x < size.x + 2; ++x) {
        result.SetPixel({x, 0}, result.Pixel({x, 1}));
        result.SetPixel({x, size.y + 1}, result.Pixel({x, size.y}));
    }
    return result;
}

}  // namespace

Atlas& Atlas::Shared() {
    return Static<Atlas>();
}

const AtlasGlyph& Atlas::Glyph(const Font& font, char32_t character, float size, float outline) {
    const Key key{font.Serial(), character, StepSize(size, LARGEST_GLYPH),
                  Saturate(Clamp01(outline) * OUTLINE_STEPS_PER_EM + 0.5f)};
    const auto [entry, added] = _glyphs.try_emplace(key);
    if (added) {
        const auto em = static_cast<float>(key.size);
        const auto [bitmap, offset] = font.Rasterize(character, key.size, key.outline * em / OUTLINE_STEPS_PER_EM);
        entry->second = {Add(bitmap), Rect::FromMinMax(Vec2(offset) / em, Vec2(offset + bitmap.Size()) / em)};
    }
    return entry->second;
}

TextureRegion Atlas::Picture(const Sprite& sprite, float scale) {
    const int ownSide = std::max(sprite.Size().x, sprite.Size().y);
    if (!sprite.IsVector() && ownSide > LARGEST_SHARED_SIDE) return {&sprite};

    const int side = sprite.IsVector() ? StepSize(static_cast<float>(ownSide) * scale, LARGEST_PICTURE) : ownSide;
    const auto [entry, added] = _pictures.try_emplace({.source = sprite.Serial(), .size = side});
    if (added) entry->second = Add(sprite.Rasterize(side));
    return entry->second;
}

void Atlas::Trim() {
    if (_workingArea == 0) _workingArea = _area;
    // The limit lies two shared pages above the first frame's need. Starting over zeroes the
    // working area as well, so it is measured anew by the next call that finds pages.
    if (_area > _workingArea + SPARE_AREA) *this = {};
}

TextureRegion Atlas::Add(const Bitmap& bitmap) {
    if (bitmap.IsEmpty()) return {};
    const Bitmap padded = WithMargin(bitmap);
    const IVec2 size = padded.Size();

    BitmapTexture* page = nullptr;
    IVec2 position;
    if (std::max(size.x, size.y) > LARGEST_SHARED_SIDE + 2) {
        page = &AddPage(size);
    } else {
        Shelf& shelf = ShelfFor(size);
        page = shelf.page;
        position = shelf.next;
        shelf.next.x += size.x;
    }
    page->Paste(padded, position);

    const Vec2 pageSize = page->Size();
    // Leaves the margin out: a picture 30 pixels wide at the start of a shelf spans 1/2048 to
    // 31/2048.
    return {page, Rect::FromMinMax(Vec2(position + 1) / pageSize, Vec2(position + size - 1) / pageSize)};
}

Atlas::Shelf& Atlas::ShelfFor(IVec2 size) {
    const int height = (size.y + SHELF_STEP - 1) / SHELF_STEP * SHELF_STEP;
    for (Shelf& shelf : _shelves) {
        if (shelf.height == height && shelf.next.x + size.x <= PAGE_SIDE) return shelf;
    }

    // A new shelf goes on top of the last one. With no shelf yet, the top counts as the end of a
    // page, which forces the first page.
    const int top = _shelves.empty() ? PAGE_SIDE : _shelves.back().next.y + _shelves.back().height;
    if (top + height > PAGE_SIDE) return _shelves.emplace_back(Shelf{&AddPage(IVec2(PAGE_SIDE)), {0, 0}, height});
    return _shelves.emplace_back(Shelf{_shelves.back().page, {0, top}, height});
}

BitmapTexture& Atlas::AddPage(IVec2 size) {
    _area += size.x * size.y;
    // Each page is allocated by itself, so regions and shelves can point to it while the list
    // grows.
    return *_pages.emplace_back(std::make_unique<BitmapTexture>(Bitmap(size)));
}

size_t Atlas::KeyHash::operator()(const Key& key) const {
    // The outline stays below 256 and the size below 2048, so together they fill 19 bits and do
    // not reach the character at bit 20.
    return size_t{key.source} << 42 ^ size_t { key.character } << 20 ^ static_cast<size_t>(key.size << 8 | key.outline);
}

}  // namespace Engine
