#pragma once

#include <string>

#include "engine/render/animation/AnimatorController.h"

namespace GameLogic {

/// Writes the inverse of the animator's speed into a float parameter. A state that takes that as its speed parameter
/// plays at its own pace, however fast the character runs.
class UnscaledSpeedStateMachineBehaviour final : public Engine::StateMachineBehaviour {
public:
    void OnStateUpdate(Engine::Animator& animator, int layer) override;

private:
    std::string _parameter;
    std::optional<Engine::NameId> _parameterHash;

    REFLECT(UnscaledSpeedStateMachineBehaviour, (Engine::StateMachineBehaviour), _parameter)
};

}  // namespace GameLogic
