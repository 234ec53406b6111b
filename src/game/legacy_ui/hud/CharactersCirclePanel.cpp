/*
 * Builds the ring of squad members when a battle starts and empties it when the battle ends.
 * Between these, each late update may turn the ring a step towards its resting angle.
 */
#include "game/legacy_ui/hud/CharactersCirclePanel.h"

#include "corvantis/services/ServiceLocator.h"
#include "corvantis/world/World.h"
#include "engine/scene/Time.h"
#include "game/battle/setup/SettingsStatePart.h"
#include "game/legacy_ui/hud/BattleQueries.h"

using namespace Corvantis;

namespace GameUI {

void CharactersCirclePanel::Initialize() {
    const int squadLength = ServiceLocator<GameLogic::SettingsStatePart>::Require().playerSquad.Count();
    characterCirclesAllocator.SetupLenght(squadLength);
    transitionAllocator.SetupLenght(squadLength);

    const auto place = [](auto& handler, int siblingIndex, int squadIndex) {
        handler.GetTransform().SetSiblingIndex(siblingIndex);
        handler.GetSceneObject().SetActive(true);
        // Must come after the activation: enabling a circle can reset its index to -1.
        handler.Initialize(squadIndex);
    };
    for (int i = 0; i < squadLength; ++i) {
        // Circles take the even places and arrows the odd ones: a squad of three has circles at 0,
        // 2, 4 and arrows at 1, 3, 5.
        place(characterCirclesAllocator[i], 2 * i, i);
        place(transitionAllocator[i], 2 * i + 1, i);
    }
    circle->SetDirty();
}

void CharactersCirclePanel::DeInitialize() {
    characterCirclesAllocator.SetupLenght(0);
    transitionAllocator.SetupLenght(0);
}

void CharactersCirclePanel::OnEnable() {
    // The last squad's battle may have ended while this was off.
    DeInitialize();
    // Can build the ring before it returns, so the clearing has to be done by then.
    _subscriptions += BattleQueries::SubscribeStart({this, &CharactersCirclePanel::Initialize});
    _subscriptions += World::OnGameEndEvent().Subscribe(this, &CharactersCirclePanel::DeInitialize);
}

void CharactersCirclePanel::LateUpdate() {
    float& angle = circle->initialRad;
    if (rotateCircle || angle == TARGET_ROTATION) return;

    const float step = Engine::Time::DeltaTime() * rotationSpeed;
    // The target is what gets clamped, to one step around the angle. With a step of 0.033, 0
    // becomes -0.033, while -1.56 lands exactly on the target, so the equality test above ends the
    // turning.
    angle = std::clamp(TARGET_ROTATION, angle - step, angle + step);
    circle->SetDirty();
}

}  // namespace GameUI
