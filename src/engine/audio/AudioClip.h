#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "engine/scene/Asset.h"

namespace Engine {

/// A sound, decoded whole into memory, from a ".wav" (16-bit PCM) or ".ogg" file. Mono or stereo.
class AudioClip final : public Asset {
public:
    using Samples = std::vector<int16_t>;

    /// Stereo samples alternate, left first. Throws when there are none, or when they do not fit the format.
    AudioClip(Samples samples, int channelCount, int sampleRate);

    // These throw a `FormatException` for what they cannot read.
    [[nodiscard]] static std::shared_ptr<AudioClip> FromWav(std::span<const uint8_t> file);
    [[nodiscard]] static std::shared_ptr<AudioClip> FromOgg(std::span<const uint8_t> file);

    [[nodiscard]] int ChannelCount() const { return _channelCount; }
    [[nodiscard]] int SampleRate() const { return _sampleRate; }
    /// Per channel.
    [[nodiscard]] int SampleCount() const { return static_cast<int>(_samples->size()) / _channelCount; }
    /// Seconds.
    [[nodiscard]] float Length() const { return static_cast<float>(SampleCount()) / static_cast<float>(_sampleRate); }

    [[nodiscard]] const std::shared_ptr<const Samples>& GetSamples() const { return _samples; }

private:
    std::shared_ptr<const Samples> _samples;
    int _channelCount;
    int _sampleRate;

    REFLECT(AudioClip, (Asset))
};

}  // namespace Engine
