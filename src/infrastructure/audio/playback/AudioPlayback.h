#pragma once

#include <memory>

#include "engine/scene/Handle.h"
#include "runtime/core/Event.h"
#include "runtime/core/Math.h"

namespace Engine {
class Transform;
}

namespace Infrastructure {

class AudioEventPlayer;
class AudioEventPlayerPool;
struct AudioEventArgs;

/// The handle of one playing event. **Dropping it does not stop the sound**, so keep that of an endless one.
/// It disposes itself after the last pass, and from then on every call does nothing.
class AudioPlayback final : public std::enable_shared_from_this<AudioPlayback> {
public:
    /// It is disposed already, but the sound may still be fading out.
    Event<AudioPlayback&> DisposeStarted;
    /// The sound has ended.
    Event<AudioPlayback&> Disposed;

    /// Takes a player, which keeps the handle alive until it goes back to the pool.
    [[nodiscard]] static std::shared_ptr<AudioPlayback> Create(std::shared_ptr<AudioEventPlayerPool> pool);

    [[nodiscard]] bool IsDisposed() const { return !_player; }
    /// Also while its clips are loading.
    [[nodiscard]] bool IsPlaying() const;

    void Setup(AudioEventArgs args, bool autoPlay);
    void Play();
    void Pause();
    /// Ends the pass only: an endless event starts again. To end the event, dispose it.
    void Stop();

    AudioPlayback& SetPosition(Vec3 position);
    AudioPlayback& SetTarget(Engine::Transform* target);

    /// Ends the event: after its fade-out, or with `force` at once.
    void Dispose(bool force = false);

private:
    explicit AudioPlayback(std::shared_ptr<AudioEventPlayerPool> pool);

    std::shared_ptr<AudioEventPlayerPool> _pool;
    Engine::Handle<AudioEventPlayer> _player;
};

}  // namespace Infrastructure
