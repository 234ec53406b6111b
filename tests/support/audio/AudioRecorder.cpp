/*
 * Captures sound as samples that tests can measure. Each end of frame renders from a loopback
 * device as many samples as the frame's unscaled time covers and appends them to a recording,
 * which Take hands over and empties. MakeTone builds a known sine by the same phase formula that
 * ShareAt searches with.
 */
#include "support/audio/AudioRecorder.h"

#include <algorithm>
#include <cmath>
#include <complex>
#include <numbers>

#include "engine/audio/AudioDevice.h"
#include "engine/scene/FrameLoop.h"
#include "engine/scene/Time.h"
#include "runtime/core/Convert.h"

using namespace Engine;

namespace {

constexpr float AUDIBLE = 1e-3f;

double Energy(const std::vector<float>& samples) {
    double sum = 0;
    for (const double sample : samples) sum += sample * sample;
    return sum;
}

double PhaseAt(size_t sample, float frequency) {
    return 2 * std::numbers::pi * frequency * static_cast<double>(sample) / Recording::SAMPLE_RATE;
}

}  // namespace

float Recording::Loudness() const {
    // The sum spans both channels, so it is divided by twice the left's count; an empty recording
    // would divide by zero.
    return left.empty() ? 0 : static_cast<float>(std::sqrt((Energy(left) + Energy(right)) / (2.0 * CountOf(left))));
}

float Recording::Peak() const {
    float peak = 0;
    for (size_t i = 0; i < left.size(); ++i) peak = std::max({peak, std::abs(left[i]), std::abs(right[i])});
    return peak;
}

float Recording::SoundingSeconds() const {
    // The bounds start crossed over, so that silence gives a negative span, which the return
    // raises to 0.
    int first = CountOf(left);
    int last = 0;
    for (int i = 0; i < CountOf(left); ++i) {
        if (std::abs(left[i]) < AUDIBLE && std::abs(right[i]) < AUDIBLE) continue;
        first = std::min(first, i);
        last = i;
    }
    return static_cast<float>(std::max(last - first, 0)) / SAMPLE_RATE;
}

float Recording::ShareAt(float frequency) const {
    std::complex<double> sum;
    for (size_t i = 0; i < left.size(); ++i) sum += std::polar(1.0, PhaseAt(i, frequency)) * double{left[i]};
    const double total = Energy(left) * CountOf(left);
    // A sine of amplitude A over N samples gives a norm of about A²N²/4, while total is about
    // A²N²/2; the factor 2 brings that half up to 1.
    return total > 0 ? static_cast<float>(2 * std::norm(sum) / total) : 0;
}

AudioRecorder::AudioRecorder() {
    AudioDevice::OpenLoopback(Recording::SAMPLE_RATE);
    _frames = FrameLoop::On(FramePhase::EndOfFrame).Subscribe(this, &AudioRecorder::MixFrame);
}

AudioRecorder::~AudioRecorder() {
    AudioDevice::Close();
}

Recording AudioRecorder::Take() {
    return std::exchange(_recording, {});
}

void AudioRecorder::MixFrame() {
    _samplesDue += double{Time::UnscaledDeltaTime()} * Recording::SAMPLE_RATE;
    const int count = Saturate(_samplesDue);
    // What count does not cover stays due, so frames of uneven length, such as 333.3 samples at
    // 144 frames a second, do not make the recording drift.
    _samplesDue -= count;

    std::vector<float> stereo(2 * static_cast<size_t>(count));
    AudioDevice::Render(stereo);
    for (size_t i = 0; i < stereo.size(); i += 2) {
        _recording.left.push_back(stereo[i]);
        _recording.right.push_back(stereo[i + 1]);
    }
}

AudioClip MakeTone(float frequency, float seconds, float amplitude) {
    AudioClip::Samples samples(Saturate<size_t>(seconds * Recording::SAMPLE_RATE));
    for (size_t i = 0; i < samples.size(); ++i) {
        samples[i] = Saturate<int16_t>(std::sin(PhaseAt(i, frequency)) * amplitude * INT16_MAX);
    }
    return {std::move(samples), 1, Recording::SAMPLE_RATE};
}
