/*
 * Converts between encoded images and bitmaps through SDL. FromPng and FromSvg share FromDecoded,
 * which brings a surface to RGBA, flips its rows and multiplies alpha in; SavePng undoes the flip
 * and the multiplication on the way out. Pixel, SetPixel and Paste find their place through
 * IndexOf, which checks both coordinates.
 */
#include "engine/render/gpu/Bitmap.h"

#include <SDL_image.h>

#include "engine/render/gpu/Premultiply.h"
#include "runtime/core/Convert.h"

namespace Engine {

namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;
using Source = std::unique_ptr<SDL_RWops, decltype(&SDL_RWclose)>;

// SDL reads straight from `bytes` without a copy, so they must outlive the returned source. SDL
// gives null for a size of 0, which becomes the exception.
Source Open(std::string_view bytes) {
    Source source(SDL_RWFromConstMem(bytes.data(), Narrow<int>(bytes.size())), SDL_RWclose);
    if (!source) throw FormatException("The image is empty.");
    return source;
}

/// Files start at the top row, bitmaps at the bottom one.
Color32* RowFromBottom(const SDL_Surface& surface, int y) {
    // The pitch counts bytes and may include padding, hence the step through `char`. In a surface
    // 3 rows high, y = 0 gives row 2.
    return reinterpret_cast<Color32*>(static_cast<char*>(surface.pixels) + (surface.h - 1 - y) * surface.pitch);
}

// Takes ownership of `decoded`, which may be null: a failed load and a failed conversion both end
// in the one exception below.
Bitmap FromDecoded(SDL_Surface* decoded) {
    const Surface owned(decoded, SDL_FreeSurface);
    const Surface rgba(owned ? SDL_ConvertSurfaceFormat(decoded, SDL_PIXELFORMAT_RGBA32, 0) : nullptr, SDL_FreeSurface);
    if (!rgba) throw FormatException(fmt::format("The image cannot be read: {}", SDL_GetError()));

    Bitmap bitmap({rgba->w, rgba->h});
    auto pixel = bitmap.Pixels().begin();
    for (int y = 0; y < rgba->h; ++y) {
        const Color32* row = RowFromBottom(*rgba, y);
        pixel = std::transform(row, row + rgba->w, pixel, Premultiply);
    }
    return bitmap;
}

}  // namespace

Bitmap::Bitmap(IVec2 size, Color32 fill)
    : _size(size), _pixels(Narrow<size_t>(size.x) * Narrow<size_t>(size.y), fill) {}

Bitmap Bitmap::FromPng(std::string_view bytes) {
    // The temporary source lives until the end of the full expression, so it stays open while SDL
    // decodes.
    return FromDecoded(IMG_LoadPNG_RW(Open(bytes).get()));
}

Bitmap Bitmap::FromSvg(std::string_view text, IVec2 size) {
    return FromDecoded(IMG_LoadSizedSVG_RW(Open(text).get(), size.x, size.y));
}

void Bitmap::SavePng(const Path& path) const {
    const Surface surface(SDL_CreateRGBSurfaceWithFormat(0, _size.x, _size.y, 32, SDL_PIXELFORMAT_RGBA32),
                          SDL_FreeSurface);
    // Without a surface the loop is skipped, and the failure is reported together with a failed
    // save below.
    for (int y = 0; surface && y < _size.y; ++y) {
        std::ranges::transform(Pixels().subspan(y * _size.x, _size.x), RowFromBottom(*surface, y), Unpremultiply);
    }
    if (path.has_parent_path()) File::CreateDirectory(path.parent_path());
    if (!surface || IMG_SavePNG(surface.get(), path.c_str()) != 0) {
        throw IOException(fmt::format("Cannot write [ {} ]: {}", path.string(), SDL_GetError()));
    }
}

Color32 Bitmap::Pixel(IVec2 position) const {
    return _pixels[IndexOf(position)];
}

void Bitmap::SetPixel(IVec2 position, Color32 color) {
    _pixels[IndexOf(position)] = color;
}

void Bitmap::Paste(const Bitmap& source, IVec2 position) {
    if (source.IsEmpty()) return;
    const IVec2 size = source._size;
    // IndexOf checks only where each row starts, so the right edge needs its own test, or a row
    // would run on into the next. A source 4 wide at x = 6 ends at 9 and does not fit a width of
    // 8.
    CheckIndex(position.x + size.x - 1, _size.x);
    for (int y = 0; y < size.y; ++y) {
        std::ranges::copy(source.Pixels().subspan(y * size.x, size.x), &_pixels[IndexOf(position + IVec2(0, y))]);
    }
}

size_t Bitmap::IndexOf(IVec2 position) const {
    CheckIndex(position.x, _size.x);
    CheckIndex(position.y, _size.y);
    // Widened before the multiplication, so that a large bitmap does not overflow `int`.
    return static_cast<size_t>(position.y) * _size.x + position.x;
}

}  // namespace Engine
