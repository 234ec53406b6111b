#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"

namespace GameLogic {

/// An event without arguments whose listeners are named in content:
/// `{"calls": [{"target": "#Door:Gate", "method": "Open"}]}`. A component offers a method in its `Describe`.
struct WiredEvent {
    struct Call {
        Engine::Handle<Engine::Component> target;
        std::string method;

        REFLECT(Call, (), target, method)
    };

    std::vector<Call> calls;

    /// Passes over the targets that are gone, and throws for a method that its target does not offer.
    void Invoke() const;

    REFLECT(WiredEvent, (), calls)
};

}  // namespace GameLogic
