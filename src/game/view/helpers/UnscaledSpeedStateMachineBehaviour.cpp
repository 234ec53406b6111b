#include "game/view/helpers/UnscaledSpeedStateMachineBehaviour.h"

#include "engine/render/animation/Animator.h"

namespace GameLogic {

void UnscaledSpeedStateMachineBehaviour::OnStateUpdate(Engine::Animator& animator, int) {
    constexpr float SLOWEST = 0.001f;
    if (_parameter.empty()) return;
    if (!_parameterHash) _parameterHash = _parameter;
    animator.SetFloat(*_parameterHash, 1 / std::max(std::abs(animator.speed), SLOWEST));
}

}  // namespace GameLogic
