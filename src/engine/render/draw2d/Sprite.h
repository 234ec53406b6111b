#pragma once

#include <optional>

#include "engine/render/gpu/BitmapTexture.h"

namespace Engine {

/// The parts of a sprite that do not stretch when it is drawn sliced, in the sprite's own pixels.
struct SpriteBorder {
    float left = 0;
    float bottom = 0;
    float right = 0;
    float top = 0;

    bool operator==(const SpriteBorder&) const = default;
};

/// A picture from a PNG or SVG file. In 2D an SVG is rasterized for the size at which it is drawn, so it is crisp
/// in any window; as a texture it has the size that it states, and repeats. Sizes and borders need no GL context.
class Sprite final : public Texture {
public:
    explicit Sprite(Bitmap bitmap, SpriteBorder border = {});
    /// Throws a `FormatException` unless the root element has a `viewBox`, or a `width` and a `height`.
    explicit Sprite(std::string svg);

    /// The sprite of that key. One that is missing or broken is logged, and a glaring placeholder stands in for it.
    [[nodiscard]] static const Sprite& Find(std::string_view key);

    /// The size that the file states.
    [[nodiscard]] IVec2 Size() const override { return _size; }
    /// An SVG states it on its root element: `data-border="12"`, or four numbers for left, bottom, right and top.
    [[nodiscard]] const SpriteBorder& Border() const { return _border; }
    [[nodiscard]] bool IsVector() const { return !_svg.empty(); }

    /// Its pixels; those of an SVG with `longerSide` along its longer side.
    [[nodiscard]] Bitmap Rasterize(int longerSide) const;
    [[nodiscard]] unsigned Resolve() const override;

    /// Never shared with another sprite, not even one that has been destroyed.
    [[nodiscard]] uint32_t Serial() const { return _serial; }

private:
    [[nodiscard]] static uint32_t NextSerial();

    std::string _svg;
    Bitmap _bitmap;
    IVec2 _size;
    SpriteBorder _border;
    uint32_t _serial = NextSerial();
    mutable std::optional<BitmapTexture> _texture;

    REFLECT(Sprite, (Texture))
};

}  // namespace Engine

/// A key, as `Sprite::Find` takes it: a missing picture does not refuse the file that names it.
template <>
struct Runtime::Serializer<const Engine::Sprite*> {
    static void Read(const Engine::Sprite*& sprite, const Json& json, JsonReader& reader);
};
