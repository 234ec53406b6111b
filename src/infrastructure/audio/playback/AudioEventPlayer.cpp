/*
 * Plays one audio event at a time on sources that it keeps for reuse. `Setup` loads the clips and
 * begins a pass, and `TryPlay` starts the tracks once nothing holds them back. From then on two
 * frame hooks drive it: one moves a sequence to its next track, the other follows the target and
 * decides between another pass and the end. `Clear` detaches everything, and leaves the player
 * paused until `Play` is called after the next `Setup`.
 */
#include "infrastructure/audio/playback/AudioEventPlayer.h"

#include <algorithm>

#include "engine/audio/AudioListener.h"
#include "engine/scene/Time.h"
#include "engine/ui/core/RectTransform.h"
#include "infrastructure/audio/playback/AudioSourceExt.h"
#include "infrastructure/audio/playback/SpatialPosition.h"
#include "runtime/core/Convert.h"

using namespace Engine;

namespace Infrastructure {

bool AudioEventPlayer::IsPlaying() const {
    // Loading counts as playing, so a sequence does not skip a track that is still waiting for its
    // clip.
    return _clips.IsLoading() ||
           std::ranges::any_of(GetUsedSources(), [](const auto& source) { return source->IsPlaying(); });
}

bool AudioEventPlayer::HasPassesLeft() const {
    // `Restart` has already counted the running pass. With a repeat of 3, the third pass makes
    // this 3 < 3, and no more follow; 0 and 1 both give a single pass.
    return _current.repeat == AudioEventArgs::ENDLESS || _playCount < _current.repeat;
}

void AudioEventPlayer::Setup(AudioEventArgs args) {
    // Hooks are added only after a `Clear` has removed them, or a second `Setup` would subscribe
    // them twice.
    if (_cleared) {
        _engine->Subscribe(EventsType::EachFrame, {this, &AudioEventPlayer::OnSequenceUpdate});
        _engine->Subscribe(EventsType::AfterFrame, {this, &AudioEventPlayer::OnAfterFrame});
    }
    _cleared = _finished = _couldNotStart = false;
    _playCount = 0;
    _current = std::move(args);

    // This frame's hook may be past, and the sound would start from where the last one ended.
    FollowTarget();
    _clips.Load(_current.playlist, {this, &AudioEventPlayer::TryPlay});
    Restart();
}

void AudioEventPlayer::Reroll() {
    AudioEventArgsExt::RollPlaylist(_current);
    _clips.Load(_current.playlist, {this, &AudioEventPlayer::TryPlay});
}

void AudioEventPlayer::Restart() {
    _initialPlay = false;
    _currentTrack = 0;
    ++_playCount;
    const int trackCount = CountOf(_current.playlist);
    // A sequence needs one source, which takes the tracks in turn; otherwise each track gets its
    // own. An empty playlist uses none.
    PrepareSources(IsSequence() ? std::min(trackCount, 1) : trackCount);
    TryPlay();
}

void AudioEventPlayer::PrepareSources(int count) {
    while (CountOf(_audioSources) < count) _audioSources.emplace_back(GetSceneObject().AddComponent<AudioSource>());
    _usedSourceCount = count;
    // Surplus sources are disabled, not removed. Going from 3 tracks to 1 leaves two idle for a
    // later event.
    for (int i = 0; i < CountOf(_audioSources); ++i) _audioSources[i]->SetEnabled(i < count);
    for (const auto& source : GetUsedSources()) _current.settings.Apply(*source);
}

void AudioEventPlayer::Play() {
    if (std::exchange(_pause, false) && _initialPlay) {
        for (const auto& source : GetUsedSources()) source->UnPause();
    }
    TryPlay();
}

void AudioEventPlayer::TryPlay() {
    // Several callers race to start a pass: the load callback, `Play`, `Restart` and the sequence
    // hook. Whichever comes when all is ready does it, and `_initialPlay` turns the others away.
    if (_initialPlay || _pause || _finished || _clips.IsLoading() || _clips.HasFailed()) return;
    try {
        StartTracks();
    } catch (...) {
        // Or an endless event would throw again in every frame.
        _couldNotStart = true;
        throw;
    }
}

void AudioEventPlayer::StartTracks() {
    _fade.Kill();
    if (_currentTrack >= CountOf(_current.playlist)) return;

    if (_current.fadeIn) (_fade = Sequence::Create()).SetUnscaledTime();
    for (int i = 0; i < _usedSourceCount; ++i) {
        const int track = TrackOf(i);
        const Tween fadeIn =
            AudioSourceExt::Play(*_audioSources[i], *_current.playlist[track], _clips[track], _current);
        if (fadeIn) _fade.Join(fadeIn);
    }
    _initialPlay = true;
}

void AudioEventPlayer::Pause() {
    if (std::exchange(_pause, true)) return;
    for (const auto& source : GetUsedSources()) source->Pause();
}

void AudioEventPlayer::Stop() {
    Fade({this, &AudioEventPlayer::OnStopped});
}

void AudioEventPlayer::OnStopped() {
    for (const auto& source : GetUsedSources()) source->Stop();
    // With `_initialPlay` cleared, a later `Play` starts from the first track instead of
    // un-pausing.
    _initialPlay = _pause = false;
    _currentTrack = 0;
}

void AudioEventPlayer::FadeAway(Action onSilent) {
    // Set before the fade, so that no further track or pass begins while the sound dies away.
    // `Finished` is not invoked on this path; the caller gets `onSilent`.
    _finished = true;
    Fade(std::move(onSilent));
}

void AudioEventPlayer::Fade(Action onComplete) {
    _fade.Kill(/*complete=*/true);
    // Without a fade-out the callback runs before this method returns.
    if (!_current.fadeOut) return onComplete();

    _fade = Sequence::Create();
    for (const auto& source : GetUsedSources()) _fade.Join(source->FadeVolume(0, *_current.fadeOut));
    _fade.SetUnscaledTime().OnComplete(std::move(onComplete));
}

void AudioEventPlayer::Finish() {
    // Set before the listeners run, so that one which calls `Setup` again does not have its new
    // event marked as finished.
    _finished = true;
    Finished.Invoke();
}

void AudioEventPlayer::Clear() {
    if (std::exchange(_cleared, true)) return;
    _fade.Kill();
    for (AudioSource* source : GetUsedSources()) {
        if (!source) continue;
        // Sources let go of their clips before `_clips` releases them.
        source->SetClip(nullptr);
        source->SetEnabled(false);
    }
    _usedSourceCount = 0;
    _clips.Release();
    _engine->Unsubscribe(EventsType::EachFrame, {this, &AudioEventPlayer::OnSequenceUpdate});
    _engine->Unsubscribe(EventsType::AfterFrame, {this, &AudioEventPlayer::OnAfterFrame});
    _pause = true;
    Finished.Clear();
}

void AudioEventPlayer::OnSequenceUpdate() {
    if (!IsSequence() || !_initialPlay || _pause || _finished || IsPlaying()) return;
    // Past the last track `_initialPlay` stays set, so nothing restarts here; `OnAfterFrame`
    // decides about another pass.
    if (++_currentTrack >= CountOf(_current.playlist)) return;
    _initialPlay = false;
    TryPlay();
}

void AudioEventPlayer::OnAfterFrame() {
    if (_cleared) return;
    // Checked before the repeats, or an endless event that cannot start would be tried again and
    // again.
    if (!_finished && (_clips.HasFailed() || _couldNotStart)) return Finish();

    if (_finished || IsAlive()) {
        if (_current.settings.timeScaledPitch) FollowTimeScale();
        FollowTarget();
    } else if (HasPassesLeft()) {
        // Rolls before `Restart`, which sizes the sources by the new playlist.
        if (_current.entry && _current.rerollOnRepeat) Reroll();
        Restart();
    } else {
        Finish();
    }
}

void AudioEventPlayer::FollowTimeScale() const {
    // Starts from the authored pitch each time, so the scale does not pile up: 1.2 at a time scale
    // of 0.5 gives 0.6 in every frame. The bound on the track matters once a sequence has run past
    // its end.
    for (int i = 0; i < _usedSourceCount && TrackOf(i) < CountOf(_current.playlist); ++i)
        _audioSources[i]->SetPitch(_current.playlist[TrackOf(i)]->pitch * Time::TimeScale());
}

void AudioEventPlayer::FollowTarget() {
    // A player on a UI rectangle is placed relative to the listener, and this wins over a target
    // transform. With neither, it stays where it is.
    if (const auto* rect = dynamic_cast<const RectTransform*>(&GetTransform())) {
        SetPosition(SpatialPosition::Of(*rect, AudioListener::Current()));
    } else if (_current.transform) {
        SetPosition(_current.transform->Position());
    }
}

}  // namespace Infrastructure
