#pragma once

#include <span>

#include "engine/render/gpu/Gpu.h"

namespace Engine {

/// The `layout(location = …)` of each vertex input; `content/shaders/Common.glsl` declares the same.
enum class AttributeSlot { Position, Normal, Uv, Color, Custom1, Custom2, Row0, Row1, Row2, Tint, DamageTint };

struct VertexAttribute {
    AttributeSlot slot;
    int components;
    size_t offset;
    /// Bytes that stand for 0 to 1, in place of floats.
    bool normalizedBytes = false;
};

/// Feeds `attributes` of the bound vertex array from records of `stride` bytes in the bound array buffer.
void BindAttributes(std::span<const VertexAttribute> attributes, size_t stride, bool perInstance = false);

/// Indexed triangles on the GPU.
class GeometryBuffer {
public:
    /// False before the first upload, and again once its context has gone.
    explicit operator bool() const { return static_cast<bool>(_array); }

    // Each replaces what it held, and leaves it bound.

    template <class Vertex>
    void UploadVertices(std::span<const VertexAttribute> attributes, const std::vector<Vertex>& vertices) {
        UploadVertices(attributes, sizeof(Vertex), std::as_bytes(std::span(vertices)));
    }
    void UploadIndices(std::span<const uint32_t> indices);

    void Bind() const;

private:
    void UploadVertices(std::span<const VertexAttribute> attributes, size_t stride, std::span<const std::byte> bytes);
    void Upload(unsigned target, GlObject& buffer, std::span<const std::byte> bytes);

    GlObject _array;
    GlObject _vertices;
    GlObject _indices;
};

}  // namespace Engine
