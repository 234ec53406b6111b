#pragma once

#include "infrastructure/input/BaseInputReader.h"

namespace Infrastructure {

/// Follows the left mouse button. A press that begins and ends within one frame raises both taps.
class DesktopInputReader final : public BaseInputReader {
public:
    [[nodiscard]] bool Holding() const override { return _holding; }

private:
    void ReadInput() override;
    void ReadHeldButton(Vec2 position);
    void RaiseTap(Engine::TouchPhase phase, Vec2 position) const;

    Vec2 _lastMousePosition{0};
    bool _holding = false;
};

}  // namespace Infrastructure
