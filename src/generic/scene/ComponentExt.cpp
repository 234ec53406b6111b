/*
 * Forwards activation, scene persistence and destruction from a component to the engine. The
 * immediate calls go straight through, while the late ones are wrapped in a one-shot subscription
 * to the late update event. Late calls capture handles and resolve them only when the event fires,
 * so they act on what still exists then.
 */
#include "generic/scene/ComponentExt.h"

#include "engine/scene/Scene.h"
#include "generic/events/EngineEventHandler.h"

namespace Generic::ComponentExt {
namespace {

// The lambda captures the shared pointer that receives its subscription, so the subscription
// outlives this call without the caller having to keep it.
void InNextLateUpdate(Action action) {
    // The handler owns its own subscription, which it ends before anything can throw.
    const auto subscription = std::make_shared<Subscription>();
    *subscription = EngineEventHandler::LateUpdateEvent().SubscribeScoped([subscription, action = std::move(action)] {
        subscription->Dispose();
        action();
    });
}

}  // namespace

void SetActive(const Engine::Component& component, bool active) {
    component.GetSceneObject().SetActive(active);
}

void KeepAcrossSceneLoads(Engine::SceneObject& object) {
    Engine::Scenes::KeepAcrossLoads(object);
}

void KeepAcrossSceneLoads(const Engine::Component& component) {
    KeepAcrossSceneLoads(component.GetSceneObject());
}

void Destroy(const Engine::Component& component) {
    Engine::Destroy(component.GetSceneObject());
}

void DestroySafe(ComponentHandle component) {
    if (component) Engine::Destroy(component->GetSceneObject());
}

void DestroyComponentSafe(ComponentHandle component) {
    DestroySafe(component);
}

void LateDestroySafe(ComponentHandle component) {
    InNextLateUpdate([component] { DestroySafe(component); });
}

void LateDestroyComponentSafe(ComponentHandle component, Delegate<bool()> cancel, Action callback) {
    // An empty handle means that there is nothing to remove first, which leaves one implementation
    // for both overloads.
    LateDestroyComponentSafe(component, ComponentHandle(), std::move(cancel), std::move(callback));
}

void LateDestroyComponentSafe(ComponentHandle component, ComponentHandle removingComponentBefore,
                              Delegate<bool()> cancel, Action callback) {
    InNextLateUpdate([=] {
        // An empty `cancel` counts as no objection.
        if (cancel && cancel()) return;
        Engine::Destroy(removingComponentBefore.Get());
        Engine::Destroy(component.Get());
        // Also reached when the components were already gone, since only `cancel` returns early.
        callback.TryInvoke();
    });
}

void LateDestroyComponentSafe(ComponentHandle component, std::vector<ComponentHandle> removingComponentsBefore) {
    InNextLateUpdate([component, others = std::move(removingComponentsBefore)] {
        for (const ComponentHandle& other : others) Engine::Destroy(other.Get());
        Engine::Destroy(component.Get());
    });
}

}  // namespace Generic::ComponentExt
