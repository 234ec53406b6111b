/*
 * Holds a picture as pixels or as SVG text. The size and border of an SVG come from a plain text
 * search of its root tag, and its pixels are made only on demand. Resolve keeps the texture of its
 * first call, while Rasterize draws an SVG anew each time. Find falls back to one shared
 * placeholder for whatever is no sprite.
 */
#include "engine/render/draw2d/Sprite.h"

#include "runtime/core/Log.h"
#include "runtime/core/Static.h"
#include "runtime/core/Text.h"

namespace Engine {

namespace {

constexpr int LARGEST_SIDE = 8192;

// The result is a view into `svg` and ends before the first '>'. Without one, it takes the rest of
// the text.
std::string_view RootElement(std::string_view svg) {
    const size_t start = svg.find("<svg");
    if (start == svg.npos) throw FormatException("The file has no svg element.");
    return svg.substr(start, svg.find('>', start) - start);
}

/// The numbers in an attribute; none when it is absent, or in another unit than pixels.
std::vector<float> NumbersOf(std::string_view element, std::string_view attribute) {
    size_t at = element.find(fmt::format("{}=", attribute));
    // The name must follow white space, or "width" would match within "stroke-width". The element
    // starts with "<svg", so a character precedes any match.
    while (at != element.npos && !Text::IsWhiteSpace(static_cast<char32_t>(element[at - 1]))) {
        at = element.find(fmt::format("{}=", attribute), at + 1);
    }
    if (at == element.npos) return {};

    // Skips the name, the equals sign and the opening quote.
    const size_t start = std::min(at + attribute.size() + 2, element.size());
    const std::string_view value = element.substr(start, element.find_first_of("\"'", start) - start);
    std::vector<float> numbers;
    for (const std::string& word : Text::Split(Text::Replace(Text::Replace(value, "px", ""), ",", " "), ' ')) {
        if (const auto number = Text::TryParse<float>(word)) numbers.push_back(*number);
    }
    return numbers;
}

// A width and height together outrank the viewBox. With only one of them, or with units that are
// not pixels, the viewBox decides.
IVec2 StatedSize(std::string_view root) {
    const auto width = NumbersOf(root, "width");
    const auto height = NumbersOf(root, "height");
    const auto viewBox = NumbersOf(root, "viewBox");

    Vec2 size;
    if (viewBox.size() == 4) size = {viewBox[2], viewBox[3]};
    if (width.size() == 1 && height.size() == 1) size = {width[0], height[0]};
    // Negated as a whole, so that NaN is refused too.
    if (!(size.x >= 1 && size.y >= 1 && size.x <= LARGEST_SIDE && size.y <= LARGEST_SIDE)) {
        throw FormatException("The drawing states no usable size.");
    }
    return glm::round(size);
}

SpriteBorder StatedBorder(std::string_view root) {
    const auto sides = NumbersOf(root, "data-border");
    if (sides.empty()) return {};
    if (sides.size() == 1) return {sides[0], sides[0], sides[0], sides[0]};
    if (sides.size() != 4) throw FormatException("A border is one number, or four.");
    return {sides[0], sides[1], sides[2], sides[3]};
}

}  // namespace

// The size is read from the member, as the parameter has been moved from.
Sprite::Sprite(Bitmap bitmap, SpriteBorder border)
    : _bitmap(std::move(bitmap)), _size(_bitmap.Size()), _border(border) {}

// Size and border are read from `_svg`, which therefore has to be declared before them.
Sprite::Sprite(std::string svg)
    : _svg(std::move(svg)), _size(StatedSize(RootElement(_svg))), _border(StatedBorder(RootElement(_svg))) {}

const Sprite& Sprite::Find(std::string_view key) {
    struct Placeholder {
        Sprite sprite{PlaceholderPixels()};
    };
    const Texture& texture = Texture::Find(key);
    // Null for other kinds of texture, such as a GlyphSheet.
    if (const auto* sprite = dynamic_cast<const Sprite*>(&texture)) return *sprite;
    // The placeholder of a missing texture has no key, and has been reported.
    if (!texture.AssetKey().empty()) Log::Error(fmt::format("Texture [ {} ] is no sprite.", key));
    return Static<Placeholder>().sprite;
}

Bitmap Sprite::Rasterize(int longerSide) const {
    if (!IsVector()) return _bitmap;
    Bitmap bitmap;
    // A drawing that fails to render is logged, and the bitmap stays as it was constructed.
    Log::Catching([&] { bitmap = Bitmap::FromSvg(_svg, IVec2(longerSide)); }, AssetKey());
    return bitmap;
}

unsigned Sprite::Resolve() const {
    // The longer side of the stated size makes an SVG of 64 by 32 rasterize at 64.
    if (!_texture) _texture.emplace(Rasterize(std::max(_size.x, _size.y)), Sampling{.mipmaps = true, .repeat = true});
    return _texture->Resolve();
}

// Called by the initializer of `_serial`, so both constructors draw from one counter.
uint32_t Sprite::NextSerial() {
    return ++Static<uint32_t, Sprite>();
}

}  // namespace Engine

void Runtime::Serializer<const Engine::Sprite*>::Read(const Engine::Sprite*& sprite, const Json& json, JsonReader&) {
    sprite = json.IsNull() ? nullptr : &Engine::Sprite::Find(json.AsString());
}
