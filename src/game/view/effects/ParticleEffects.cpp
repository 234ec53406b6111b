/*
 * Holds effects on lists of particle systems. One switches looping off between its begin and its
 * end, one drives size and alpha by two curves of the progress, and one plays its systems.
 */
#include "game/view/effects/ParticleEffects.h"

#include "generic/particles/ParticleExt.h"
#include "generic/scene/EngineExt.h"
#include "runtime/core/Convert.h"

using namespace Engine;
using namespace Generic;

namespace GameLogic {

void DisableParticleLoopEffect::BeginTransition() {
    // `Initialize` must have run, as it gives `_loops` its length: while that is 0, nothing is
    // switched off or restored.
    for (size_t i = 0; i < _loops.size(); ++i) _loops[i] = std::exchange(targets[i]->looping, false);
}

void DisableParticleLoopEffect::EndTransition() {
    for (size_t i = 0; i < _loops.size(); ++i) targets[i]->looping = _loops[i];
}

void ParticleSizeAndTransparencyEffect::UpdateTransitionProgress(float progress) {
    const float size = targetSize * EngineExt::EvaluateFromProgress(sizeFunction, progress);
    const float alpha = targetTransparency * EngineExt::EvaluateFromProgress(transparencyFunction, progress);
    for (const auto& system : targets) {
        system->startSize = size;
        system->startColor.a = alpha;

        auto& particles = EngineExt::GetParticles(*system);
        // Live particles carry their own start values, so they are rewritten too. An alpha of 0.5
        // becomes 127.
        for (Particle& particle : particles) {
            particle.startSize = Vec3(size);
            particle.startColor.a = Truncate<uint8_t>(Clamp01(alpha) * 255);
        }
        EngineExt::SetParticles(*system, particles);
    }
}

void PlayParticleEffect::ExecuteEvent() {
    for (const auto& system : targets) system->Play();
}

}  // namespace GameLogic
