/*
 * Derives the font size from the label's height shared among `maxLinesCount` lines: a height of
 * 120, 3 lines and a coefficient of 0.8 give 32.
 */
#include "game/legacy_ui/base/helpers/TextHelper.h"

namespace Generic {

void TextHelper::Refresh() {
    if (!IsActiveAndEnabled()) return;
    if (!text) text = GetComponent<Engine::Label>();
    if (!text || !maxFontSizeSettings || maxLinesCount <= 0) return;

    const float lineHeight = text->GetRectTransform().Size().y / static_cast<float>(maxLinesCount);
    text->SetFontSize(lineHeightToMaxFontCoefficient * lineHeight);
}

}  // namespace Generic
