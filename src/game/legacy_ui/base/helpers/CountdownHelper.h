#pragma once

#include "engine/ui/graphics/Label.h"

namespace Generic {

/// Shows seconds, more finely as they run out: "12", "9.5", ".25", and nothing below zero.
class CountdownHelper : public Engine::Component {
public:
    Engine::Handle<Engine::Label> timeText;

    /// It starts at 0, so a first 0 leaves the authored text.
    void SetTime(float seconds);

private:
    float _currentTime = 0;

    REFLECT(CountdownHelper, (Engine::Component), timeText)
};

}  // namespace Generic
