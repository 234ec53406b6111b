/*
 * Plays authored sounds through the `SoundEngine`, from `SoundPlayer` down to each `SoundData` and
 * one-shot. The player remembers the transform of its last `Play`, and each sound keeps its own
 * position, id and pending delay.
 */
#include "infrastructure/audio/legacy/SoundPlayer.h"

#include <span>

#include "runtime/core/Convert.h"
#include "runtime/core/Random.h"

namespace Infrastructure {
namespace {

template <class T>
std::span<T> OneOrAll(std::span<T> items, bool oneAtRandom) {
    // The result is a view, so playing changes the caller's own items. An empty list returns
    // early, as there is no single item to cut out of it.
    if (!oneAtRandom || items.empty()) return items;
    return items.subspan(Random::Shared().Range(0, CountOf(items)), 1);
}

}  // namespace

void OneShotSoundPlayer::Play(std::optional<Vec3> position) const {
    for (const ClipReference& sound : OneOrAll(std::span(sounds), randomSound))
        SoundEngine::PlayOneShot({sound, isMusicVolume, volume, position});
}

void SoundData::Play(std::optional<Vec3> position) {
    _position = position;
    if (delay <= 0) return PlayNow();

    // A managed sound is requested ahead of the delay, for `PlayNow` to start by id. As the engine
    // answers `NO_SOUND`, `PlayNow` ends up in its last branch.
    if (!playOneShot && !HasSound()) _soundId = SoundEngine::CreateManageable(MakeRequest(), looped);
    _timeEvent = Generic::TimeEvent::CreateDelayEvent({this, &SoundData::PlayNow}, delay);
    _timeEvent.Schedule();
}

void SoundData::PlayNow() {
    _timeEvent = {};
    if (playOneShot) {
        SoundEngine::PlayOneShot(MakeRequest());
    } else if (HasSound()) {
        SoundEngine::ManualPlayManageable(_soundId);
    } else {
        _soundId = SoundEngine::PlayManageable(MakeRequest(), looped);
    }
}

void SoundData::Interrupt(bool immediately) {
    if (!HasSound()) return;
    SoundEngine::Interrupt(std::exchange(_soundId, SoundEngine::NO_SOUND), immediately);
    std::exchange(_timeEvent, {}).Cancel();
}

void SoundData::UpdatePosition(Vec3 position) {
    // Kept even without a sound, so that a delayed play starts from the latest position.
    _position = position;
    if (HasSound()) SoundEngine::UpdatePosition(_soundId, position);
}

std::optional<Vec3> SoundPlayer::Position() const {
    return _transform ? std::optional(_transform->Position()) : std::nullopt;
}

void SoundPlayer::Play(Engine::Transform* transform) {
    _transform = transform;
    for (SoundData& sound : OneOrAll(std::span(onPlay), randomOnPlaySound)) sound.Play(Position());
}

void SoundPlayer::Stop(bool immediately) {
    Interrupt(immediately);
    for (const OneShotSoundPlayer& player : onStop) player.Play(Position());
}

void SoundPlayer::Interrupt(bool immediately) {
    // Goes over all of them, because a random pick is not remembered.
    for (SoundData& sound : onPlay) sound.Interrupt(immediately);
}

void SoundPlayer::UpdatePosition() {
    if (!_transform) return;
    for (SoundData& sound : onPlay) sound.UpdatePosition(_transform->Position());
}

}  // namespace Infrastructure
