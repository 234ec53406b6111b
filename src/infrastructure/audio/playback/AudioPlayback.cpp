/*
 * Passes calls on to a player borrowed from the pool, for as long as the handle has one. Disposal
 * takes the player away at once, announces the start, lets the sound fade unless forced, then
 * announces the end and gives the player back. Calls in between find no player and do nothing.
 */
#include "infrastructure/audio/playback/AudioPlayback.h"

#include "infrastructure/audio/playback/AudioEventPlayer.h"
#include "infrastructure/audio/playback/AudioEventPlayerPool.h"
#include "runtime/core/Log.h"

namespace Infrastructure {

AudioPlayback::AudioPlayback(std::shared_ptr<AudioEventPlayerPool> pool)
    : _pool(std::move(pool)), _player(_pool->Get()) {}

std::shared_ptr<AudioPlayback> AudioPlayback::Create(std::shared_ptr<AudioEventPlayerPool> pool) {
    const std::shared_ptr<AudioPlayback> playback(new AudioPlayback(std::move(pool)));
    // The handler owns the handle, and the handle its player. The pool's `Clear` on release drops
    // the handler and so ends this circle.
    playback->_player->Finished.Add([playback] { playback->Dispose(/*force=*/true); });
    return playback;
}

bool AudioPlayback::IsPlaying() const {
    return _player && _player->IsPlaying();
}

void AudioPlayback::Setup(AudioEventArgs args, bool autoPlay) {
    if (_player) _player->Setup(std::move(args));
    if (autoPlay) Play();
}

void AudioPlayback::Play() {
    if (_player) _player->Play();
}

void AudioPlayback::Pause() {
    if (_player) _player->Pause();
}

void AudioPlayback::Stop() {
    if (_player) _player->Stop();
}

AudioPlayback& AudioPlayback::SetPosition(Vec3 position) {
    if (_player) _player->SetPosition(position);
    return *this;
}

AudioPlayback& AudioPlayback::SetTarget(Engine::Transform* target) {
    if (_player) _player->SetTarget(target);
    return *this;
}

void AudioPlayback::Dispose(bool force) {
    if (IsDisposed()) return;
    // The player goes first, so that a handler which disposes it again finds nothing to do.
    const auto player = std::exchange(_player, nullptr);
    const Action complete = [self = shared_from_this(), player] {
        // A handler that throws must not keep the player from going back to the pool.
        Log::Catching([&] { self->Disposed.Invoke(*self); });
        self->_pool->Release(player);
    };

    Log::Catching([&] { DisposeStarted.Invoke(*this); });
    // The player was there on entry, but a `DisposeStarted` handler may have destroyed it since.
    if (force || !player) {
        complete();
    } else {
        player->FadeAway(complete);
    }
}

}  // namespace Infrastructure
