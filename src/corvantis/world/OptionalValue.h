#pragma once

#include <utility>

namespace Corvantis {

/// A value with a switch. Unlike `std::optional`, it keeps the value, and what that has allocated, while it is off.
template <class T>
class OptionalValue {
public:
    OptionalValue() = default;
    OptionalValue(T value) : value(std::move(value)), _isEnabled(true) {}

    /// Writing it does not turn the switch on.
    T value{};

    [[nodiscard]] bool IsEnabled() const { return _isEnabled; }
    void SetEnabled(bool isEnabled = true) { _isEnabled = isEnabled; }

    bool TryGetValue(T& result) const {
        result = _isEnabled ? value : T();
        return _isEnabled;
    }

    /// The default of `T` while it is off.
    operator T() const { return _isEnabled ? value : T(); }

    bool operator==(const OptionalValue&) const = default;

private:
    bool _isEnabled = false;
};

}  // namespace Corvantis
