/*
 * Plays a ring of musics, each on its own pooled source, and cross-fades from one to the next. Two
 * turns drive it: the current music and the target, which is to follow. On each update the target
 * starts once the current one is near its end, the fades advance, and a target that has faded in
 * becomes the current one. A music that is removed while it sounds leaves the ring at once, but
 * its fade runs on in a separate list.
 */
#include "infrastructure/audio/legacy/MusicPlaylist.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/audio/AudioClip.h"
#include "engine/scene/Time.h"
#include "generic/pools/TemplatePoolExt.h"
#include "infrastructure/audio/legacy/SoundSettingsConfig.h"

using namespace Engine;

namespace Infrastructure {
namespace {

using enum SoundTransitionState;

float TransitionDuration() {
    return SoundSettingsConfig::Instance().soundTrackTransitionDuration;
}

float ClipLength(const AudioSource& source) {
    return source.Clip() ? source.Clip()->Length() : 0;
}

/// How long it takes to play that much of its clip.
float AtItsPitch(const AudioSource& source, float clipSeconds) {
    // A pitch of 0 never gets through the clip, hence infinity, and the fade then takes the full
    // transition time.
    return source.Pitch() == 0 ? std::numeric_limits<float>::infinity() : clipSeconds / std::abs(source.Pitch());
}

float FadeDuration(const AudioSource& source) {
    // With a transition of 3 seconds, a 4 second clip at pitch 2 lasts 2 seconds, and so fades for
    // 2.
    return std::min(TransitionDuration(), AtItsPitch(source, ClipLength(source)));
}

float RemainingTime(const AudioSource& source) {
    if (!source.IsPlaying()) return 0;
    // Backwards, the position itself is what is left: at 6 of 10 seconds, pitch -2 leaves 3
    // seconds and pitch 2 leaves 2.
    return AtItsPitch(source, source.Pitch() < 0 ? source.Time() : ClipLength(source) - source.Time());
}

}  // namespace

MusicPlaylist::Key MusicPlaylist::KeyOf(AudioSource& sourceTemplate, ClipIndex clip) {
    return {Handle<AudioSource>(sourceTemplate).InstanceId(), clip.index};
}

int MusicPlaylist::NextAfter(int id) const {
    // Wraps round, and gives a lone music itself. The id must still be in the list.
    return _musics.IndexToIndexId((_musics.IndexIdToIndex(id) + 1) % _musics.Count());
}

SoundTransition MusicPlaylist::FadeOfCurrent(SoundTransitionState state) const {
    return {_musics.GetValue(_current.id), TransitionDuration(), state};
}

void MusicPlaylist::Add(AudioSource& sourceTemplate, ClipIndex clip, bool isMusic, float volume) {
    const Key key = KeyOf(sourceTemplate, clip);
    if (clip.IsInvalid() || _templateToMusicIndexId.contains(key)) return;

    const AudioClip* asset = clip.GetAsset();
    // Kept across scene loads, as the playlist is.
    AudioSource& instance = Generic::TemplatePoolExt::AllocateInstance(sourceTemplate, 1, /*keep=*/true);
    instance.GetSceneObject().SetActive(true);
    instance.spatialBlend = 0;
    instance.SetClip(asset);
    instance.Stop();

    const int id = _musics.AllocateIndexId();
    _musics.GetValue(id) = {sourceTemplate, instance, isMusic, volume};
    _templateToMusicIndexId[key] = id;
    // The first music has no predecessor to hand over to it, so it is made the target here.
    if (_musics.Count() == 1) _target.id = id;
}

void MusicPlaylist::Remove(AudioSource& sourceTemplate, ClipIndex clip) {
    const auto mapping = _templateToMusicIndexId.extract(KeyOf(sourceTemplate, clip));
    if (!mapping) return;
    const int id = mapping.mapped();
    // Asked for before the release, while the id still has its place in the list.
    const int successor = NextAfter(id);

    Retire(id);
    _musics.ReleaseIndexId(id);
    // With A, B and C waiting and nothing current, removing the target A makes B the target. Once
    // a music is current, the one after it is taken instead.
    if (!_target.IsTaken() && _musics.Count() > 0) _target.id = _current.IsTaken() ? NextAfter(_current.id) : successor;
}

void MusicPlaylist::RemoveAll() {
    // Retiring reads the musics, so the list is cleared only afterwards.
    for (int index = 0; index < _musics.Count(); ++index) Retire(_musics.IndexToIndexId(index));
    _musics.Clear();
    _templateToMusicIndexId.clear();
}

void MusicPlaylist::Retire(int id) {
    SoundTransition fade;
    if (id == _current.id) {
        fade = _current.transition.IsExist() ? _current.transition : FadeOfCurrent(Interrupting);
        _current = {};
    }
    if (id == _target.id) {
        if (_target.transition.IsExist()) fade = _target.transition;
        _target = {};
    }

    // Without a fade it has not begun to sound, so its source goes back at once.
    if (!fade.IsExist()) return _musics.GetValue(id).RestoreInstance();
    fade.SetNewState(Interrupting);
    _musicTransitions.push_back(fade);
}

void MusicPlaylist::Pause() {
    _paused = true;
    if (_current.IsTaken() && !_current.transition.IsExist()) _current.transition = FadeOfCurrent(Pausing);
    for (Turn* turn : {&_current, &_target}) {
        if (turn->transition.Is(Enabling)) turn->transition.SetNewState(Pausing);
    }
}

void MusicPlaylist::Resume() {
    _paused = false;
    if (_current.IsTaken() && !_current.transition.IsExist()) {
        _current.transition = FadeOfCurrent(Enabling);
        // It may have been paused while it was still the target.
        if (AudioSource* source = _musics.GetValue(_current.id).instance) source->UnPause();
    }
    for (Turn* turn : {&_current, &_target}) {
        if (turn->transition.Is(Pausing)) turn->transition.SetNewState(Enabling);
    }
}

void MusicPlaylist::RefreshVolume() const {
    if (!_current.IsTaken() || _current.transition.IsRunning()) return;
    _musics.GetValue(_current.id).UpdateInstanceVolume();
    _musics.GetValue(_current.id).UpdateInstanceMute();
}

void MusicPlaylist::Update() {
    if (!_paused && _target.IsTaken() && !_target.transition.IsExist()) TryStartTarget();
    UpdateTransitions();
    TryHandOver();
}

void MusicPlaylist::TryStartTarget() {
    const SoundInstanceData& target = _musics.GetValue(_target.id);
    const float fade = FadeDuration(*target.instance);

    if (_current.IsTaken()) {
        const AudioSource& current = *_musics.GetValue(_current.id).instance;
        const float remaining = RemainingTime(current);
        const bool isSame = _current.id == _target.id;
        if (!isSame && remaining <= FadeDuration(current)) _current.transition = FadeOfCurrent(Disabling);
        // With a 3 second transition and a 2 second target clip at pitch 1, the target waits until
        // 2 seconds of the current music are left. A lone music is its own target, and is started
        // again only when it has stopped.
        if (remaining > (isSame ? 0 : fade)) return;
    }

    target.instance->loop = true;
    target.instance->Play();
    _target.transition = {target, fade, Enabling};
}

void MusicPlaylist::UpdateTransitions() {
    const float deltaTime = Time::DeltaTime();
    _current.transition.Update(deltaTime);
    _target.transition.Update(deltaTime);
    for (SoundTransition& transition : _musicTransitions) transition.Update(deltaTime);
    // Ended fades are dropped from this list only: the turns keep theirs, since `TryHandOver`
    // still asks whether the target's has ended.
    std::erase_if(_musicTransitions, [](const SoundTransition& transition) { return !transition.IsRunning(); });
}

void MusicPlaylist::TryHandOver() {
    // Both fades must be over: if the target is in after 2 seconds and the current one needs 3 to
    // fade out, the turns change after 3.
    if (!_target.transition.IsTransitionEnded() || _current.transition.IsRunning()) return;
    // The new current turn starts without a transition, which lets `RefreshVolume` reach it and
    // `Pause` give it a fade.
    _current = {.id = _target.id};
    _target = {.id = NextAfter(_current.id)};
}

}  // namespace Infrastructure
