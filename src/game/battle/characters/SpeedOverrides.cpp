/*
 * Starts timed speed overrides on a character and works out the speed that they give. Apply turns
 * the times of a cast into a span and stores it with the address of its data; OverrideSpeed later
 * uses the span's progress to scale the new speed by the curve.
 */
#include "game/battle/characters/SpeedOverrides.h"

#include "corvantis/world/ArchetypesState.h"
#include "corvantis/world/EntitiesState.h"
#include "generic/scene/EngineExt.h"

using namespace Corvantis;

namespace GameLogic {

namespace {

template <class TOverride, class TData>
void Start(const TData& data, Entity entity, float delay, float duration, float postDuration) {
    if (!EntitiesStateExt::IsExist(entity)) return;
    // At time 10 with delay 0.5, duration 2 and a used post duration of 1, the span runs from 10.5
    // for 3 seconds, or with useDelay from 10 for 3.5. Both end at 13.5, but a curve is stretched
    // over the longer span.
    OverrideSpan span{ServiceLocator<World>::Require().Time(), duration + (data.usePostDuration ? postDuration : 0)};
    (data.useDelay ? span.duration : span.beginTime) += delay;
    // Overwrites an override of the same kind that is still running, and keeps a pointer to the
    // data, which must outlive it.
    ArchetypesStateExt::Get<TOverride>(entity) = {span, &data};
}

float CurveFactor(const OverrideTiming& timing, const Engine::AnimationCurve& curve, float progress) {
    return timing.useCurve ? Generic::EngineExt::EvaluateFromProgress(curve, progress) : 1;
}

}  // namespace

void OverrideMovementData::Apply(Entity entity, float delay, float duration, float postDuration) const {
    if (overrideMovementSpeed || moveTowardsDirection)
        Start<OverrideMovement>(*this, entity, delay, duration, postDuration);
}

void OverrideRotationData::Apply(Entity entity, float delay, float duration, float postDuration) const {
    if (overrideRotationSpeed) Start<OverrideRotation>(*this, entity, delay, duration, postDuration);
}

void OverrideMovement::OverrideSpeed(float currentTime, float& speed) const {
    const OverrideMovementData& data = Require(overrideData);
    // An override that only changes the direction of movement leaves the caller's speed alone.
    if (data.overrideMovementSpeed)
        speed = data.newMovementSpeed * CurveFactor(data, data.movementSpeedCurve, Progress(currentTime));
}

void OverrideRotation::OverrideSpeed(float currentTime, float& speed) const {
    const OverrideRotationData& data = Require(overrideData);
    if (data.overrideRotationSpeed)
        speed = data.newRotationSpeed * CurveFactor(data, data.rotationSpeedCurve, Progress(currentTime));
}

}  // namespace GameLogic
