#pragma once

#include <cstdint>

namespace Corvantis::NewWorld {

/// A value that can be switched off without being lost. All zero, it is off.
template <class TValue>
class OptionalValue {
    uint8_t _isEnabled = 0;

public:
    OptionalValue() = default;
    OptionalValue(TValue initial) : _isEnabled(1), value(initial) {}

    TValue value{};

    [[nodiscard]] bool IsEnabled() const { return _isEnabled == 1; }
    void SetEnabled(bool isEnabled) { _isEnabled = isEnabled; }

    /// The default while it is off.
    operator TValue() const { return IsEnabled() ? value : TValue(); }
    bool TryGetValue(TValue& result) const {
        result = *this;
        return IsEnabled();
    }
};

}  // namespace Corvantis::NewWorld
