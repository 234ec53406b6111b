#pragma once

#include <map>
#include <memory>
#include <optional>
#include <span>

#include "engine/audio/AudioClip.h"

namespace Engine::Internal {

/// An open OpenAL device. Only one may exist at a time.
class AudioOutput {
public:
    /// Null when the system has none.
    [[nodiscard]] static std::shared_ptr<AudioOutput> OpenDefault();
    /// One that mixes only when `Render` is called.
    [[nodiscard]] static std::shared_ptr<AudioOutput> OpenLoopback(int sampleRate);

    AudioOutput(const AudioOutput&) = delete;
    ~AudioOutput();

    [[nodiscard]] bool IsConnected() const;
    void SetPaused(bool isPaused);
    void Render(std::span<float> stereoSamples);

private:
    friend class Voice;

    /// Holds the samples, so that their address cannot come back as another clip's.
    using BufferKey = std::pair<std::shared_ptr<const AudioClip::Samples>, bool /* backwards */>;

    struct Device;

    explicit AudioOutput(std::unique_ptr<Device> device);

    [[nodiscard]] static std::shared_ptr<AudioOutput> Start(std::unique_ptr<Device> device,
                                                            std::vector<int> attributes);
    [[nodiscard]] unsigned BufferOf(const AudioClip& clip, bool backwards);

    std::unique_ptr<Device> _device;
    std::map<BufferKey, unsigned> _buffers;
};

/// How a voice sounds, with the mixer and the distance already counted in.
struct VoiceMix {
    float gain = 1;
    float pan = 0;
    float pitch = 1;
    bool loop = false;

    [[nodiscard]] bool IsBackwards() const { return pitch < 0; }
};

/// One clip sounding on the device, for as long as this lives. It keeps the direction in which it started.
class Voice {
public:
    Voice(std::shared_ptr<AudioOutput> output, const AudioClip& clip, int position, const VoiceMix& mix);
    Voice(const Voice&) = delete;
    ~Voice();

    [[nodiscard]] bool IsBackwards() const { return _isBackwards; }
    /// In samples; none once it has ended.
    [[nodiscard]] std::optional<int> Position() const;

    void Apply(const VoiceMix& mix);

private:
    /// Converts between a position in the clip and one in the buffer, either way.
    [[nodiscard]] int Mirrored(int position) const { return _isBackwards ? _lastSample - position : position; }

    std::shared_ptr<AudioOutput> _output;
    unsigned _source = 0;
    int _lastSample;
    bool _isBackwards;
};

}  // namespace Engine::Internal
