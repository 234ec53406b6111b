#pragma once

#include <memory>

#include "engine/render/gpu/Bitmap.h"
#include "runtime/core/Enum.h"

namespace Engine {

/// Tells the renderer that an OpenGL ES 3.0 context is current, for as long as this lives. Without one nothing is
/// drawn and everything else works. Whatever was uploaded is forgotten when it ends, and uploaded again to the next.
class GpuContext {
public:
    GpuContext();
    GpuContext(const GpuContext&) = delete;
    GpuContext& operator=(const GpuContext&) = delete;

private:
    std::shared_ptr<const void> _token;
};

/// Owns the name of one GL object. It may outlive the context, and then simply holds nothing.
class GlObject {
public:
    enum class Kind { Buffer, Texture, Framebuffer, Renderbuffer, VertexArray, Program };

    GlObject() = default;
    /// Needs a context.
    explicit GlObject(Kind kind);
    GlObject(GlObject&& other) noexcept;
    GlObject& operator=(GlObject other) noexcept;
    ~GlObject();

    explicit operator bool() const { return !_context.expired(); }
    [[nodiscard]] unsigned Name() const { return *this ? _name : 0; }

private:
    Kind _kind = Kind::Buffer;
    unsigned _name = 0;
    std::weak_ptr<const void> _context;
};

/// Shaders put out colour with alpha multiplied in.
enum class BlendMode { Opaque, Alpha, Additive, Multiply };
REFLECT_ENUM(BlendMode, Opaque, Alpha, Additive, Multiply)

/// The faces that are left out.
enum class CullMode { Back, Front, Off };
REFLECT_ENUM(CullMode, Back, Front, Off)

struct RenderState {
    BlendMode blend = BlendMode::Opaque;
    CullMode cull = CullMode::Back;
    bool depthTest = true;
    bool depthWrite = true;
};

/// Running totals; subtract two readings to measure a frame.
struct GpuStatistics {
    int64_t drawCalls = 0;
    int64_t triangles = 0;
};

/// The state of the context. All but `IsAvailable` and `Statistics` need one.
namespace Gpu {

[[nodiscard]] bool IsAvailable();
/// True when pixels are computed by the processor, where every sample counts.
[[nodiscard]] bool IsSoftware();
[[nodiscard]] const GpuStatistics& Statistics();

/// Makes the window's own buffer the target.
void BindScreen(IVec2 size);
void Apply(const RenderState& state);

void ClearColor(const Color& color);
void ClearDepth();

/// Draws from the bound vertex array, whose indices are 32 bits wide.
void DrawTriangles(size_t firstIndex, size_t indexCount, size_t instanceCount = 1);

/// The pixels of the bound target.
[[nodiscard]] Bitmap ReadPixels(IVec2 size);

}  // namespace Gpu
}  // namespace Engine
