#pragma once

#include <string>
#include <utility>
#include <vector>

#include "runtime/core/Delegate.h"

namespace Engine {
class AudioListener;
}

/// All that the audio service knows of the game around it.
namespace Infrastructure {

struct AudioEventEntry;
struct AudioMixerGroupEntry;

/// Mixer groups, each with its id.
using AudioMixerList = std::vector<std::pair<std::string, const AudioMixerGroupEntry*>>;

class IAudioContentLocator {
public:
    virtual ~IAudioContentLocator() = default;

    // These two throw for an unknown id.
    [[nodiscard]] virtual const AudioMixerGroupEntry& GetMixerEntry(const std::string& id) const = 0;
    [[nodiscard]] virtual const AudioEventEntry& GetEventEntry(const std::string& id) const = 0;

    [[nodiscard]] virtual bool HaveEventEntry(const std::string& id) const = 0;
    [[nodiscard]] virtual bool HaveMixerEntry(const std::string& id) const = 0;
    [[nodiscard]] virtual AudioMixerList GetAllMixer() const = 0;
};

class IAudioListenerLocator {
public:
    virtual ~IAudioListenerLocator() = default;

    /// Null when none is active.
    [[nodiscard]] virtual Engine::AudioListener* Get() = 0;
};

/// In the order in which they come within a frame.
enum class EventsType { EachFrame, AfterFrame };

class IAudioEngineEvents {
public:
    virtual ~IAudioEngineEvents() = default;

    virtual void Subscribe(EventsType type, Action action) = 0;
    /// A raise that is under way may still call the action.
    virtual void Unsubscribe(EventsType type, const Action& action) = 0;
};

}  // namespace Infrastructure
