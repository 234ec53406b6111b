/*
 * Sets a source up for one track and starts it after the track's delay, handing back a fade for
 * the caller to run if one was asked for.
 */
#include "infrastructure/audio/playback/AudioSourceExt.h"

#include "infrastructure/audio/events/AudioEventArgs.h"

using namespace Engine;

namespace Infrastructure::AudioSourceExt {

Tween Play(AudioSource& source, const AudioTrackEntry& track, const AudioClip* clip, std::optional<float> fadeIn,
           std::optional<float> volume, std::optional<float> pitch) {
    if (!clip) throw Exception("Clip is null");
    source.SetClip(clip);

    // A track at 0.5 played with `volume` 0.5 ends up at 0.25; without one it stays at 0.5.
    const float targetVolume = track.volume * volume.value_or(1);
    source.SetVolume(fadeIn ? 0 : targetVolume);
    source.SetPitch(track.pitch * pitch.value_or(1));
    // Backward play begins at the last sample, 999 for a clip of 1000.
    if (source.Pitch() < 0) source.SetTimeSamples(clip->SampleCount() - 1);

    source.PlayDelayed(track.delay);
    return fadeIn ? source.FadeVolume(targetVolume, *fadeIn) : Tween();
}

Tween Play(AudioSource& source, const AudioTrackEntry& track, const AudioClip* clip, const AudioEventArgs& args) {
    return Play(source, track, clip, args.fadeIn, args.volume, args.pitch);
}

}  // namespace Infrastructure::AudioSourceExt
