#pragma once

#include <optional>

#include "infrastructure/audio/records/AudioEventTriggerArgs.h"
#include "runtime/core/Event.h"
#include "runtime/core/Math.h"

namespace Engine {
class Transform;
}

namespace GameLogic {

using Infrastructure::AudioEventTriggerArgs;

/// Plays what views ask for. Without this service a battle is silent. It is never given empty arguments.
class IViewAudio {
public:
    virtual ~IViewAudio() = default;

    /// The sound follows `target`, if there is one, and is stopped with its fade-out when the result ends.
    virtual Subscription PlayAttached(const AudioEventTriggerArgs& args, Engine::Transform* target) = 0;
    /// The sound plays to its end.
    virtual void PlayAt(const AudioEventTriggerArgs& args, std::optional<Vec3> position) = 0;
};

/// The one lasting sound of a view. Empty arguments play nothing.
class ViewSound {
public:
    void PlayAttached(const AudioEventTriggerArgs& args, Engine::Transform* target);
    void Stop() { _playback.Dispose(); }

    /// A sound that nobody keeps, where `place` is now.
    static void PlayAt(const AudioEventTriggerArgs& args, const Engine::Transform* place);

private:
    Subscription _playback;
};

}  // namespace GameLogic
