/*
 * Shows a capture zone as two discs, the whole area and the part filled so far. While the entity
 * is capturable, each update sizes the fill by the progress. Once it is captured, a tween takes
 * over both discs and the updates stop touching them until the view is initialized again.
 */
#include "game/view/entities/CapturableInteractionObjectView.h"

#include "corvantis/world/ArchetypesState.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TransformTweens.h"
#include "game/battle/objects/InteractionObjectData.h"
#include "game/battle/objects/InteractionStateParts.h"

using namespace Corvantis::ArchetypesStateExt;
using namespace Engine;

namespace GameLogic {

namespace {

constexpr float SWELL_TIME = 0.1f;
constexpr float SETTLE_TIME = 0.2f;

// The nodes are one unit across, so the scale is the diameter: a radius of 3 gives {6, 1, 6}.
Vec3 DiscScale(float radius) {
    return {2 * radius, 1, 2 * radius};
}

}  // namespace

void CapturableInteractionObjectView::OnInitialize() {
    // A view that is soon reused would otherwise go on shrinking, and its new zone would vanish.
    for (const Tween& animation : _animations) animation.Kill();
    _isCaptureFinished = false;

    const bool isCapturable = Has<InteractionCapturable>(GetEntity());
    if (captureAreaTransform) captureAreaTransform->GetSceneObject().SetActive(isCapturable);
    if (captureProgressRenderer) captureProgressRenderer->GetSceneObject().SetActive(isCapturable);
    if (!isCapturable) return;
    captureAreaTransform->SetLocalScale(
        DiscScale(Require(Read<InteractionCapturable>(GetEntity()).data).captureRadius));
    captureProgressTransform->SetLocalScale(DiscScale(0));
}

void CapturableInteractionObjectView::OnUpdate() {
    if (_isCaptureFinished) return;
    if (Has<InteractionCapturable>(GetEntity())) {
        const InteractionCapturable& zone = Read<InteractionCapturable>(GetEntity());
        ShowProgress(zone.GetCaptureProgress(), Require(zone.data).captureRadius);
    }
    if (Has<InteractionIsCaptured>(GetEntity())) {
        // This is the zone's diameter. Both discs get it, so the fill ends up as large as the area
        // whatever was last shown.
        const float size = captureAreaTransform->LocalScale().x;
        _animations = {AnimateCapture(*captureAreaTransform, size), AnimateCapture(*captureProgressTransform, size)};
        // From here on `ShowProgress` must not run, or it would overwrite the scale that the tween
        // sets.
        _isCaptureFinished = true;
    }
}

void CapturableInteractionObjectView::ShowProgress(float progress, float radius) const {
    captureProgressRenderer->color.a = captureProgressTransparency.Evaluate(progress) * targetCaptureTransparency;
    // The radius grows evenly, not the surface: half the progress at radius 4 gives a disc 4
    // across, a quarter of the zone.
    captureProgressTransform->SetLocalScale(DiscScale(radius * progress));
}

// With a size of 6 and the default settings, the disc swells to 6.45, settles at 6, waits, and
// shrinks to 0, in 1.3 seconds altogether.
Tween CapturableInteractionObjectView::AnimateCapture(Transform& transform, float size) const {
    return Sequence::Create()
        .Append(TweenScale(transform, Vec3(size * captureAnimationExtraScale), SWELL_TIME))
        .Append(TweenScale(transform, Vec3(size), SETTLE_TIME))
        .AppendInterval(captureAnimationDelayToHide)
        .Append(TweenScale(transform, Vec3(0), captureAnimationHideTime).SetEase(Ease::InCubic));
}

}  // namespace GameLogic
