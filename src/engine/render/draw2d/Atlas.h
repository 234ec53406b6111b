#pragma once

#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/render/draw2d/Batch2D.h"
#include "engine/render/gpu/BitmapTexture.h"

namespace Engine {

/// A glyph in the atlas; a blank has no texture.
struct AtlasGlyph {
    TextureRegion region;
    /// Around the pen, for a font size of 1.
    Rect bounds;
};

/// Packs the glyphs and sprites in use into a few large textures, each at about the size at which it is seen.
/// Sizes go in steps, so that something that grows or shrinks is not rasterized again in every frame.
class Atlas {
public:
    [[nodiscard]] static Atlas& Shared();

    /// `size` is in pixels, `outline` a share of it.
    [[nodiscard]] const AtlasGlyph& Glyph(const Font& font, char32_t character, float size, float outline);
    /// `scale` is in pixels of the target to a pixel of the sprite.
    [[nodiscard]] TextureRegion Picture(const Sprite& sprite, float scale);

    /// Starts afresh once sizes that are no longer seen have piled up. Every region handed out so far is void.
    void Trim();

    [[nodiscard]] int PageCount() const { return static_cast<int>(_pages.size()); }

private:
    struct Key {
        uint32_t source = 0;
        char32_t character = 0;
        int size = 0;
        int outline = 0;

        bool operator==(const Key&) const = default;
    };

    struct KeyHash {
        size_t operator()(const Key& key) const;
    };

    /// A row of a page that holds pictures of about one height.
    struct Shelf {
        BitmapTexture* page = nullptr;
        IVec2 next;
        int height = 0;
    };

    TextureRegion Add(const Bitmap& bitmap);
    Shelf& ShelfFor(IVec2 size);
    BitmapTexture& AddPage(IVec2 size);

    std::vector<std::unique_ptr<BitmapTexture>> _pages;
    std::vector<Shelf> _shelves;
    std::unordered_map<Key, AtlasGlyph, KeyHash> _glyphs;
    std::unordered_map<Key, TextureRegion, KeyHash> _pictures;
    int64_t _area = 0;
    /// What the first frame after a fresh start needed.
    int64_t _workingArea = 0;
};

}  // namespace Engine
