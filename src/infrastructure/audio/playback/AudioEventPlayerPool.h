#pragma once

#include <memory>
#include <string>
#include <vector>

#include "corvantis/pooling/ObjectPool.h"
#include "engine/scene/Handle.h"
#include "generic/scene/SceneHolder.h"

namespace Infrastructure {

class AudioEventPlayer;
class IAudioEngineEvents;

/// Makes players, each on an object of its own in the scene "Audio".
class AudioEventPlayerFactory {
public:
    explicit AudioEventPlayerFactory(std::shared_ptr<IAudioEngineEvents> engine) : _engine(std::move(engine)) {}

    [[nodiscard]] AudioEventPlayer& Create(std::string name);

    /// Destroys all that it has made, inside the call: sounds stop, and their handles turn disposed without an event.
    void Dispose();

private:
    std::shared_ptr<IAudioEngineEvents> _engine;
    Generic::SceneHolder _root{"Audio"};
    std::vector<Engine::Handle<AudioEventPlayer>> _players;
};

/// Idle players, inactive and cleared.
class AudioEventPlayerPool final : public Corvantis::ObjectPool<Engine::Handle<AudioEventPlayer>> {
public:
    explicit AudioEventPlayerPool(std::shared_ptr<AudioEventPlayerFactory> factory);

private:
    class Policy;
};

}  // namespace Infrastructure
