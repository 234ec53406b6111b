#pragma once

#include "corvantis/collections/SimpleList.h"
#include "engine/render/effects/ParticleSystem.h"

namespace Generic::EngineExt {

/// Copies the live particles into the one buffer that all callers share: the next call overwrites it.
[[nodiscard]] Corvantis::SimpleList<Engine::Particle>& GetParticles(const Engine::ParticleSystem& system);
void SetParticles(Engine::ParticleSystem& system, const Corvantis::SimpleList<Engine::Particle>& particles);

}  // namespace Generic::EngineExt
