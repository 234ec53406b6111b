#pragma once

#include <memory>

#include "engine/ui/controls/Selectable.h"
#include "infrastructure/audio/records/AudioEventTriggerArgs.h"
#include "infrastructure/ui/animation/AnimationTweenCallback.h"

/// What content puts on an object to give it a sound. Scenes outlast the audio service at both ends, so all of these
/// keep silent while there is none.
namespace Infrastructure {

class AudioPlayback;

/// Tells a content tool whether a field of trigger arguments may loop. The game never reads it.
struct AudioEventTriggerSupportAttribute {
    bool loop = false;
};

class AudioEventTrigger : public Engine::Component {
    REFLECT(AudioEventTrigger, (Engine::Component))
};

/// The sound of its enabling lasts at most until it is disabled.
class AudioEventTriggerByActivation final : public AudioEventTrigger {
public:
    AudioEventTriggerArgs onEnable;
    AudioEventTriggerArgs onDisable;

private:
    void OnEnable() override;
    void OnDisable() override;

    std::shared_ptr<AudioPlayback> _playback;

    REFLECT(AudioEventTriggerByActivation, (AudioEventTrigger), onEnable, onDisable)
};

/// **Write it before its control**: handlers run in that order, and the control's may hide or lock their object.
class BasePointerAudioEventTrigger : public AudioEventTrigger {
public:
    /// "UI/Click" unless set.
    AudioEventTriggerArgs audioEvent;
    /// Unless set, the one on its object, if there is one.
    Engine::Handle<Engine::Selectable> selectable;

    // While the control is not interactable it plays nothing, or else the custom sound, or else the usual one.
    bool onlyInteractable = true;
    bool useCustomAudioEventForNonInteractable = false;
    AudioEventTriggerArgs customAudioEvent;

    void OnContentLoaded() override;

protected:
    void OnPointerTrigger(const Engine::PointerEventData& event) const;

private:
    /// Null for none.
    [[nodiscard]] const AudioEventTriggerArgs* ChooseEvent() const;

    REFLECT(BasePointerAudioEventTrigger, (AudioEventTrigger), audioEvent, selectable, onlyInteractable,
            useCustomAudioEventForNonInteractable, customAudioEvent)
};

class PointerClickAudioEventTrigger final : public BasePointerAudioEventTrigger, public Engine::IPointerClickHandler {
    void OnPointerClick(const Engine::PointerEventData& event) override { OnPointerTrigger(event); }

    REFLECT(PointerClickAudioEventTrigger, (BasePointerAudioEventTrigger))
};

class PointerDownAudioEventTrigger final : public BasePointerAudioEventTrigger, public Engine::IPointerDownHandler {
    void OnPointerDown(const Engine::PointerEventData& event) override { OnPointerTrigger(event); }

    REFLECT(PointerDownAudioEventTrigger, (BasePointerAudioEventTrigger))
};

class PointerUpAudioEventTrigger final : public BasePointerAudioEventTrigger, public Engine::IPointerUpHandler {
    void OnPointerUp(const Engine::PointerEventData& event) override { OnPointerTrigger(event); }

    REFLECT(PointerUpAudioEventTrigger, (BasePointerAudioEventTrigger))
};

/// A step of a widget's animation. It is silent when the animation is jumped over.
struct AudioEventTweenCallback final : AnimationTweenCallback {
    AudioEventTriggerArgs audioEvent;
    Engine::Handle<Engine::Transform> transform;

    void OnCallback() const override;

    REFLECT(AudioEventTweenCallback, (AnimationTweenCallback), audioEvent, transform)
};

}  // namespace Infrastructure
