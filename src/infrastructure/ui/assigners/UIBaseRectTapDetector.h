#pragma once

#include <vector>

#include "engine/scene/Handle.h"
#include "infrastructure/input/IInputReader.h"

namespace Engine {
class RectTransform;
}

namespace Infrastructure {

/// Tells whether a tap, anywhere on the screen, landed inside any of some rects: for a menu that closes when the player
/// touches something else. A rect that is inactive or destroyed is never hit. A callback may destroy the detector.
class UIBaseRectTapDetector {
public:
    using Rects = std::vector<Engine::Handle<Engine::RectTransform>>;

    /// Only taps of that phase count. Without a reader it hears nothing until it gets one.
    UIBaseRectTapDetector(IInputReader* inputReader, const Rects& rects, Action outOfBoundsCallback = {},
                          Action inBoundsCallback = {}, Engine::TouchPhase phase = Engine::TouchPhase::Began);
    UIBaseRectTapDetector(const UIBaseRectTapDetector&) = delete;
    UIBaseRectTapDetector& operator=(const UIBaseRectTapDetector&) = delete;

    void Add(const Rects& rects);
    void Remove(const Rects& rects);
    void SetActive(bool active) { _active = active; }
    void Dispose();

protected:
    void SetInputReader(IInputReader& inputReader);

private:
    void OnTapped(const TapInfo& tap);

    Rects _rects;
    Engine::TouchPhase _detectPhase;
    Action _insideCallback;
    Action _outsideCallback;
    bool _active = true;
    Subscription _taps;
};

}  // namespace Infrastructure
