#pragma once

#include "engine/ui/controls/ScrollRect.h"

namespace Generic {

/// Slides a layer along with a scroll view, by moving its pivot from 0 to 1 as the view goes from end to end.
class ParallaxScrollHelper final : public Engine::Component {
public:
    Engine::Handle<Engine::RectTransform> parallax;
    Engine::Handle<Engine::ScrollRect> scrollRect;

private:
    void LateUpdate() override;

    REFLECT(ParallaxScrollHelper, (Engine::Component), parallax, scrollRect)
};

}  // namespace Generic
