/*
 * Forwards static calls to the one `AudioManagement` behind `Instance()`, so callers need no
 * pointer to the service. A request to play is narrowed step by step: a content reference becomes
 * arguments that carry its id, an empty id is dropped there, and the rest goes on through
 * `AudioManager::Play`. The free functions are the tolerant way in, as the class itself passes on
 * what it is given.
 */
#pragma once

#include "corvantis/services/StaticWrapper.h"
#include "infrastructure/audio/events/AudioEventArgs.h"
#include "infrastructure/audio/service/AudioManagement.h"
#include "infrastructure/content/ContentReference.h"

namespace Infrastructure {

/// How the game makes sound: the calls of the installed `AudioManagement`. Each throws until there is one.
class AudioManager : public Corvantis::StaticWrapper<AudioManagement> {
public:
    /// Plays it once.
    static std::shared_ptr<AudioPlayback> Play(std::string id) { return Play(AudioEventArgs::Of(std::move(id))); }
    static std::shared_ptr<AudioPlayback> Play(AudioEventArgs args) { return Instance().Play(std::move(args)); }
    [[nodiscard]] static Engine::AudioListener* GetListener() { return Instance().GetListener(); }

    [[nodiscard]] static AudioMixerList GetConfigurableMixers() { return Instance().GetConfigurableMixerIds(); }
    [[nodiscard]] static float GetVolume(const std::string& mixerId) { return Instance().GetVolume(mixerId); }
    static void SetVolume(const std::string& mixerId, float value) { Instance().SetVolume(mixerId, value); }

    static void Subscribe(EventsType type, Action action) { Instance().Subscribe(type, std::move(action)); }
    static void Unsubscribe(EventsType type, const Action& action) { Instance().Unsubscribe(type, action); }

    // The player belongs to the audio service, so a caller must not delete it.
    [[nodiscard]] static IAudioPlayer* TryRegisterAudioPlayer(const TypeInfo& type) {
        return Instance().TryRegisterAudioPlayer(type);
    }
};

namespace AudioEventArgsExt {

/// An empty id plays nothing.
inline std::shared_ptr<AudioPlayback> Play(AudioEventArgs args) {
    // The id is tested before `AudioManager` is touched, so an empty one gives null even while no
    // service is installed.
    return args.id.empty() ? nullptr : AudioManager::Play(std::move(args));
}

}  // namespace AudioEventArgsExt

namespace ContentReferenceAudioEventEntryExt {

/// An empty reference plays nothing.
inline std::shared_ptr<AudioPlayback> Play(const ContentReference<AudioEventEntry>& reference) {
    return AudioEventArgsExt::Play(AudioEventArgs::Of(reference.id));
}

}  // namespace ContentReferenceAudioEventEntryExt
}  // namespace Infrastructure
