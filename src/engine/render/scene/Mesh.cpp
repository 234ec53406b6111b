/*
 * Builds flat-shaded primitives and shares them. Of looks a shape up by kind and side count and
 * constructs it on the first request. The constructor breaks each shape into squares or a profile
 * turned around y, and both end in AddFace, which alone appends vertices and indices and widens
 * the radius. Bind uploads the finished arrays once, so the geometry must not change after that.
 */
#include "engine/render/scene/Mesh.h"

#include "runtime/core/Static.h"

namespace Engine {

namespace {

constexpr float PI = std::numbers::pi_v<float>;
constexpr Vec3 RIGHT{1, 0, 0};
constexpr Vec3 UP{0, 1, 0};
constexpr Vec3 FORWARD{0, 0, 1};

// A profile lists (radius, height) from the bottom of a round shape to its top.
constexpr Vec2 CYLINDER_PROFILE[] = {{0, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {0, 0.5f}};
constexpr Vec2 CONE_PROFILE[] = {{0, -0.5f}, {0.5f, -0.5f}, {0, 0.5f}};

/// A ball whose halves are drawn `gap` apart.
std::vector<Vec2> BallProfile(int bands, float gap) {
    // With 4 bands and a gap of 1, the middle point (0.5, 0) goes in twice, at heights -0.5 and
    // 0.5, and the straight side lies between them. Without a gap it goes in once.
    std::vector<Vec2> profile;
    for (int i = 0; i <= bands; ++i) {
        const float angle = PI * static_cast<float>(i) / static_cast<float>(bands);
        // The sine of a rounded pi is not exactly 0, and AddRevolution knows a pole by its radius
        // of 0.
        const Vec2 point(i == bands ? 0 : std::sin(angle) / 2, -std::cos(angle) / 2);
        if (2 * i <= bands) profile.push_back(point - Vec2(0, gap / 2));
        if (2 * i > bands || (2 * i == bands && gap > 0)) profile.push_back(point + Vec2(0, gap / 2));
    }
    return profile;
}

}  // namespace

const Mesh& Mesh::Of(Primitive primitive, int segments) {
    // Clamped before the lookup, so 1 and 3 sides find the same mesh.
    const std::pair key(primitive, std::clamp(segments, 3, 64));
    // A map keeps its elements in place, so references handed out earlier stay valid as shapes are
    // added.
    auto& meshes = Static<std::map<std::pair<Primitive, int>, Mesh>>();
    auto found = meshes.find(key);
    if (found == meshes.end()) found = meshes.emplace(key, Mesh(primitive, key.second)).first;
    return found->second;
}

Mesh::Mesh(Primitive primitive, int segments) {
    switch (primitive) {
        case Primitive::Box:
            for (const Vec3 side : {RIGHT, -RIGHT, FORWARD, -FORWARD}) AddSquare(side / 2.f, glm::cross(side, UP), UP);
            for (const Vec3 side : {UP, -UP}) AddSquare(side / 2.f, glm::cross(side, FORWARD), FORWARD);
            break;
        // At least 2 bands, since one would join the poles with no ring between. The default 8
        // sides give 5.
        case Primitive::Sphere: AddRevolution(BallProfile(std::max(segments * 5 / 8, 2), 0), segments); break;
        // The band count is even for any number of sides, so a ring falls on the middle, where the
        // halves part: 8 sides give 4 bands, 3 give 2.
        case Primitive::Capsule: AddRevolution(BallProfile((segments + 3) / 4 * 2, 1), segments); break;
        case Primitive::Cylinder: AddRevolution(CYLINDER_PROFILE, segments); break;
        case Primitive::Cone: AddRevolution(CONE_PROFILE, segments); break;
        case Primitive::Quad: AddSquare({}, RIGHT, UP); break;
        case Primitive::Plane: AddSquare({}, RIGHT, FORWARD); break;
    }
}

void Mesh::Bind() const {
    static constexpr VertexAttribute ATTRIBUTES[] = {
        {AttributeSlot::Position, 3, offsetof(Vertex, position)},
        {AttributeSlot::Normal, 3, offsetof(Vertex, normal)},
        {AttributeSlot::Uv, 2, offsetof(Vertex, uv)},
    };
    if (!_buffer) {
        _buffer.UploadVertices(ATTRIBUTES, _vertices);
        _buffer.UploadIndices(_indices);
    }
    _buffer.Bind();
}

// Takes a flat convex polygon of three or more corners, clockwise from the front. The normal comes
// from the first three, which must not lie on one line; normals passed in are ignored. Vertices
// are never shared between faces, which keeps the edges hard.
void Mesh::AddFace(std::span<const Vertex> corners) {
    const Vec3 origin = corners[0].position;
    const Vec3 normal = glm::normalize(glm::cross(corners[1].position - origin, corners[2].position - origin));
    const auto first = static_cast<uint32_t>(_vertices.size());
    for (uint32_t i = 0; i < corners.size(); ++i) {
        _vertices.push_back({corners[i].position, normal, corners[i].uv});
        _radius = std::max(_radius, glm::length(corners[i].position));
        // A fan around the first corner: four corners give (0, 1, 2) and (0, 2, 3), counted from
        // first.
        if (i >= 2) _indices.insert(_indices.end(), {first, first + i - 1, first + i});
    }
}

// The two vectors are whole edges, and the front looks along up × right: RIGHT and UP give -z.
void Mesh::AddSquare(Vec3 centre, Vec3 right, Vec3 up) {
    const auto corner = [&](Vec2 uv) { return Vertex{centre + right * (uv.x - 0.5f) + up * (uv.y - 0.5f), {}, uv}; };
    AddFace(std::array{corner({0, 0}), corner({0, 1}), corner({1, 1}), corner({1, 0})});
}

void Mesh::AddRevolution(std::span<const Vec2> profile, int segments) {
    const auto corner = [&](Vec2 point, int side) {
        // Half a side on, so that a face rather than an edge looks along +x, and four sides make an upright pyramid.
        const float turn = (static_cast<float>(side) + 0.5f) / static_cast<float>(segments);
        const Vec3 position(std::cos(2 * PI * turn) * point.x, point.y, std::sin(2 * PI * turn) * point.x);
        // The side after the last is not wrapped to 0: with 8 sides its u is 1.0625, so the
        // texture runs on across the seam instead of backwards.
        return Vertex{position, {}, {turn, InverseLerp(profile.front().y, profile.back().y, point.y)}};
    };

    for (size_t band = 1; band < profile.size(); ++band) {
        const Vec2 low = profile[band - 1];
        const Vec2 high = profile[band];
        // A level band is a cap and must have one end on the axis. It becomes a single polygon
        // from the ring at its other end, walked backwards on top so that it faces up.
        if (low.y == high.y) {
            const bool isTop = high.x == 0;
            std::vector<Vertex> cap;
            for (int side = 0; side < segments; ++side) cap.push_back(isTop ? corner(low, -side) : corner(high, side));
            for (Vertex& vertex : cap) vertex.uv = Vec2(vertex.position.x, vertex.position.z) + 0.5f;
            AddFace(cap);
            continue;
        }
        for (int side = 0; side < segments; ++side) {
            std::vector face{corner(low, side), corner(high, side)};
            // An end on the axis adds one corner instead of two, making a triangle; a doubled
            // corner could spoil the normal.
            if (high.x > 0) face.push_back(corner(high, side + 1));
            if (low.x > 0) face.push_back(corner(low, side + 1));
            AddFace(face);
        }
    }
}

}  // namespace Engine
