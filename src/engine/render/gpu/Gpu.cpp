/*
 * Ties GL objects to the life of their context, and wraps the state changes, clears, draws and
 * reads that the renderer makes. `GpuContext` owns a token; the shared `GpuState` and the
 * `GlObject`s made under it hold only weak pointers to that token. When it goes they expire
 * together, so those objects read as empty and their destructors call no GL. The statistics sit in
 * the same shared state but do not depend on the token.
 */
#include "engine/render/gpu/Gpu.h"

#include <GLES3/gl3.h>

#include "runtime/core/Exception.h"
#include "runtime/core/Static.h"

namespace Engine {

namespace {

struct GpuState {
    std::weak_ptr<const void> context;
    GpuStatistics statistics;
};

void SetEnabled(GLenum capability, bool enabled) {
    if (enabled) {
        glEnable(capability);
    } else {
        glDisable(capability);
    }
}

void ApplyBlend(BlendMode blend) {
    SetEnabled(GL_BLEND, blend != BlendMode::Opaque);
    switch (blend) {
        case BlendMode::Opaque: break;
        // The source is not scaled by its alpha again: white at half alpha arrives as 0.5, and
        // over 0.2 it gives 0.5 + 0.2 * 0.5 = 0.6.
        case BlendMode::Alpha: glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA); break;
        // The last two factors leave the target's alpha as it was.
        case BlendMode::Additive: glBlendFuncSeparate(GL_ONE, GL_ONE, GL_ZERO, GL_ONE); break;
        // Gives source * target + target * (1 - alpha): the plain product at alpha 1, and the
        // target unchanged where colour and alpha are 0.
        case BlendMode::Multiply: glBlendFuncSeparate(GL_DST_COLOR, GL_ONE_MINUS_SRC_ALPHA, GL_ZERO, GL_ONE); break;
    }
}

}  // namespace

GpuContext::GpuContext() : _token(std::make_shared<char>()) {
    Static<GpuState>().context = _token;
    glDisable(GL_DITHER);
}

GlObject::GlObject(Kind kind) : _kind(kind), _context(Static<GpuState>().context) {
    // This tests the token just copied from the shared state, before any GL call is made.
    if (!*this) throw InvalidOperationException("There is no GL context.");
    switch (kind) {
        case Kind::Buffer: glGenBuffers(1, &_name); break;
        case Kind::Texture: glGenTextures(1, &_name); break;
        case Kind::Framebuffer: glGenFramebuffers(1, &_name); break;
        case Kind::Renderbuffer: glGenRenderbuffers(1, &_name); break;
        case Kind::VertexArray: glGenVertexArrays(1, &_name); break;
        case Kind::Program: _name = glCreateProgram(); break;
    }
}

// Moving the weak pointer out empties `other`, so its destructor deletes nothing although it still
// holds the name.
GlObject::GlObject(GlObject&& other) noexcept
    : _kind(other._kind), _name(other._name), _context(std::move(other._context)) {}

// `other` is taken by value and leaves with the old name, which its destructor deletes when the
// call ends.
GlObject& GlObject::operator=(GlObject other) noexcept {
    std::swap(_kind, other._kind);
    std::swap(_name, other._name);
    std::swap(_context, other._context);
    return *this;
}

GlObject::~GlObject() {
    if (!*this) return;
    switch (_kind) {
        case Kind::Buffer: glDeleteBuffers(1, &_name); break;
        case Kind::Texture: glDeleteTextures(1, &_name); break;
        case Kind::Framebuffer: glDeleteFramebuffers(1, &_name); break;
        case Kind::Renderbuffer: glDeleteRenderbuffers(1, &_name); break;
        case Kind::VertexArray: glDeleteVertexArrays(1, &_name); break;
        case Kind::Program: glDeleteProgram(_name); break;
    }
}

bool Gpu::IsAvailable() {
    return !Static<GpuState>().context.expired();
}

bool Gpu::IsSoftware() {
    const auto* name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    // `glGetString` gives null on an error, so `name` is tested before it is searched.
    return name && (std::strstr(name, "llvmpipe") || std::strstr(name, "softpipe"));
}

const GpuStatistics& Gpu::Statistics() {
    return Static<GpuState>().statistics;
}

void Gpu::BindScreen(IVec2 size) {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, size.x, size.y);
}

void Gpu::Apply(const RenderState& state) {
    ApplyBlend(state.blend);
    SetEnabled(GL_CULL_FACE, state.cull != CullMode::Off);
    glCullFace(state.cull == CullMode::Front ? GL_FRONT : GL_BACK);
    // GL writes no depth while its test is off, so a test that always passes stands in for none.
    SetEnabled(GL_DEPTH_TEST, state.depthTest || state.depthWrite);
    glDepthFunc(state.depthTest ? GL_LEQUAL : GL_ALWAYS);
    glDepthMask(state.depthWrite);
}

void Gpu::ClearColor(const Color& color) {
    // The target holds premultiplied colour too: (1, 0.5, 0) at alpha 0.5 clears to (0.5, 0.25, 0,
    // 0.5).
    glClearColor(color.r * color.a, color.g * color.a, color.b * color.a, color.a);
    glClear(GL_COLOR_BUFFER_BIT);
}

void Gpu::ClearDepth() {
    // `glClear` obeys the depth mask, which `Apply` may have left off. The mask stays on until the
    // next `Apply`.
    glDepthMask(GL_TRUE);
    glClear(GL_DEPTH_BUFFER_BIT);
}

void Gpu::DrawTriangles(size_t firstIndex, size_t indexCount, size_t instanceCount) {
    // With a bound index buffer the pointer argument is an offset in bytes: first index 6 becomes
    // 24.
    glDrawElementsInstanced(GL_TRIANGLES, static_cast<GLsizei>(indexCount), GL_UNSIGNED_INT,
                            reinterpret_cast<const void*>(firstIndex * sizeof(uint32_t)),
                            static_cast<GLsizei>(instanceCount));
    GpuStatistics& statistics = Static<GpuState>().statistics;
    ++statistics.drawCalls;
    // 36 indices drawn 10 times add 120 triangles.
    statistics.triangles += static_cast<int64_t>(indexCount / 3 * instanceCount);
}

Bitmap Gpu::ReadPixels(IVec2 size) {
    Bitmap bitmap(size);
    // Four bytes to the pixel always fit GL's default row alignment of 4, so rows come without
    // padding. The bottom row comes first.
    glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, bitmap.Pixels().data());
    return bitmap;
}

}  // namespace Engine
