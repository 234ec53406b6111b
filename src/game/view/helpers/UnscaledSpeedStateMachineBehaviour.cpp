#include "game/view/helpers/UnscaledSpeedStateMachineBehaviour.h"

#include "engine/render/animation/Animator.h"

namespace GameLogic {

void UnscaledSpeedStateMachineBehaviour::OnStateUpdate(Engine::Animator& animator, int) {
    constexpr float SLOWEST = 0.001f;
    if (_parameter.empty()) return;
    if (!_parameterHash) _parameterHash = _parameter;
    // The parameter undoes the animator's own pace, so that the state plays in real time: at speed 1 it is 1, at 0.5 it
    // is 2. The floor is the larger of the two only to keep a stopped animator from dividing by zero; taking the
    // smaller would give every ordinary speed 1000, and play such a state a thousand times too fast.
    animator.SetFloat(*_parameterHash, 1 / std::max(std::abs(animator.speed), SLOWEST));
}

}  // namespace GameLogic
