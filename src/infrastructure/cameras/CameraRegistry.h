#pragma once

#include "corvantis/services/ServiceLocator.h"
#include "engine/render/scene/Camera.h"
#include "runtime/core/Event.h"
#include "runtime/core/Static.h"

namespace Infrastructure {

using CameraEvent = Event<Engine::Camera&>;

/// The events of one kind of registered camera. Whoever subscribes to an initialized event after the camera has come is
/// called at once, so the order of start-up does not matter.
template <class TOwner>
class CameraRegistry {
public:
    static Subscription OnInitialized(const CameraEvent::Callback& handler) {
        return Replaying(Events().initialized, handler);
    }
    static Subscription OnInitializedLate(const CameraEvent::Callback& handler) {
        return Replaying(Events().initializedLate, handler);
    }
    static Subscription OnDeInitialized(const CameraEvent::Callback& handler) {
        return Events().deInitialized.Subscribe(handler);
    }

    static void RaiseInitialized(Engine::Camera& camera) {
        Events().initialized.Invoke(camera);
        Events().initializedLate.Invoke(camera);
    }
    static void RaiseDeInitialized(Engine::Camera& camera) { Events().deInitialized.Invoke(camera); }

private:
    struct CameraEvents {
        CameraEvent initialized;
        CameraEvent initializedLate;
        CameraEvent deInitialized;
    };

    static CameraEvents& Events() { return Static<CameraEvents>(); }

    static Subscription Replaying(CameraEvent& event, const CameraEvent::Callback& handler) {
        if (const TOwner* owner = Corvantis::ServiceLocator<TOwner>::Instance()) handler(owner->GetCamera());
        return event.Subscribe(handler);
    }
};

}  // namespace Infrastructure
