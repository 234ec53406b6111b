/*
 * Shows a hit in advance, until the world's time reaches the context's end. Initialize places the
 * view, fits the zone and fixes the projectile's start; Update moves the projectile by the share
 * of time gone by, and finally calls DeInitialize, which gives the view back.
 */
#include "game/view/one_shot/DelayedOneShotViewHandler.h"

#include "corvantis/world/EntitiesState.h"
#include "corvantis/world/World.h"
#include "engine/render/effects/ShapeRenderer.h"
#include "game/battle/physics/PhysicsStatePartExt.h"
#include "game/view/core/GroundSpace.h"
#include "game/view/one_shot/HitShape.h"

using namespace Corvantis;

namespace GameLogic {

void DelayedOneShotViewHandler::Initialize() {
    const HitContext& hit = Context().hitContext;
    const Vec3 size = HitShape::Size(hit);
    GetTransform().SetPositionAndRotation(GroundSpace::ToScene(hit.position), hit.rotation.ToQuaternion());
    FitDangerZone(size);
    if (projectile) {
        projectile->SetLocalScale(applyScaleOnProjectile ? size : Vec3(1));
        // Read once and before the first placement, which starts from it; a thrower that moves
        // later does not bend the path.
        _beginProjectilePosition = FindProjectileOrigin();
        SetProjectilePosition(0);
    }
    _sound.PlayAttached(audioOnPlay, &GetTransform());
}

void DelayedOneShotViewHandler::DeInitialize() {
    _sound.Stop();
    ViewSound::PlayAt(audioOnStop, &GetTransform());
    // Comes last, as the stop sound still needs the transform.
    Retrieve();
}

void DelayedOneShotViewHandler::Update() {
    const World* world = World::Instance();
    if (!world) return;
    // From 10 to 12, a time of 11 gives a progress of 0.5, and 12 ends the view without another
    // move.
    if (world->Time() >= Context().endTime) return DeInitialize();
    if (projectile)
        SetProjectilePosition((world->Time() - Context().beginTime) / (Context().endTime - Context().beginTime));
}

void DelayedOneShotViewHandler::FitDangerZone(Vec3 size) const {
    if (dangerZoneScaleTarget) dangerZoneScaleTarget->SetLocalScale(size);
    if (dangerZoneSector) HitShape::FitSector(*dangerZoneSector, Context().hitContext);
    if (dangerZoneRectangle) {
        dangerZoneRectangle->width = size.x;
        dangerZoneRectangle->height = size.z;
        // A zone of 4 by 2 with a share of 0.25 gets a radius of 0.5.
        dangerZoneRectangle->cornerRadius = std::min(size.x, size.z) * cornerRadius;
    }
}

Vec2 DelayedOneShotViewHandler::FindProjectileOrigin() const {
    const HitContext& hit = Context().hitContext;
    // Stays at its default for FromPosition. Without an existing thrower the projectile starts at
    // the hit itself, and so moves only in height.
    Entity thrower;
    if (projectileBeginType == ProjectileBeginType::FromCharacter) thrower = Context().character;
    if (projectileBeginType == ProjectileBeginType::FromSource) thrower = hit.source;
    return EntitiesStateExt::IsExist(thrower) ? PhysicsStatePartExt::ReadPosition(thrower) : hit.position;
}

void DelayedOneShotViewHandler::SetProjectilePosition(float progress) const {
    const Vec2 point = LerpUnclamped(_beginProjectilePosition, Context().hitContext.position, progress);
    projectile->SetPosition(GroundSpace::ToScene(point, heightCurve.Evaluate(heightCurve.EndTime() * progress)));
}

}  // namespace GameLogic
