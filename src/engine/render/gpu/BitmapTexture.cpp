/*
 * Keeps a bitmap in memory and brings its GL texture up to date only on demand. Paste changes the
 * bitmap and widens a single range of dirty rows; Resolve creates the texture on first use,
 * uploads that range and returns the name.
 */
#include "engine/render/gpu/BitmapTexture.h"

#include <GLES3/gl3.h>

namespace Engine {

unsigned BitmapTexture::Resolve() const {
    if (_bitmap.IsEmpty()) return 0;
    if (!_texture) {
        _texture = Internal::CreateTexture(Size(), _sampling);
        // New storage holds no pixels yet, so every row has to be uploaded, whatever was pasted
        // before.
        _dirtyBegin = 0;
        _dirtyEnd = Size().y;
    }
    if (_dirtyBegin < _dirtyEnd) Upload();
    return _texture.Name();
}

void BitmapTexture::Paste(const Bitmap& source, IVec2 position) {
    _bitmap.Paste(source, position);
    // An empty range must not take part in the minimum: after an upload, pasting 5 rows at 10
    // gives 10 to 15, not 0 to 15.
    _dirtyBegin = _dirtyBegin < _dirtyEnd ? std::min(_dirtyBegin, position.y) : position.y;
    _dirtyEnd = std::max(_dirtyEnd, position.y + source.Size().y);
}

void BitmapTexture::Upload() const {
    glBindTexture(GL_TEXTURE_2D, _texture.Name());
    // Full rows are sent, even for a narrow paste, because they lie in memory without gaps.
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, _dirtyBegin, Size().x, _dirtyEnd - _dirtyBegin, GL_RGBA, GL_UNSIGNED_BYTE,
                    &_bitmap.Pixels()[_dirtyBegin * Size().x]);
    if (_sampling.mipmaps) glGenerateMipmap(GL_TEXTURE_2D);
    _dirtyBegin = _dirtyEnd = 0;
}

GlObject Internal::CreateTexture(IVec2 size, Sampling sampling) {
    // Storage is fixed once made, so the whole chain is counted up front: 256 pixels need 9
    // levels, down to 1.
    const int levels = sampling.mipmaps ? std::bit_width(static_cast<unsigned>(std::max(size.x, size.y))) : 1;
    const GLint wrap = sampling.repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;

    GlObject texture(GlObject::Kind::Texture);
    glBindTexture(GL_TEXTURE_2D, texture.Name());
    glTexStorage2D(GL_TEXTURE_2D, levels, GL_RGBA8, size.x, size.y);
    // Blending two levels would double the cost of every pixel on a software renderer.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, sampling.mipmaps ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
    return texture;
}

}  // namespace Engine
