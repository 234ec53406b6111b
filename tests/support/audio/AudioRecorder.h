#pragma once

#include <vector>

#include "engine/audio/AudioClip.h"
#include "runtime/core/Event.h"

/// What a player would have heard.
struct Recording {
    static constexpr int SAMPLE_RATE = 48'000;

    std::vector<float> left;
    std::vector<float> right;

    /// The root mean square over both channels.
    [[nodiscard]] float Loudness() const;
    [[nodiscard]] float Peak() const;
    /// From its first audible sample to its last.
    [[nodiscard]] float SoundingSeconds() const;
    /// How much of the left channel's energy lies at one frequency, from 0 to 1: a clean tone has nearly all of it.
    [[nodiscard]] float ShareAt(float frequency) const;
};

/// Stands in for the speakers: while it lives, every frame mixes as much sound as the frame lasts.
class AudioRecorder {
public:
    AudioRecorder();
    AudioRecorder(const AudioRecorder&) = delete;
    ~AudioRecorder();

    /// All that was mixed since the last call.
    Recording Take();

private:
    void MixFrame();

    Recording _recording;
    /// The fraction of a sample that the frames so far have left over.
    double _samplesDue = 0;
    Subscription _frames;
};

/// A mono sine wave.
[[nodiscard]] Engine::AudioClip MakeTone(float frequency, float seconds, float amplitude = 0.25f);
