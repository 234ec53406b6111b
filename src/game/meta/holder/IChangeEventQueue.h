#pragma once

namespace Ostrevan {
class IGameModelChangeEvent;
}

namespace GameMeta {

/// Makes accepted events last. The model holder finds it in the service locator.
class IChangeEventQueue {
public:
    virtual ~IChangeEventQueue() = default;

    /// Queues a copy of an event that the holder's model has already taken.
    virtual void AddEvent(const Ostrevan::IGameModelChangeEvent& changeEvent) = 0;
};

}  // namespace GameMeta
