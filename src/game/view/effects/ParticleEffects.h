#pragma once

#include "engine/render/effects/ParticleSystem.h"
#include "game/view/effects/EffectBase.h"

namespace GameLogic {

/// Lets looping systems finish their cycle, and has them loop again afterwards.
class DisableParticleLoopEffect final : public EffectBaseOf<Engine::ParticleSystem> {
public:
    void Initialize() override { _loops.resize(targets.size()); }
    void BeginTransition() override;
    void EndTransition() override;

private:
    std::vector<bool> _loops;

    REFLECT(DisableParticleLoopEffect, (EffectBaseOf<Engine::ParticleSystem>))
};

/// Drives the size and the alpha of live particles and of those to come. Both stay as they are left.
class ParticleSizeAndTransparencyEffect final : public EffectBaseOf<Engine::ParticleSystem> {
public:
    float targetSize = 1;
    Engine::AnimationCurve sizeFunction = Engine::AnimationCurve::Linear(0, 0, 1, 1);
    float targetTransparency = 1;
    Engine::AnimationCurve transparencyFunction = Engine::AnimationCurve::Linear(0, 0, 1, 1);

    void UpdateTransitionProgress(float progress) override;

    REFLECT(ParticleSizeAndTransparencyEffect, (EffectBaseOf<Engine::ParticleSystem>), targetSize, sizeFunction,
            targetTransparency, transparencyFunction)
};

class PlayParticleEffect final : public EventEffectBase<Engine::ParticleSystem> {
    void ExecuteEvent() override;

    REFLECT(PlayParticleEffect, (EventEffectBase<Engine::ParticleSystem>))
};

}  // namespace GameLogic
