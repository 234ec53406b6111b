#pragma once

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "infrastructure/audio/playback/AudioPlayback.h"
#include "infrastructure/audio/playback/AudioPorts.h"
#include "infrastructure/audio/service/IAudioPlayer.h"
#include "runtime/reflection/Reflect.h"
#include "runtime/tasks/Task.h"

inline namespace Runtime {
struct TypeInfo;
}

namespace Engine {
class AudioMixer;
class AudioMixerGroup;
}  // namespace Engine

namespace Infrastructure {

class AudioEventPlayerFactory;
struct AudioSettings;

enum class PlayErrorCode { None, NotFoundMixerGroup, NotEventEntry, EmptyPlaylist };
REFLECT_ENUM(PlayErrorCode, None, NotFoundMixerGroup, NotEventEntry, EmptyPlaylist)

/// Plays audio events, and keeps a volume for each mixer group, in the mixer and in the preferences. The game reaches
/// it through `AudioManager`. Whatever is given a mixer id that has no entry throws.
class AudioManagement {
public:
    static constexpr const char* PLAYER_PREFS_MIXER_VOLUME_FORMAT = "Mixer/{0}/Volume";
    /// The mixer's silence, -80 dB.
    static constexpr float MIN_VOLUME_VALUE = 0.0001f;

    /// The settings must outlive it.
    AudioManagement(const AudioSettings& settings, std::shared_ptr<IAudioContentLocator> contentLocator,
                    std::shared_ptr<IAudioListenerLocator> listenerLocator, std::shared_ptr<IAudioEngineEvents> engine);
    AudioManagement(const AudioManagement&) = delete;

    /// Loads the mixer, and gives it the stored volumes.
    Task<> InitializeAsync(CancellationToken token);
    /// Every sound stops at once.
    void Dispose();

    /// Null when the event cannot be played, which is logged, or could not be heard. Throws for an empty id.
    std::shared_ptr<AudioPlayback> Play(AudioEventArgs args);
    /// Fills in the playlist, the mixer, the mode and the source settings.
    [[nodiscard]] PlayErrorCode TryPrepareArgs(AudioEventArgs& args);
    /// False only for a spatial sound of one pass that is out of the listener's range, or has no listener.
    [[nodiscard]] bool IsAudibleBySpatial(const AudioEventArgs& args) const;
    [[nodiscard]] Engine::AudioListener* GetListener() const { return _listenerLocator->Get(); }

    /// From 0 to 1; 0 when the mixer lacks the group or its parameter.
    [[nodiscard]] float GetVolume(const std::string& mixerId);
    /// Clamps it to `MIN_VOLUME_VALUE`…1, and stores it even when the mixer lacks the parameter.
    void SetVolume(const std::string& mixerId, float value);
    [[nodiscard]] AudioMixerList GetConfigurableMixerIds() const;

    /// Null when the mixer lacks it. The first call for an id sets the group's volume, and stores 1 if there is none.
    [[nodiscard]] const Engine::AudioMixerGroup* TryGetAudioMixerGroup(const std::string& mixerId);

    void Subscribe(EventsType type, Action action) { _engine->Subscribe(type, std::move(action)); }
    void Unsubscribe(EventsType type, const Action& action) { _engine->Unsubscribe(type, action); }

    /// Makes and keeps a player, for the caller to initialize. Null when the settings disable its type.
    [[nodiscard]] IAudioPlayer* TryRegisterAudioPlayer(const TypeInfo& type);

private:
    [[nodiscard]] const Engine::AudioMixer& Master() const { return Require(_master, "audio mixer"); }
    [[nodiscard]] const Engine::AudioMixerGroup* FindMixerGroup(const std::string& mixerId) const;
    [[nodiscard]] std::string VolumeParameterOf(const std::string& mixerId) const;
    /// Gives the value as it was clamped.
    float ApplyVolume(const std::string& mixerId, float value) const;

    std::shared_ptr<IAudioListenerLocator> _listenerLocator;
    std::shared_ptr<IAudioContentLocator> _contentLocator;
    std::shared_ptr<IAudioEngineEvents> _engine;
    const AudioSettings& _settings;
    std::vector<std::unique_ptr<IAudioPlayer>> _audioPlayers;
    std::shared_ptr<AudioEventPlayerFactory> _factory;
    std::shared_ptr<AudioEventPlayerPool> _pool;
    const Engine::AudioMixer* _master = nullptr;
    /// Null for an id that was looked for in vain.
    std::unordered_map<std::string, const Engine::AudioMixerGroup*> _idToMixerGroup;
};

}  // namespace Infrastructure
