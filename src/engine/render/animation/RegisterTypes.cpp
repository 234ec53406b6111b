/*
 * Makes the animation classes known to reflection in the Engine module, after the asset types have
 * been registered.
 */
#include "engine/render/animation/RegisterTypes.h"

#include "engine/assets/RegisterTypes.h"
#include "engine/render/animation/Animator.h"
#include "runtime/reflection/TypeOf.h"

namespace Engine {

void RegisterAnimationTypes() {
    RegisterAssetsTypes();
    TypeModule("Engine").Add<Animator, AnimationClip, AnimatorController, StateMachineBehaviour>("Engine");
}

}  // namespace Engine
