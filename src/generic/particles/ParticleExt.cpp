/*
 * Moves particles between a system and a list: reading refills one static list, and writing passes
 * the list's contents to the system as a span.
 */
#include "generic/particles/ParticleExt.h"

#include "runtime/core/Static.h"

namespace Generic::EngineExt {

using Corvantis::SimpleList;
using namespace Engine;

namespace {

struct ParticleBuffer {
    static constexpr int INITIAL_CAPACITY = 8;

    SimpleList<Particle> particles = SimpleList<Particle>(INITIAL_CAPACITY);
};

}  // namespace

SimpleList<Particle>& GetParticles(const ParticleSystem& system) {
    SimpleList<Particle>& buffer = Static<ParticleBuffer>().particles;
    // Without this, the previous call's particles would stay ahead of the new ones.
    buffer.Clear();
    for (const Particle& particle : system.Particles()) buffer.Add(particle);
    return buffer;
}

void SetParticles(ParticleSystem& system, const SimpleList<Particle>& particles) {
    system.SetParticles(particles.AsSpan());
}

}  // namespace Generic::EngineExt
