#pragma once

#include "engine/scene/Handle.h"
#include "infrastructure/audio/playback/AudioPorts.h"

/// The audio service's ports, as the running game provides them.
namespace Infrastructure {

/// Answers from the `ContentManager`.
class AudioContentLocator final : public IAudioContentLocator {
public:
    [[nodiscard]] const AudioMixerGroupEntry& GetMixerEntry(const std::string& id) const override;
    [[nodiscard]] const AudioEventEntry& GetEventEntry(const std::string& id) const override;
    [[nodiscard]] bool HaveEventEntry(const std::string& id) const override;
    [[nodiscard]] bool HaveMixerEntry(const std::string& id) const override;
    /// Leaves out an entry without an id.
    [[nodiscard]] AudioMixerList GetAllMixer() const override;
};

/// Keeps to one listener while that is enabled. Then it takes the one that is registered as a service, or else the
/// main camera's, or else the first in the scenes.
class AudioListenerLocator final : public IAudioListenerLocator {
public:
    [[nodiscard]] Engine::AudioListener* Get() override;

private:
    Engine::Handle<Engine::AudioListener> _listener;
};

/// The update and the late update of the `EngineEventHandler`.
class AudioEngineEvents final : public IAudioEngineEvents {
public:
    void Subscribe(EventsType type, Action action) override;
    void Unsubscribe(EventsType type, const Action& action) override;
};

}  // namespace Infrastructure
