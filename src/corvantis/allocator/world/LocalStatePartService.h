#pragma once

#include <memory>

#include "corvantis/allocator/world/Entity.h"
#include "corvantis/collections/SimpleList.h"

namespace Corvantis::NewWorld {

/// A part of a world that is an ordinary object, and so is neither copied nor written out with the allocator.
class IWoldLocalStatePart {
public:
    virtual ~IWoldLocalStatePart() = default;

    /// Between the elements' `Initialize` and `LateInitialize`.
    virtual void Initialize(Allocator& allocator) {}
    virtual void Dispose(Allocator& allocator) {}
};

/// A base for local parts that their owner sets up itself: the world never calls it.
class WorldLocalStatePart {
public:
    virtual ~WorldLocalStatePart() = default;

    void Initialize(Allocator& allocator) {}

protected:
    virtual void InternalInitialize(Allocator& allocator) {}
};

/// The local parts of the current allocator, in the order of adding.
class LocalStatePartService {
public:
    static void AddStatePart(std::shared_ptr<IWoldLocalStatePart> statePart);
    static void Initialize(Allocator& allocator);
    /// For the world's owner to call while the allocator is current, before it disposes the world.
    static void Dispose(Allocator& allocator);

private:
    SimpleList<std::shared_ptr<IWoldLocalStatePart>> _localStateParts;
};

}  // namespace Corvantis::NewWorld
