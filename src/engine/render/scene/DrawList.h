#pragma once

#include <vector>

#include "engine/render/scene/Material.h"
#include "engine/render/scene/Mesh.h"
#include "engine/render/scene/Viewpoint.h"
#include "engine/scene/Layers.h"

namespace Engine {

class Renderer;

/// A corner of geometry that is made anew for every picture, in world space.
struct WorldVertex {
    Vec3 position;
    Vec2 uv;
    Color32 color{255, 255, 255, 255};
    Vec4 custom1;
    Vec4 custom2;
};

/// How much a matrix stretches the axis that it stretches most.
[[nodiscard]] float LargestScale(const Mat4& matrix);

/// All that one camera sees, sorted so that neighbours share draw calls: meshes as instances, other triangles merged.
/// It points at the renderers' materials and textures, so it is good only until game code runs again.
class DrawList {
public:
    /// Has every renderer of those layers add itself. Needs no context.
    void Collect(const Viewpoint& viewpoint, LayerMask layers);

    [[nodiscard]] const Viewpoint& GetViewpoint() const { return _viewpoint; }

    // For renderers. A `texture` takes the place of the material's main one.

    /// Left out when it is out of sight.
    void AddMesh(const Renderer& renderer, const Mesh& mesh, const Mat4& localToWorld,
                 const Color& tint = Color::White(), const Texture* texture = nullptr);

    /// Starts a group of triangles that is sorted by `centre`, and whose vertices are numbered from 0.
    /// Their colours are multiplied by those of the renderer and its material.
    void BeginTriangles(const Renderer& renderer, Vec3 centre, const Texture* texture = nullptr);
    void AddVertex(const WorldVertex& vertex);
    void AddQuad(int a, int b, int c, int d);
    /// A quad of its own around `centre.position`, showing `uv` of the texture.
    void AddRectangle(WorldVertex centre, Vec3 halfRight, Vec3 halfUp, const Rect& uv = {0, 0, 1, 1});

    // These need a context.

    /// Draws the part of the list that is in a queue and on some layers, all with `overrideMaterial` if there is one.
    void Draw(RenderQueue queue, LayerMask layers, const Material* overrideMaterial = nullptr);
    /// Draws one mesh at once, apart from the list.
    void DrawMesh(const Mesh& mesh, const Mat4& localToWorld, const Material& material, const RenderState& state);

private:
    struct Instance {
        std::array<Vec4, 3> rows;
        Color32 tint;
        Color32 damageTint;
    };

    struct Item {
        RenderQueue queue;
        int order;
        uint32_t batchId;
        const Texture* texture;
        /// Null for triangles.
        const Mesh* mesh;
        bool isMirrored;
        float distance;  // negated where the far ones come first
        uint64_t rendererId;
        /// The instance, or the first index.
        uint32_t first;
        uint32_t indexCount;
        int layer;
        const Material* material;
    };

    [[nodiscard]] static Instance MakeInstance(const Mat4& localToWorld, const Material& material, const Color& tint);
    Item& AddItem(const Material& material, Vec3 centre, const Texture* texture);
    Item& AddItem(const Renderer& renderer, Vec3 centre, const Texture* texture);
    void AddDebugLines();
    void Sort();

    void DrawRun(std::span<const Item* const> run, const Material* overrideMaterial);
    void DrawRunInstances(const Mesh& mesh, bool isMirrored);
    void DrawRunTriangles(std::span<const Item* const> run);

    Viewpoint _viewpoint;
    std::vector<Item> _items;
    std::vector<Instance> _instances;
    std::vector<WorldVertex> _vertices;
    std::vector<uint32_t> _indices;
    uint32_t _groupStart = 0;
    Color _groupTint;

    // Kept only for their memory.
    std::vector<const Item*> _run;
    std::vector<Instance> _runInstances;
    std::vector<uint32_t> _runIndices;

    GlObject _instanceBuffer;
    GeometryBuffer _triangleBuffer;
    bool _areVerticesUploaded = false;
};

}  // namespace Engine
