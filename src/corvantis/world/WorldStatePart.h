#pragma once

#include <memory>
#include <utility>

#include "corvantis/world/World.h"

namespace Corvantis {

/// Holds a part of a world's data, and the operations on it.
class WorldStatePart : public WorldElement {
public:
    /// Adds nested parts. This one is already registered, so they can find it.
    virtual void AddStateParts() {}

protected:
    WorldStatePart() = default;

    template <class TStatePart>
    TStatePart& AddStatePart(std::unique_ptr<TStatePart> statePart = std::make_unique<TStatePart>()) {
        return GetWorld().AddStatePart(std::move(statePart));
    }
};

}  // namespace Corvantis
