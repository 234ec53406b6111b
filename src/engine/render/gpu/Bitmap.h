#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "engine/render/gpu/Color32.h"
#include "runtime/io/File.h"

namespace Engine {

/// Pixels in main memory. Like every texture of ours, it starts at the BOTTOM row and has alpha multiplied in.
class Bitmap {
public:
    Bitmap() = default;
    explicit Bitmap(IVec2 size, Color32 fill = {});

    /// Both throw `FormatException` for data that is no such image.
    [[nodiscard]] static Bitmap FromPng(std::string_view bytes);
    /// Keeps the drawing's proportions, at the largest size within `size`; a size of zero means the drawing's own.
    [[nodiscard]] static Bitmap FromSvg(std::string_view text, IVec2 size = {});

    /// Creates the missing folders too.
    void SavePng(const Path& path) const;

    [[nodiscard]] IVec2 Size() const { return _size; }
    [[nodiscard]] bool IsEmpty() const { return _pixels.empty(); }
    [[nodiscard]] std::span<Color32> Pixels() { return _pixels; }
    [[nodiscard]] std::span<const Color32> Pixels() const { return _pixels; }

    /// Both throw outside the bitmap.
    [[nodiscard]] Color32 Pixel(IVec2 position) const;
    void SetPixel(IVec2 position, Color32 color);

    /// Copies `source` so that its lowest corner lands on `position`. It must fit.
    void Paste(const Bitmap& source, IVec2 position);

private:
    [[nodiscard]] size_t IndexOf(IVec2 position) const;

    IVec2 _size;
    std::vector<Color32> _pixels;
};

}  // namespace Engine
