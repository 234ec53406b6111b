/*
 * Fills one vertex array with vertices and indices and binds it for drawing. Both kinds of upload
 * go through `Upload`, which makes the GL objects that are missing, binds the array and then the
 * buffer, and copies the bytes. The array has to be bound before the rest, because it is what
 * records the index buffer and the attribute layout.
 */
#include "engine/render/gpu/GeometryBuffer.h"

#include <GLES3/gl3.h>

namespace Engine {

void BindAttributes(std::span<const VertexAttribute> attributes, size_t stride, bool perInstance) {
    for (const VertexAttribute& attribute : attributes) {
        const auto slot = static_cast<GLuint>(attribute.slot);
        glEnableVertexAttribArray(slot);
        // This records the buffer now bound to `GL_ARRAY_BUFFER`, so the vertex buffer must be
        // bound before.
        glVertexAttribPointer(slot, attribute.components, attribute.normalizedBytes ? GL_UNSIGNED_BYTE : GL_FLOAT,
                              attribute.normalizedBytes, static_cast<GLsizei>(stride),
                              reinterpret_cast<const void*>(attribute.offset));
        // Set to 0 as well, since the array keeps any divisor it was given earlier.
        glVertexAttribDivisor(slot, perInstance ? 1 : 0);
    }
}

void GeometryBuffer::Bind() const {
    glBindVertexArray(_array.Name());
}

void GeometryBuffer::UploadIndices(std::span<const uint32_t> indices) {
    Upload(GL_ELEMENT_ARRAY_BUFFER, _indices, std::as_bytes(indices));
}

void GeometryBuffer::UploadVertices(std::span<const VertexAttribute> attributes, size_t stride,
                                    std::span<const std::byte> bytes) {
    Upload(GL_ARRAY_BUFFER, _vertices, bytes);
    BindAttributes(attributes, stride);
}

void GeometryBuffer::Upload(unsigned target, GlObject& buffer, std::span<const std::byte> bytes) {
    // What is uploaded a second time is taken to change every frame.
    const GLenum usage = buffer ? GL_STREAM_DRAW : GL_STATIC_DRAW;
    if (!_array) _array = GlObject(GlObject::Kind::VertexArray);
    // `usage` is chosen above this line, because from here on `buffer` is set even on a first
    // upload.
    if (!buffer) buffer = GlObject(GlObject::Kind::Buffer);
    Bind();
    glBindBuffer(target, buffer.Name());
    glBufferData(target, std::ssize(bytes), bytes.data(), usage);
}

}  // namespace Engine
