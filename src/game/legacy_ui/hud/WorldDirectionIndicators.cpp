/*
 * Keeps one arrow for each spawned object whose config asks for it. A spawn starts a routine that
 * waits and then adds the arrow; from then on LateUpdate moves it, hides it while its target is in
 * sight, and removes it once the target is dead or captured. A won step, the end of the game and
 * disabling each clear the arrows together with the routines still waiting.
 */
#include "game/legacy_ui/hud/WorldDirectionIndicators.h"

#include <numbers>

#include "corvantis/world/ArchetypesState.h"
#include "corvantis/world/DestroyStatePartExt.h"
#include "engine/platform/Screen.h"
#include "engine/scene/Instantiate.h"
#include "game/battle/interactions/InteractionObjectGeneratorStatePart.h"
#include "game/battle/objects/InteractionObjectConfig.h"
#include "game/battle/objects/InteractionStateParts.h"
#include "game/battle/physics/PhysicsStatePartExt.h"
#include "game/battle/world/GameCompletionStatePart.h"
#include "game/battle/world/GameWorld.h"
#include "game/legacy_ui/hud/BattleQueries.h"
#include "infrastructure/cameras/SceneCamera.h"

using namespace Corvantis;
using namespace Engine;
using namespace GameLogic;

namespace GameUI {
namespace {

// How far DrawOnScreen lifts the arrow over its point, in the units of the arrow's anchored
// position.
constexpr float HANGING_HEIGHT = 100;

bool IsWorthPointingTo(Entity object) {
    // The order matters: components are looked up only on an entity that is still alive.
    return DestroyStatePartExt::IsAlive(object) && !ArchetypesStateExt::Has<InteractionIsCaptured>(object);
}

}  // namespace

WorldDirectionIndicator WorldDirectionIndicators::AddIndicator(Entity target) {
    SceneObject& object = Instantiate(*indicatorTemplate, parentPanel.Get());
    object.SetActive(true);
    const Transform& holder = Require(object.GetTransform().Find(ARROW_HOLDER_NAME), ARROW_HOLDER_NAME);
    _indicators.push_back({.rect = RectTransform::Of(object),
                           .arrowHolder = RectTransform::Of(holder.GetSceneObject()),
                           .canvasGroup = Require(object.GetComponent<CanvasGroup>(), "canvas group"),
                           .targetEntity = target});
    // Returns a copy, which stays usable when the vector grows or shrinks; its rect identifies the
    // arrow to RemoveIndicator.
    return _indicators.back();
}

// Takes the indicator by value because Reset and LateUpdate pass an element of the vector itself.
// After the erase a reference would no longer name this arrow, and the rect is still needed to
// destroy its object.
void WorldDirectionIndicators::RemoveIndicator(WorldDirectionIndicator indicator) {
    std::erase(_indicators, indicator);
    if (indicator.rect) Destroy(indicator.rect->GetSceneObject());
}

void WorldDirectionIndicators::Reset() {
    // Stopped first, so that no waiting AddLater can put an arrow into the emptied list.
    StopAllRoutines();
    while (!_indicators.empty()) RemoveIndicator(_indicators.back());
}

void WorldDirectionIndicators::DrawOnScreen(const WorldDirectionIndicator& indicator, Vec2 point) {
    indicator.SetScreenPos(point + Vec2(0, HANGING_HEIGHT));
    indicator.SetArrowRotation(-std::numbers::pi_v<float> / 2);
}

void WorldDirectionIndicators::OnEnable() {
    _subscriptions += InteractionObjectGeneratorStatePart::InteractionObjectSpawned().Subscribe(
        this, &WorldDirectionIndicators::OnObjectSpawned);
    _subscriptions += GameCompletionStatePart::WinStepEvent().Subscribe(this, &WorldDirectionIndicators::Reset);
    // The next world hands out the same entities again.
    _subscriptions += World::OnGameEndEvent().Subscribe(this, &WorldDirectionIndicators::Reset);
}

void WorldDirectionIndicators::OnDisable() {
    _subscriptions.Clear();
    Reset();
}

void WorldDirectionIndicators::LateUpdate() {
    const auto* camera = Infrastructure::SceneCamera::Instance();
    // Without a camera or a world the targets cannot be placed, so the arrows stay as they are for
    // this frame.
    if (!camera || !GameWorld::Instance()) return;

    // Runs backwards because RemoveIndicator shortens the vector: removing element i shifts only
    // those already visited.
    for (int i = CountOf(_indicators) - 1; i >= 0; --i) {
        const WorldDirectionIndicator& indicator = _indicators[i];
        if (IsWorthPointingTo(indicator.targetEntity)) {
            Place(indicator, camera->WorldToViewportPoint(PhysicsStatePartExt::ReadPosition(indicator.targetEntity)));
        } else {
            RemoveIndicator(indicator);
        }
    }
}

void WorldDirectionIndicators::OnObjectSpawned(Entity object) {
    if (BattleQueries::ConfigOf(object).showUiIndicator) StartRoutine(AddLater(object));
}

Routine WorldDirectionIndicators::AddLater(Entity object) {
    co_yield {.seconds = SHOW_DELAY};
    // Checked again after the wait, in which the object may have died or been captured, or the
    // world may have ended.
    if (GameWorld::Instance() && IsWorthPointingTo(object)) AddIndicator(object);
}

void WorldDirectionIndicators::Place(const WorldDirectionIndicator& indicator, Vec2 viewportPoint) const {
    // The clamp changes a point outside 0 to 1 on either axis, so equality means in sight, edges
    // included.
    const bool isInSight = viewportPoint == glm::clamp(viewportPoint, 0.f, 1.f);
    // Hidden by alpha alone: the arrow stays in the list and comes back when the target leaves the
    // view.
    indicator.canvasGroup->SetAlpha(isInSight ? 0 : 1);
    if (isInSight) return;

    // The panel may be scaled, and narrower than the screen.
    const Vec2 origin = parentPanel->GetRect().Min();
    const Vec2 inset(static_cast<float>(screenOffset));
    const Vec2 min = parentPanel->ScreenToLocal(Vec2(0)) - origin + inset;
    const Vec2 max = parentPanel->ScreenToLocal(Screen::Size()) - origin - inset;

    // The middle of the view, where the length would be zero, has already returned above as in
    // sight.
    const Vec2 direction = glm::normalize(viewportPoint - 0.5f);
    // For an unscaled 1000 by 500 panel that fills the screen, with an offset of 30, the corners
    // are (30, 30) and (970, 470). A target at viewport (1.5, 0.5) has direction (1, 0), so its
    // arrow goes to (970, 250) with angle 0.
    indicator.SetScreenPos(RemapDirToRect(direction, min, max));
    indicator.SetArrowRotation(std::atan2(direction.y, direction.x));
}

}  // namespace GameUI
