#pragma once

#include "engine/scene/AnimationCurve.h"
#include "game/battle/display/HitContext.h"
#include "game/view/core/ViewPool.h"
#include "game/view/core/ViewSound.h"

namespace Engine {
class Disc;
class RoundedRectangle;
}  // namespace Engine

namespace GameLogic {

/// Announces a hit until it lands: marks its zone, and flies a projectile there. It goes by the world's time, so it
/// stands still during a pause. Every node that it names is optional.
class DelayedOneShotViewHandler final : public PooledViewOf<DelayedParticleContext> {
public:
    enum class ProjectileBeginType { FromCharacter, FromSource, FromPosition };
    REFLECT_NESTED_ENUM(ProjectileBeginType, FromCharacter, FromSource, FromPosition)

    Engine::Handle<Engine::Transform> dangerZoneScaleTarget;
    Engine::Handle<Engine::Disc> dangerZoneSector;
    Engine::Handle<Engine::RoundedRectangle> dangerZoneRectangle;
    /// A share of the rectangle's shorter side.
    float cornerRadius = 0;

    Engine::Handle<Engine::Transform> projectile;
    bool applyScaleOnProjectile = false;
    ProjectileBeginType projectileBeginType = ProjectileBeginType::FromCharacter;
    /// Stretched over the flight.
    Engine::AnimationCurve heightCurve;

    AudioEventTriggerArgs audioOnPlay;
    AudioEventTriggerArgs audioOnStop;

    void Initialize() override;
    void DeInitialize() override;

private:
    void Update() override;
    void OnDestroy() override { _sound.Stop(); }

    void FitDangerZone(Vec3 size) const;
    [[nodiscard]] Vec2 FindProjectileOrigin() const;
    void SetProjectilePosition(float progress) const;

    Vec2 _beginProjectilePosition;
    ViewSound _sound;

    REFLECT(DelayedOneShotViewHandler, (PooledViewOf<DelayedParticleContext>), dangerZoneScaleTarget, dangerZoneSector,
            dangerZoneRectangle, cornerRadius, projectile, applyScaleOnProjectile, projectileBeginType, heightCurve,
            audioOnPlay, audioOnStop)
};

}  // namespace GameLogic
