#pragma once

#include "engine/render/gpu/Bitmap.h"

namespace Engine {

/// Something that can be sampled while drawing. Its texture coordinates start at the bottom left.
class Texture {
public:
    virtual ~Texture() = default;

    /// In pixels.
    [[nodiscard]] virtual IVec2 Size() const = 0;

    /// The GL name, with any pending pixels uploaded; 0 when there is nothing to sample. Needs a context.
    [[nodiscard]] virtual unsigned Resolve() const = 0;
};

}  // namespace Engine
