/*
 * Pauses and resumes the battle for the screens, doing nothing when no `GameRuntime` exists.
 */
#include "game/legacy_ui/level_up/PausingScreen.h"

#include "engine/scene/Transform.h"
#include "game/battle/driver/GameRuntime.h"

using Corvantis::ServiceLocator;
using GameLogic::GameRuntime;

namespace GameUI::Internal {

void PauseBattle() {
    if (auto* runtime = ServiceLocator<GameRuntime>::Instance()) runtime->PauseSimulation();
}

void ResumeBattleSoon() {
    if (auto* runtime = ServiceLocator<GameRuntime>::Instance()) runtime->StartSimulationResuming();
}

// Climbs the parents until it meets one that is switched off. The object's own flag is not looked
// at, and without a parent the answer is false.
bool IsBelowHiddenObject(const Engine::Transform& transform) {
    const Engine::Transform* parent = transform.Parent();
    return parent && (!parent->GetSceneObject().ActiveSelf() || IsBelowHiddenObject(*parent));
}

}  // namespace GameUI::Internal
