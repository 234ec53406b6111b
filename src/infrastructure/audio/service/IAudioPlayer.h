#pragma once

namespace Infrastructure {

/// Turns what happens in the game into sounds, so that the game need not know of them. One of each registered kind is
/// made at start-up, once the interface is there, and belongs to the audio service.
class IAudioPlayer {
public:
    virtual ~IAudioPlayer() = default;

    virtual void Initialize() = 0;
    virtual void Dispose() {}
};

}  // namespace Infrastructure
