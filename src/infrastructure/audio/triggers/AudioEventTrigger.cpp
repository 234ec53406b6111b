/*
 * Plays the sounds that objects carry: when they are enabled or disabled, on pointer events and at
 * animation steps. Each path asks whether the audio service is there before it plays.
 */
#include "infrastructure/audio/triggers/AudioEventTrigger.h"

#include "infrastructure/audio/events/AudioDebug.h"
#include "infrastructure/audio/service/AudioEventTriggerArgsExt.h"
#include "infrastructure/audio/triggers/AudioExt.h"

namespace Infrastructure {
namespace {

std::shared_ptr<AudioPlayback> TryPlay(const AudioEventTriggerArgs& args, Engine::Transform* emitter) {
    return AudioManager::IsInitialized() ? AudioEventTriggerArgsExt::Play(args, emitter) : nullptr;
}

}  // namespace

void AudioEventTriggerByActivation::OnEnable() {
    _playback = TryPlay(onEnable, &GetTransform());
}

void AudioEventTriggerByActivation::OnDisable() {
    // The field is emptied before `Dispose` runs, so the trigger no longer holds a playback that
    // is being stopped. The playback of the disabling sound is not kept, so nothing here cuts it
    // short.
    if (_playback) std::exchange(_playback, nullptr)->Dispose();
    TryPlay(onDisable, &GetTransform());
}

void BasePointerAudioEventTrigger::OnContentLoaded() {
    if (audioEvent.IsEmpty()) audioEvent.id = AudioEventType::UI_CLICK;
    if (!selectable) selectable = GetComponent<Engine::Selectable>();
}

void BasePointerAudioEventTrigger::OnPointerTrigger(const Engine::PointerEventData& event) const {
    // Asked before the position is worked out, because that already needs the manager's listener
    // and would throw without a service.
    if (!AudioManager::IsInitialized()) return;
    if (const auto* args = ChooseEvent())
        AudioEventTriggerArgsExt::Play(*args, AudioExt::GetAudioSpatialPosition(event));
}

const AudioEventTriggerArgs* BasePointerAudioEventTrigger::ChooseEvent() const {
    if (!selectable || selectable->IsInteractable()) return &audioEvent;
    if (onlyInteractable) return nullptr;
    if (!useCustomAudioEventForNonInteractable) return &audioEvent;
    // An empty custom sound is logged but still returned; the usual sound does not stand in for
    // it.
    if (customAudioEvent.IsEmpty()) AudioDebug::LogError("Non interactable audio event is not set", Name());
    return &customAudioEvent;
}

void AudioEventTweenCallback::OnCallback() const {
    if (!Immediate()) TryPlay(audioEvent, transform);
}

}  // namespace Infrastructure
