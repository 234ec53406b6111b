/*
 * Turns a pair of counts into coloured rich text. `SetProgress` stores the counts, `Progress`
 * makes a ratio of them, and that ratio picks the affixes and colours in `Compose`. `Redraw` then
 * either replaces the label's text or puts the result into links inside it.
 */
#include "game/legacy_ui/base/highlights/ProgressTextHelper.h"

#include <fmt/format.h>

#include "generic/text/RichTextExt.h"

namespace Generic {

using RichTextExt::ColorText;

Color ColorFilling::GetColor(bool isFilled, bool isEmpty, float progress) const {
    // Full is tested before empty, so it wins if a caller passes both.
    if (isFilled) return fillColor;
    return isEmpty ? emptyColor : gradient.Evaluate(progress);
}

std::string PrefixPostfix::WrapText(std::string_view text, float progress) const {
    const auto between = [text](const std::string& before, const std::string& after) {
        return fmt::format("{}{}{}", before, text, after);
    };
    // The bounds are those of `ColorFilling::GetColor`, so affixes and colours switch together: 0
    // of 5 is empty, 2 of 5 is under way and 5 of 5 is full.
    if (progress <= 0) return between(emptyPrefix, emptyPostfix);
    return progress >= 1 ? between(fillPrefix, fillPostfix) : between(prefix, postfix);
}

std::string PrefixPostfix::WrapText(int value, float progress) const {
    return WrapText(std::to_string(value), progress);
}

void ProgressTextHelper::SetProgress(int currentCount, int requiredCount, bool force) {
    if (clamp) {
        // The required count is fixed first, since it limits the current one: 7 of 5 becomes 5 of
        // 5, and 2 of -1 becomes 0 of 0. The check below sees the clamped counts, so going from 7
        // to 8 of 5 redraws nothing.
        requiredCount = std::max(requiredCount, 0);
        currentCount = std::min(currentCount, requiredCount);
    }
    if (!force && _currentCount == currentCount && _requiredCount == requiredCount) return;
    _currentCount = currentCount;
    _requiredCount = requiredCount;
    Redraw();
}

float ProgressTextHelper::Progress() const {
    // Avoids a division by zero. The current count plays no part here.
    if (_requiredCount == 0) return emptyIfRequiredZero ? 0 : 1;
    return static_cast<float>(_currentCount) / static_cast<float>(_requiredCount);
}

std::string ProgressTextHelper::Compose(float progress) const {
    const Color currentColor = currentValueColor.GetColor(progress);
    const Color requirementColor = useRequirementColor ? requirementValueColor.GetColor(progress) : currentColor;
    if (hideCurrentValue) return ColorText(maxValuePrefixPostfix.WrapText(_requiredCount, progress), requirementColor);

    const std::string current = currentValuePrefixPostfix.WrapText(_currentCount, progress);
    // A current count that stands alone takes the requirement colour, which is its own colour
    // unless `useRequirementColor` is on.
    if (hideMaxValue) return ColorText(current, requirementColor);

    // The slash is wrapped along with the number, so a prefix of "(" gives "(/5" and not "/(5".
    const std::string required = maxValuePrefixPostfix.WrapText(fmt::format("/{}", _requiredCount), progress);
    return ColorText(current, currentColor) + ColorText(required, requirementColor);
}

void ProgressTextHelper::Redraw() const {
    const float progress = Progress();
    const std::string composed = Compose(progress);
    if (!pasteIntoText) return progressText->SetText(composed);

    if (overrideOtherTextColor) progressText->SetColor(otherTextColor.GetColor(progress));
    // The text is read back from the label at each redraw. A text that is set on the label later
    // is filled in only by the next redraw, which takes `force` if the counts are unchanged.
    progressText->SetText(RichTextExt::InsertByLink(progressText->GetText(), linkId, composed));
}

}  // namespace Generic
