#pragma once

#include <memory>
#include <vector>

#include "engine/audio/AudioOutput.h"
#include "engine/audio/AudioSource.h"
#include "runtime/core/Event.h"

namespace Engine::Internal {

/// Moves the playing sources on once a frame, and shares the voices out among them.
class AudioSystem {
public:
    AudioSystem();

    [[nodiscard]] AudioOutput* Output() const { return _output.get(); }
    /// What was heard on the present output plays on unheard.
    void CloseOutput();
    void SetOutput(std::shared_ptr<AudioOutput> output) { _output = std::move(output); }

    /// It leaves by itself when it no longer plays.
    void Add(AudioSource& source);

private:
    struct Claim {
        Playhead* playhead;
        const AudioClip* clip;
        int priority;
        VoiceMix mix;
    };

    void Update();
    void CollectClaims();
    void GrantVoices();
    void OnPauseChanged(bool isPaused);

    std::shared_ptr<AudioOutput> _output;
    std::vector<Handle<AudioSource>> _sources;
    std::vector<Claim> _claims;
    Subscriptions _subscriptions;
};

}  // namespace Engine::Internal
