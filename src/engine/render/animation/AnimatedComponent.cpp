/*
 * Advances the enabled components in the `Animation` phase, through one shared set that enabling
 * joins and disabling leaves.
 */
#include "engine/render/animation/AnimatedComponent.h"

#include "engine/scene/FrameLoop.h"
#include "engine/scene/Time.h"
#include "runtime/core/Log.h"
#include "runtime/core/OrderedMap.h"
#include "runtime/core/Static.h"

namespace Engine {

namespace {

struct Running {
    void AdvanceAll() const {
        const float deltaTime = Time::DeltaTime();
        for (AnimatedComponent* component : components) {
            // Caught one by one, so that a component that throws does not keep the rest from
            // advancing.
            Log::Catching([&] { component->Advance(deltaTime); });
        }
    }

    OrderedSet<AnimatedComponent*> components;
    // Declared after the set, which must exist before the handler can run.
    Subscription phase = FrameLoop::On(FramePhase::Animation).Subscribe([this] { AdvanceAll(); });
};

}  // namespace

void AnimatedComponent::OnEnable() {
    Static<Running>().components.Add(this);
}

void AnimatedComponent::OnDisable() {
    Static<Running>().components.Remove(this);
}

}  // namespace Engine
