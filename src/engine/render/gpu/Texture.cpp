/*
 * Turns a key into a texture, and falls back to one shared magenta placeholder when loading
 * throws, so that callers need no check of their own.
 */
#include "engine/render/gpu/Texture.h"

#include "engine/assets/Content.h"
#include "engine/render/gpu/BitmapTexture.h"
#include "runtime/core/Log.h"
#include "runtime/core/Static.h"

namespace Engine {

const Texture& Texture::Find(std::string_view key) {
    struct Placeholder {
        BitmapTexture texture{PlaceholderPixels()};
    };
    try {
        return Content::Load<Texture>(key);
    } catch (const Exception& error) {
        Log::Error(fmt::format("Texture [ {} ] cannot be loaded: {}", key, error.Message()));
        return Static<Placeholder>().texture;
    }
}

Bitmap Texture::PlaceholderPixels() {
    return Bitmap({4, 4}, {255, 0, 255, 255});
}

}  // namespace Engine

void Runtime::Serializer<const Engine::Texture*>::Read(const Engine::Texture*& texture, const Json& json, JsonReader&) {
    // JSON null means no texture at all, unlike a key that fails to load, which gives the
    // placeholder.
    texture = json.IsNull() ? nullptr : &Engine::Texture::Find(json.AsString());
}
