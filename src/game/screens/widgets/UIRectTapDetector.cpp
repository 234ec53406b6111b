/*
 * Builds a tap detector by passing the located input reader, the rectangles, both callbacks and
 * the touch phase to the base class.
 */
#include "game/screens/widgets/UIRectTapDetector.h"

#include "corvantis/services/ServiceLocator.h"
#include "runtime/core/Log.h"

namespace GameUI {

using InputReader = Corvantis::ServiceLocator<Infrastructure::IInputReader>;

UIRectTapDetector::UIRectTapDetector(const Rects& rects, Action outOfBoundsCallback, Action inBoundsCallback,
                                     Engine::TouchPhase phase)
    : UIBaseRectTapDetector(InputReader::Instance(), rects, std::move(outOfBoundsCallback), std::move(inBoundsCallback),
                            phase) {
    // The base has already been built with whatever `Instance()` returned, so this only reports
    // the absence and construction goes on.
    if (!InputReader::HasInstance()) Log::Error("Not found input reader!");
}

}  // namespace GameUI
