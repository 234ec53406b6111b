#pragma once

#include "engine/render/gpu/Bitmap.h"
#include "engine/scene/Asset.h"
#include "runtime/core/Lifetime.h"
#include "runtime/reflection/Serializer.h"

namespace Engine {

/// Something that can be sampled while drawing. Its texture coordinates start at the bottom left.
class Texture : public Asset, public Guarded {
public:
    /// In pixels.
    [[nodiscard]] virtual IVec2 Size() const = 0;

    /// The GL name, with any pending pixels uploaded; 0 when there is nothing to sample. Needs a context.
    [[nodiscard]] virtual unsigned Resolve() const = 0;

    /// The texture of that key. One that is missing or broken is logged, and a glaring placeholder stands in for it.
    [[nodiscard]] static const Texture& Find(std::string_view key);

protected:
    [[nodiscard]] static Bitmap PlaceholderPixels();

    REFLECT(Texture, (Asset))
};

}  // namespace Engine

/// A key, as `Texture::Find` takes it: a missing picture does not refuse the file that names it.
template <>
struct Runtime::Serializer<const Engine::Texture*> {
    static void Read(const Engine::Texture*& texture, const Json& json, JsonReader& reader);
};
