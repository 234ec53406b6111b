#pragma once

#include "engine/scene/Gradient.h"
#include "engine/ui/graphics/Image.h"
#include "game/legacy_ui/base/highlights/HighlightHelper.h"

namespace Generic {

/// Fills and colours a bar. It may be set while it is inactive, and keeps that value when it wakes.
class ProgressBarHelper final : public Engine::Component {
public:
    Engine::Handle<Engine::Image> fillingBar;
    /// The bar's colour at each progress.
    Engine::Gradient gradient;
    /// Optional: an image behind the bar that is filled a little further.
    Engine::Handle<Engine::Image> barIndent;
    float indentOffset = 0.04f;
    /// Optional: lit at exactly 1, and at exactly 0.
    Engine::Handle<HighlightHelper> fullBarHighlight;
    Engine::Handle<HighlightHelper> emptyBarHighlight;

    /// Not clamped: beyond 1 the bar is full, but its highlight is not lit.
    void SetProgress(float progress);
    void SetProgress(float current, float maximum) { SetProgress(current >= maximum ? 1 : current / maximum); }

private:
    void Awake() override { Redraw(); }
    void Redraw() const;

    float _currentProgress = 0;

    REFLECT(ProgressBarHelper, (Engine::Component), fillingBar, gradient, barIndent, indentOffset, fullBarHighlight,
            emptyBarHighlight)
};

}  // namespace Generic
