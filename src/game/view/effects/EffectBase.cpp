/*
 * Passes each step on to a container's effects in list order. `duration` is not read here, so the
 * caller must turn time into progress.
 */
#include "game/view/effects/EffectBase.h"

namespace GameLogic {

void EffectContainer::Initialize() const {
    // An empty entry throws, after the effects before it have already run.
    for (const auto& effect : effects) Require(effect, "effect").Initialize();
}

void EffectContainer::BeginTransition() const {
    for (const auto& effect : effects) Require(effect, "effect").BeginTransition();
}

void EffectContainer::UpdateProgress(float progress) const {
    for (const auto& effect : effects) Require(effect, "effect").UpdateTransitionProgress(progress);
}

void EffectContainer::EndTransition() const {
    for (const auto& effect : effects) Require(effect, "effect").EndTransition();
}

}  // namespace GameLogic
