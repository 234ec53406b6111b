#pragma once

#include "corvantis/allocator/world/World.h"

namespace Corvantis::NewWorld {

/// A value that is there only until the world's next tick. Making and reading it need the world's allocator to be
/// current.
template <class TValue>
class OneShotValue {
public:
    OneShotValue() = default;
    OneShotValue(TValue value) : _version(CurrentTick()), _value(value) {}

    [[nodiscard]] bool IsValid() const { return _version == CurrentTick(); }

    /// The default once its tick is over.
    operator TValue() const { return IsValid() ? _value : TValue(); }
    bool TryGetValue(TValue& value) const {
        value = *this;
        return IsValid();
    }

private:
    static uint32_t CurrentTick() { return World::Of(MemoryAllocator::AllocatorManager::CurrentAllocator()).Tick(); }

    uint32_t _version = 0;
    TValue _value{};
};

}  // namespace Corvantis::NewWorld
