#pragma once

#include <string>
#include <utility>

#include "runtime/core/Convert.h"
#include "runtime/core/Delegate.h"

namespace Generic {

/// Hands out a run of numbers. Without a step function each is one more than the last.
class Incrementer {
public:
    explicit Incrementer(int initialValue = 0) : Incrementer(nullptr, initialValue) {}
    explicit Incrementer(Delegate<int(int)> incrementFunc, int initialValue = 0)
        : _initialValue(initialValue), _value(initialValue), _incrementFunc(std::move(incrementFunc)) {}

    /// The number that `Get` hands out next.
    [[nodiscard]] int Current() const { return _value; }

    int Get() { return std::exchange(_value, _incrementFunc ? _incrementFunc(_value) : WrappingAdd(_value, 1)); }
    void Set(int value) { _value = value; }
    void Reset() { _value = _initialValue; }

    /// Advances it, like `Get`.
    std::string ToString() { return std::to_string(Get()); }

private:
    int _initialValue;
    int _value;
    Delegate<int(int)> _incrementFunc;
};

}  // namespace Generic
