#include "engine/audio/AudioOutput.h"

#define AL_ALEXT_PROTOTYPES
#include <algorithm>
#include <cmath>
#include <numbers>

#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>
#include <fcntl.h>
#include <unistd.h>

#include "runtime/core/Convert.h"
#include "runtime/core/Disposable.h"

namespace Engine::Internal {
namespace {

constexpr float QUARTER_TURN = std::numbers::pi_v<float> / 2;
/// Where the speakers of a stereo pair stand, to either side.
constexpr float SPEAKER_ANGLE = QUARTER_TURN / 3;

/// The system's sound libraries print a page of errors for each device that they try in vain; one warning of ours will
/// do.
ALCdevice* OpenDefaultQuietly() {
    const int saved = dup(STDERR_FILENO);
    const int sink = open("/dev/null", O_WRONLY | O_CLOEXEC);
    const ScopeExit restore([saved, sink] {
        dup2(saved, STDERR_FILENO);
        close(saved);
        close(sink);
    });
    if (saved >= 0) dup2(sink, STDERR_FILENO);
    return alcOpenDevice(nullptr);
}

AudioClip::Samples Reversed(const AudioClip& clip) {
    AudioClip::Samples samples(clip.GetSamples()->rbegin(), clip.GetSamples()->rend());
    // Reversing has also swapped left and right.
    for (size_t i = 0; clip.ChannelCount() == 2 && i < samples.size(); i += 2) std::swap(samples[i], samples[i + 1]);
    return samples;
}

}  // namespace

struct AudioOutput::Device {
    ALCdevice* handle = nullptr;
    ALCcontext* context = nullptr;

    explicit Device(ALCdevice* opened) : handle(opened) {}
    Device(const Device&) = delete;
    ~Device() {
        if (context) {
            alcMakeContextCurrent(nullptr);
            alcDestroyContext(context);
        }
        if (handle) alcCloseDevice(handle);
    }
};

std::shared_ptr<AudioOutput> AudioOutput::OpenDefault() {
    return Start(std::make_unique<Device>(OpenDefaultQuietly()), {});
}

std::shared_ptr<AudioOutput> AudioOutput::OpenLoopback(int sampleRate) {
    return Start(
        std::make_unique<Device>(alcLoopbackOpenDeviceSOFT(nullptr)),
        {ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT, ALC_FREQUENCY, sampleRate});
}

std::shared_ptr<AudioOutput> AudioOutput::Start(std::unique_ptr<Device> device, std::vector<int> attributes) {
    if (!device->handle) return nullptr;
    // The limiter turns a loud moment down as a whole, where the sum would otherwise be cut off into noise.
    attributes.insert(attributes.end(), {ALC_OUTPUT_LIMITER_SOFT, ALC_TRUE, ALC_HRTF_SOFT, ALC_FALSE, 0});
    device->context = alcCreateContext(device->handle, attributes.data());
    if (!device->context || !alcMakeContextCurrent(device->context)) return nullptr;
    alDistanceModel(AL_NONE);
    return std::shared_ptr<AudioOutput>(new AudioOutput(std::move(device)));
}

AudioOutput::AudioOutput(std::unique_ptr<Device> device) : _device(std::move(device)) {}

AudioOutput::~AudioOutput() {
    for (const auto& [key, buffer] : _buffers) alDeleteBuffers(1, &buffer);
}

bool AudioOutput::IsConnected() const {
    ALCint isConnected = ALC_TRUE;
    alcGetIntegerv(_device->handle, ALC_CONNECTED, 1, &isConnected);
    return isConnected != ALC_FALSE;
}

void AudioOutput::SetPaused(bool isPaused) {
    isPaused ? alcDevicePauseSOFT(_device->handle) : alcDeviceResumeSOFT(_device->handle);
}

void AudioOutput::Render(std::span<float> stereoSamples) {
    alcRenderSamplesSOFT(_device->handle, stereoSamples.data(), CountOf(stereoSamples) / 2);
}

unsigned AudioOutput::BufferOf(const AudioClip& clip, bool backwards) {
    ALuint& buffer = _buffers[{clip.GetSamples(), backwards}];
    if (buffer != 0) return buffer;

    const auto upload = [&](const AudioClip::Samples& samples) {
        alBufferData(buffer, clip.ChannelCount() == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, samples.data(),
                     Narrow<ALsizei>(std::span(samples).size_bytes()), clip.SampleRate());
    };
    alGenBuffers(1, &buffer);
    backwards ? upload(Reversed(clip)) : upload(*clip.GetSamples());
    return buffer;
}

Voice::Voice(std::shared_ptr<AudioOutput> output, const AudioClip& clip, int position, const VoiceMix& mix)
    : _output(std::move(output)), _lastSample(clip.SampleCount() - 1), _isBackwards(mix.IsBackwards()) {
    alGenSources(1, &_source);
    alSourcei(_source, AL_BUFFER, static_cast<ALint>(_output->BufferOf(clip, _isBackwards)));
    alSourcei(_source, AL_SOURCE_RELATIVE, AL_TRUE);
    alSourcei(_source, AL_SAMPLE_OFFSET, Mirrored(std::clamp(position, 0, _lastSample)));
    Apply(mix);
    alSourcePlay(_source);
}

Voice::~Voice() {
    alDeleteSources(1, &_source);
}

std::optional<int> Voice::Position() const {
    // The offset first: should the voice end between the two reads, the state still says so.
    ALint offset = 0;
    ALint state = AL_STOPPED;
    alGetSourcei(_source, AL_SAMPLE_OFFSET, &offset);
    alGetSourcei(_source, AL_SOURCE_STATE, &state);
    return state == AL_PLAYING ? std::optional(Mirrored(offset)) : std::nullopt;
}

void Voice::Apply(const VoiceMix& mix) {
    alSourcef(_source, AL_GAIN, mix.gain);
    alSourcef(_source, AL_PITCH, std::abs(mix.pitch));
    alSourcei(_source, AL_LOOPING, mix.loop);

    // A mono clip is placed on a circle round the ears; the two channels of a stereo clip are turned to the side.
    const float pan = std::isnan(mix.pan) ? 0 : std::clamp(mix.pan, -1.f, 1.f);
    alSource3f(_source, AL_POSITION, std::sin(pan * SPEAKER_ANGLE), 0, -std::cos(pan * SPEAKER_ANGLE));
    const float stereoAngles[] = {SPEAKER_ANGLE * (1 - 2 * std::max(pan, 0.f)),
                                  -SPEAKER_ANGLE * (1 + 2 * std::min(pan, 0.f))};
    alSourcefv(_source, AL_STEREO_ANGLES, stereoAngles);
}

}  // namespace Engine::Internal
