/*
 * Turns the live particles of the ParticleSystem on the same object into draw data. Collect finds
 * the system, picks the matrix that takes particle positions to the world, and passes both to
 * AddMeshes when `mesh` is set or to AddQuads otherwise. Both take size and tint from
 * AppearanceOf, so a particle ages alike either way.
 */
#include "engine/render/effects/ParticleSystemRenderer.h"

#include "engine/render/effects/ParticleSystem.h"
#include "engine/render/effects/SortingOrders.h"
#include "engine/render/scene/DrawList.h"

namespace Engine {

namespace {

struct Appearance {
    Vec3 size;
    Color color;
};

// Age becomes a share of the lifetime from 0 to 1, and both curves scale the start values: at age
// 1 of lifetime 4 they are read at 0.25.
Appearance AppearanceOf(const Particle& particle, const ParticleSystem& system) {
    const float life = Clamp01(particle.age / particle.lifetime);
    return {particle.startSize * system.sizeOverLifetime.Evaluate(life),
            particle.startColor.ToColor() * system.colorOverLifetime.Evaluate(life)};
}

}  // namespace

ParticleSystemRenderer::ParticleSystemRenderer() : Renderer({"Particle", BlendMode::Alpha}, SortingOrders::PARTICLES) {}

void ParticleSystemRenderer::Collect(DrawList& list) const {
    // The handle is mutable so that this const method can keep what it finds; as long as it is
    // empty, the lookup is repeated.
    if (!_system) _system = GetComponent<ParticleSystem>();
    const ParticleSystem* system = _system;
    if (!system || system->ParticleCount() == 0) return;

    // Particles in world space already hold world positions, so the object's own movement must not
    // be applied to them again.
    const Mat4 toWorld = system->worldSpace ? Mat4(1) : GetTransform().LocalToWorld();
    if (mesh) {
        AddMeshes(list, *system, toWorld);
    } else {
        AddQuads(list, *system, toWorld);
    }
}

void ParticleSystemRenderer::AddQuads(DrawList& list, const ParticleSystem& system, const Mat4& toWorld) const {
    const FlatAxes axes = FlatAxes::Of(facing, toWorld, list.GetViewpoint());
    const bool hasCustom1 = std::ranges::count(vertexStreams, ParticleVertexStream::Custom1) > 0;
    const bool hasCustom2 = std::ranges::count(vertexStreams, ParticleVertexStream::Custom2) > 0;

    list.BeginTriangles(*this, GetTransform().Position());
    for (const Particle& particle : system.Particles()) {
        const auto [size, tint] = AppearanceOf(particle, system);
        const Vec3 centre = toWorld * Vec4(particle.position, 1);
        // `turn` is (cos, sin) of an angle in degrees, and halfUp uses it turned by a quarter: at
        // 90 degrees the pair is (0, 1) and (-1, 0).
        const Vec2 turn(std::cos(glm::radians(particle.rotation)), std::sin(glm::radians(particle.rotation)));
        const Vec3 halfRight = axes.Offset(turn) * (size.x / 2);
        const Vec3 halfUp = axes.Offset({-turn.y, turn.x}) * (size.y / 2);
        // The sum of both halves reaches a corner, so it serves as the radius around the centre.
        if (!list.GetViewpoint().Sees(centre, glm::length(halfRight + halfUp))) continue;

        list.AddRectangle({.position = centre,
                           .color = Color32::From(tint),
                           .custom1 = hasCustom1 ? particle.customData[0] : Vec4(),
                           .custom2 = hasCustom2 ? particle.customData[1] : Vec4()},
                          halfRight, halfUp);
    }
}

void ParticleSystemRenderer::AddMeshes(DrawList& list, const ParticleSystem& system, const Mat4& toWorld) const {
    const Mesh& solid = Mesh::Of(*mesh, segments);
    const Vec3 tumbleAxis = glm::normalize(Vec3(1, 2, 3));
    for (const Particle& particle : system.Particles()) {
        const auto [size, tint] = AppearanceOf(particle, system);
        const Mat4 placed = glm::translate(toWorld, particle.position);
        // Applied from right to left: size first, along the mesh's own axes, then the tumble, then
        // the move to the particle's place.
        list.AddMesh(*this, solid, glm::scale(glm::rotate(placed, glm::radians(particle.rotation), tumbleAxis), size),
                     tint);
    }
}

}  // namespace Engine
