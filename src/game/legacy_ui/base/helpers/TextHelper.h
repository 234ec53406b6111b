#pragma once

#include "engine/ui/graphics/Label.h"

namespace Generic {

/// Has a label's largest font size follow the label's height.
class TextHelper final : public Engine::UIBehaviour {
public:
    /// Unless set, the one on its object.
    Engine::Handle<Engine::Label> text;
    /// When off, it does nothing.
    bool maxFontSizeSettings = false;
    int maxLinesCount = 0;
    float lineHeightToMaxFontCoefficient = 1;

    void OnRectSizeChanged() override { Refresh(); }

private:
    void Start() override { Refresh(); }
    void Refresh();

    REFLECT(TextHelper, (Engine::UIBehaviour), text, maxFontSizeSettings, maxLinesCount, lineHeightToMaxFontCoefficient)
};

}  // namespace Generic
