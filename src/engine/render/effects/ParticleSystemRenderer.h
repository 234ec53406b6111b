#pragma once

#include <optional>
#include <vector>

#include "engine/render/effects/Facing.h"
#include "engine/render/scene/Mesh.h"
#include "engine/render/scene/Renderer.h"

namespace Engine {

class ParticleSystem;

/// What a particle hands its shader. Position, colour and both texture coordinates, which are the same, always
/// arrive; `aCustom1` and `aCustom2` are zero unless their streams are listed.
enum class ParticleVertexStream { Position, Color, UV, UV2, Custom1, Custom2 };
REFLECT_ENUM(ParticleVertexStream, Position, Color, UV, UV2, Custom1, Custom2)

/// Shows the particles of the system on its object: as round dots, as its material's texture, or as meshes.
class ParticleSystemRenderer final : public Renderer {
public:
    Facing facing = Facing::Camera;
    /// Tumbling solids in place of flat quads. Give them an opaque, lit material; they have no custom data.
    std::optional<Primitive> mesh;
    int segments = 4;
    std::vector<ParticleVertexStream> vertexStreams{ParticleVertexStream::Position, ParticleVertexStream::Color,
                                                    ParticleVertexStream::UV};

    ParticleSystemRenderer();

    void Collect(DrawList& list) const override;

private:
    void AddQuads(DrawList& list, const ParticleSystem& system, const Mat4& toWorld) const;
    void AddMeshes(DrawList& list, const ParticleSystem& system, const Mat4& toWorld) const;

    mutable Handle<ParticleSystem> _system;

    REFLECT(ParticleSystemRenderer, (Renderer), facing, mesh, segments, vertexStreams)
};

}  // namespace Engine
