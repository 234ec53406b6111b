#pragma once

#include <memory>

#include "engine/audio/AudioOutput.h"

namespace Engine::Internal {

/// Where a source is in its clip. While it has a voice it follows the device; without one it runs on the frame time.
class Playhead {
public:
    /// In samples.
    [[nodiscard]] double Position() const { return _position; }
    /// The seconds still to wait.
    [[nodiscard]] float Delay() const { return _delay; }
    [[nodiscard]] bool HasVoice() const { return _voice != nullptr; }

    void Start(float delay);
    void MoveTo(double position);
    /// False once it has run off the clip.
    [[nodiscard]] bool Advance(const AudioClip& clip, float deltaTime, float pitch, bool loop);

    /// False when there is nothing to hear, or nothing worth a voice.
    [[nodiscard]] bool WantsVoice(const AudioClip& clip, const VoiceMix& mix) const;
    void Sound(const std::shared_ptr<AudioOutput>& output, const AudioClip& clip, const VoiceMix& mix);
    /// Drops the voice because others need it more.
    void CrowdOut();
    void DropVoice();

private:
    std::unique_ptr<Voice> _voice;
    double _position = 0;
    float _delay = 0;
    /// It was started in this frame, so the frame's time passed before it.
    bool _isFresh = false;
    bool _wasCrowdedOut = false;
};

}  // namespace Engine::Internal
