/*
 * Tracks a position in a clip, in samples, and owns the voice that sounds it, if there is one.
 * `Advance` comes first in a frame and updates the position; `WantsVoice` then tells whether to
 * compete for a voice, and `Sound`, `CrowdOut` or `DropVoice` settles it.
 */
#include "engine/audio/Playhead.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioClip.h"
#include "runtime/core/Convert.h"

namespace Engine::Internal {
namespace {

/// The tail of a shorter sound, heard without its start, is only a click.
constexpr float MIN_SECONDS_TO_COME_BACK = 2;

}  // namespace

void Playhead::Start(float delay) {
    _delay = std::max(0.f, delay);
    _isFresh = true;
    _wasCrowdedOut = false;
}

void Playhead::MoveTo(double position) {
    _voice.reset();
    _position = position;
}

bool Playhead::Advance(const AudioClip& clip, float deltaTime, float pitch, bool loop) {
    if (std::exchange(_isFresh, false)) return true;
    if (_delay > 0) {
        // What the frame has left over after the delay is not played: the clip begins at its
        // stored position.
        _delay = std::max(0.f, _delay - deltaTime);
        return true;
    }
    if (_voice) {
        const std::optional<int> position = _voice->Position();
        _position = position.value_or(0);
        return position.has_value();
    }

    const double length = clip.SampleCount();
    _position += double{deltaTime} * pitch * clip.SampleRate();
    if (!loop) return _position >= 0 && _position < length;
    // Wraps either way: in a clip of 100 samples, 130 becomes 30 and -10 becomes 90.
    _position -= std::floor(_position / length) * length;
    return true;
}

bool Playhead::WantsVoice(const AudioClip& clip, const VoiceMix& mix) const {
    // Written as a negation so that a NaN gain is turned down too.
    if (_delay > 0 || mix.pitch == 0 || !(mix.gain > 0)) return false;
    return !_wasCrowdedOut || mix.loop || clip.Length() >= MIN_SECONDS_TO_COME_BACK;
}

void Playhead::Sound(const std::shared_ptr<AudioOutput>& output, const AudioClip& clip, const VoiceMix& mix) {
    // A voice cannot change direction, so when the pitch changes sign a new one takes over at the
    // present position.
    if (_voice && _voice->IsBackwards() == mix.IsBackwards()) {
        _voice->Apply(mix);
    } else {
        _voice = std::make_unique<Voice>(output, clip, Saturate(_position), mix);
    }
}

void Playhead::CrowdOut() {
    DropVoice();
    _wasCrowdedOut = true;
}

void Playhead::DropVoice() {
    // A voice that has ended reports no position; the last one known is kept then.
    if (_voice) MoveTo(_voice->Position().value_or(Saturate(_position)));
}

}  // namespace Engine::Internal
