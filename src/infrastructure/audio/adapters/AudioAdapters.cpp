/*
 * Connects the audio service to the running game: content questions go to the `ContentManager`,
 * frame events to the `EngineEventHandler`, and the listener is searched for and then remembered.
 * The content lookups and the subscriptions keep no state here. The listener's locator keeps its
 * last result, and searches again once that has stopped listening.
 */
#include "infrastructure/audio/adapters/AudioAdapters.h"

#include "corvantis/services/ServiceLocator.h"
#include "engine/audio/AudioListener.h"
#include "engine/render/scene/Camera.h"
#include "engine/scene/Scene.h"
#include "generic/events/EngineEventHandler.h"
#include "infrastructure/audio/events/AudioEventEntry.h"
#include "infrastructure/audio/events/AudioMixerGroupEntry.h"
#include "infrastructure/content/ContentManager.h"

using namespace Engine;

namespace Infrastructure {
namespace {

bool IsListening(const AudioListener* listener) {
    return listener && listener->IsActiveAndEnabled();
}

AudioListener* FindListener() {
    // A registered listener that is disabled does not end the search: the camera's and then the
    // scenes' get their turn.
    if (auto* registered = Corvantis::ServiceLocator<AudioListener>::Instance(); IsListening(registered))
        return registered;
    if (const Camera* camera = Camera::Main()) {
        if (auto* own = camera->GetComponent<AudioListener>(); IsListening(own)) return own;
    }
    // The search walks every scene, and a battle's sounds would ask for it many times a frame.
    if (!AudioListener::Current()) return nullptr;
    for (AudioListener* listener : Scenes::FindComponents<AudioListener>()) {
        if (IsListening(listener)) return listener;
    }
    return nullptr;
}

/// Null for a value that is no type.
Corvantis::DelayableAction<>* EventOf(EventsType type) {
    if (type == EventsType::EachFrame) return &Generic::EngineEventHandler::UpdateEvent();
    return type == EventsType::AfterFrame ? &Generic::EngineEventHandler::LateUpdateEvent() : nullptr;
}

}  // namespace

const AudioMixerGroupEntry& AudioContentLocator::GetMixerEntry(const std::string& id) const {
    return ContentManager::Get<AudioMixerGroupEntry>(id);
}

const AudioEventEntry& AudioContentLocator::GetEventEntry(const std::string& id) const {
    return ContentManager::Get<AudioEventEntry>(id);
}

bool AudioContentLocator::HaveEventEntry(const std::string& id) const {
    return ContentManager::Has<AudioEventEntry>(id);
}

bool AudioContentLocator::HaveMixerEntry(const std::string& id) const {
    return ContentManager::Has<AudioMixerGroupEntry>(id);
}

AudioMixerList AudioContentLocator::GetAllMixer() const {
    AudioMixerList mixers;
    for (const auto& entry : ContentManager::GetAll<AudioMixerGroupEntry>()) {
        // The list holds pointers into the content, so it must not be used after that content has
        // gone.
        if (!entry.Id().empty()) mixers.emplace_back(entry.Id(), &entry.Value());
    }
    return mixers;
}

AudioListener* AudioListenerLocator::Get() {
    // A search that finds nothing stores null, so the next call searches again.
    if (!IsListening(_listener)) _listener = FindListener();
    return _listener;
}

void AudioEngineEvents::Subscribe(EventsType type, Action action) {
    // A value that is no type is dropped without an error, here and in `Unsubscribe`.
    if (auto* event = EventOf(type)) event->Subscribe(std::move(action));
}

void AudioEngineEvents::Unsubscribe(EventsType type, const Action& action) {
    if (auto* event = EventOf(type)) event->UnSubscribe(action);
}

}  // namespace Infrastructure
