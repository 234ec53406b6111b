#pragma once

#include "infrastructure/input/PointerInfo.h"
#include "runtime/core/Event.h"

namespace Infrastructure {

/// What the primary pointer does anywhere on the screen, also where the interface takes the press for itself.
class IInputReader {
public:
    /// In every frame of a press, whether or not it moves.
    Event<const TapInfo&> Tapped;
    /// For every movement during a press.
    Event<const SwipeInfo&> Swiped;
    /// On the second of two presses within half a second.
    Event<> DoubleTapped;

    virtual ~IInputReader() = default;

    [[nodiscard]] virtual bool Holding() const = 0;
};

}  // namespace Infrastructure
