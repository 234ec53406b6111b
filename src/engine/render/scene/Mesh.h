#pragma once

#include <vector>

#include "engine/render/gpu/GeometryBuffer.h"

namespace Engine {

/// Each is centred on the origin and fills the unit cube, so a scale is a size; the round ones stand along y.
/// The `Capsule` alone is 2 high. A `Quad` faces -z, towards an unturned camera; a `Plane` faces up.
enum class Primitive { Box, Sphere, Capsule, Cylinder, Cone, Quad, Plane };
REFLECT_ENUM(Primitive, Box, Sphere, Capsule, Cylinder, Cone, Quad, Plane)

/// Fixed triangles with a normal for each face. The front of a triangle is where it is seen clockwise.
class Mesh {
public:
    struct Vertex {
        Vec3 position;
        Vec3 normal;
        Vec2 uv;
    };

    static constexpr int DEFAULT_SEGMENTS = 8;

    /// The one shared mesh of that shape. `segments` is the number of sides of a round one, from 3 to 64.
    [[nodiscard]] static const Mesh& Of(Primitive primitive, int segments = DEFAULT_SEGMENTS);

    [[nodiscard]] const std::vector<Vertex>& Vertices() const { return _vertices; }
    [[nodiscard]] const std::vector<uint32_t>& Indices() const { return _indices; }
    /// Of the sphere around the origin that holds it.
    [[nodiscard]] float Radius() const { return _radius; }

    /// Uploads it on first use. Needs a context.
    void Bind() const;

private:
    Mesh(Primitive primitive, int segments);

    void AddFace(std::span<const Vertex> corners);
    void AddSquare(Vec3 centre, Vec3 right, Vec3 up);
    void AddRevolution(std::span<const Vec2> profile, int segments);

    std::vector<Vertex> _vertices;
    std::vector<uint32_t> _indices;
    float _radius = 0;
    mutable GeometryBuffer _buffer;
};

}  // namespace Engine
