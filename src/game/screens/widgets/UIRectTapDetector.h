#pragma once

#include "infrastructure/ui/assigners/UIBaseRectTapDetector.h"

namespace GameUI {

/// A tap detector on the registered `IInputReader`. Without one it logs an error and never fires.
class UIRectTapDetector final : public Infrastructure::UIBaseRectTapDetector {
public:
    explicit UIRectTapDetector(const Rects& rects, Action outOfBoundsCallback = {}, Action inBoundsCallback = {},
                               Engine::TouchPhase phase = Engine::TouchPhase::Began);
};

}  // namespace GameUI
