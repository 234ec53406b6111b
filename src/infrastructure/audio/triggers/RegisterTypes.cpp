#include "infrastructure/audio/triggers/RegisterTypes.h"

#include "engine/ui/controls/RegisterTypes.h"
#include "infrastructure/audio/service/RegisterTypes.h"
#include "infrastructure/audio/triggers/AudioEventTrigger.h"
#include "infrastructure/ui/animation/RegisterTypes.h"
#include "runtime/reflection/TypeOf.h"

namespace Infrastructure {

// Registers the concrete triggers and the animation callback under "Audio", after the control,
// audio service and animation types. The shared trigger bases are not in the list; a new concrete
// trigger has to be added to it.
void RegisterAudioTriggerTypes() {
    Engine::RegisterUIControlsTypes();
    RegisterAudioServiceTypes();
    RegisterUIAnimationTypes();
    TypeModule("Infrastructure")
        .Add<AudioEventTriggerByActivation, PointerClickAudioEventTrigger, PointerDownAudioEventTrigger,
             PointerUpAudioEventTrigger, AudioEventTweenCallback>("Audio");
}

}  // namespace Infrastructure
