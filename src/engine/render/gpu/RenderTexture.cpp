/*
 * Draws into an off-screen texture, by way of a multisampled framebuffer when more than one sample
 * is set. `Bind` allocates the storage if it is empty and makes it the target; `Finish` then
 * resolves the samples into the plain framebuffer, whose picture is what gets sampled, read or
 * copied to the screen. With several samples that picture is out of date until `Finish` has run. A
 * new sample count, `Release` or the end of the context empties the storage, and the next `Bind`
 * makes it again.
 */
#include "engine/render/gpu/RenderTexture.h"

#include <GLES3/gl3.h>

#include "engine/render/gpu/BitmapTexture.h"
#include "runtime/core/Log.h"

namespace Engine {

namespace {

/// All that every ES 3.0 device has.
constexpr int MOST_SAMPLES = 4;

GlObject CreateFramebuffer() {
    GlObject framebuffer(GlObject::Kind::Framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer.Name());
    return framebuffer;
}

GlObject AttachRenderbuffer(GLenum attachment, GLenum format, IVec2 size, int samples) {
    GlObject buffer(GlObject::Kind::Renderbuffer);
    glBindRenderbuffer(GL_RENDERBUFFER, buffer.Name());
    // A count of 0 asks for ordinary storage without multisampling.
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples > 1 ? samples : 0, format, size.x, size.y);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer.Name());
    return buffer;
}

// Leaves `from` bound for reading and `to` for drawing, so whoever draws next has to bind a target
// again.
void Copy(unsigned from, unsigned to, IVec2 size) {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, from);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, to);
    // Both rectangles are the same because ES 3.0 resolves samples only without moving or scaling.
    glBlitFramebuffer(0, 0, size.x, size.y, 0, 0, size.x, size.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

}  // namespace

RenderTexture::RenderTexture(IVec2 size, int depthBits, RenderTextureFormat format)
    : _size(glm::max(size, 1)), _depthBits(depthBits), _format(format) {}

void RenderTexture::SetSamples(int samples) {
    samples = std::clamp(samples, 1, MOST_SAMPLES);
    // `std::exchange` gives back the former count, so setting the same one keeps the picture.
    // Asking for 8 sets 4.
    if (std::exchange(_samples, samples) != samples) _storage = {};
}

void RenderTexture::Release() {
    _isCreated = false;
    _storage = {};
}

void RenderTexture::Bind() {
    Create();
    if (!_storage.framebuffer) Allocate();
    glBindFramebuffer(GL_FRAMEBUFFER, (_samples > 1 ? _storage.multisampledFramebuffer : _storage.framebuffer).Name());
    glViewport(0, 0, _size.x, _size.y);
}

void RenderTexture::Finish() {
    // With one sample this framebuffer does not exist, and drawing went straight into the picture.
    if (_storage.multisampledFramebuffer) {
        Copy(_storage.multisampledFramebuffer.Name(), _storage.framebuffer.Name(), _size);
    }
}

void RenderTexture::CopyToScreen() const {
    if (_storage.framebuffer) Copy(_storage.framebuffer.Name(), 0, _size);
}

Bitmap RenderTexture::ReadPixels() const {
    if (!_storage.framebuffer) return Bitmap(_size);
    glBindFramebuffer(GL_FRAMEBUFFER, _storage.framebuffer.Name());
    return Gpu::ReadPixels(_size);
}

void RenderTexture::Allocate() {
    _storage.color = Internal::CreateTexture(_size, {});
    _storage.framebuffer = CreateFramebuffer();
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, _storage.color.Name(), 0);

    // `CreateFramebuffer` leaves its result bound, so from here on attachments go to the
    // multisampled framebuffer if there is one.
    if (_samples > 1) {
        _storage.multisampledFramebuffer = CreateFramebuffer();
        _storage.multisampledColor = AttachRenderbuffer(GL_COLOR_ATTACHMENT0, GL_RGBA8, _size, _samples);
    }
    // Depth is needed only where drawing happens, and takes the same sample count as the colour,
    // or the framebuffer would be incomplete.
    if (_depthBits > 0) {
        // Requests of 1 to 16 bits get 16, and larger ones get 24.
        const GLenum format = _depthBits > 16 ? GL_DEPTH_COMPONENT24 : GL_DEPTH_COMPONENT16;
        _storage.depth = AttachRenderbuffer(GL_DEPTH_ATTACHMENT, format, _size, _samples);
    }

    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        Log::Error(fmt::format("Render texture [ {} ] cannot be made at {}x{}.", Name(), _size.x, _size.y));
    }
    Gpu::ClearColor({});
    Gpu::ClearDepth();
}

}  // namespace Engine
