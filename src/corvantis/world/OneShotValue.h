#pragma once

#include <cstdint>
#include <utility>

#include "corvantis/world/World.h"

namespace Corvantis {

/// A value that counts only during the world tick in which it was written, and reads as the default afterwards.
/// Writing and reading throw when there is no world.
template <class T>
class OneShotValue {
public:
    OneShotValue() = default;
    OneShotValue(T value) : _version(CurrentTick()), _value(std::move(value)) {}

    [[nodiscard]] bool IsValid() const { return _version == CurrentTick(); }

    bool TryGetValue(T& value) const {
        value = *this;
        return IsValid();
    }

    operator T() const { return IsValid() ? _value : T(); }

    bool operator==(const OneShotValue&) const = default;

private:
    [[nodiscard]] static uint32_t CurrentTick() { return Require(World::Instance(), "world").Tick(); }

    uint32_t _version = 0;
    T _value{};
};

}  // namespace Corvantis
