/*
 * Stores the progress and redraws the fill, colour, end highlights and indent from it together,
 * unless the value equals the last one.
 */
#include "game/legacy_ui/base/highlights/ProgressBarHelper.h"

namespace Generic {

void ProgressBarHelper::SetProgress(float progress) {
    if (_currentProgress == progress) return;
    _currentProgress = progress;
    Redraw();
}

void ProgressBarHelper::Redraw() const {
    fillingBar->SetFillAmount(_currentProgress);
    fillingBar->SetColor(gradient.Evaluate(_currentProgress));
    // An exact comparison works for counts, as the `SetProgress` that takes a maximum passes
    // exactly 1 once that is reached.
    if (fullBarHighlight) fullBarHighlight->Highlight(_currentProgress == 1);
    if (emptyBarHighlight) emptyBarHighlight->Highlight(_currentProgress == 0);
    if (barIndent) barIndent->SetFillAmount(_currentProgress + indentOffset);
}

}  // namespace Generic
