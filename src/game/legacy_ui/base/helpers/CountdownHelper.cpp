/*
 * Formats seconds for the label, and rewrites it only when the value differs from the last one.
 */
#include "game/legacy_ui/base/helpers/CountdownHelper.h"

#include "corvantis/extensions/FloatMathExt.h"
#include "runtime/core/Text.h"

namespace Generic {

namespace {

std::string FormatSeconds(float seconds) {
    if (seconds < 0) return "";
    if (seconds < 1) return Text::Format("{0:.00}", seconds);
    if (seconds < 10) return Text::Format("{0:0.0}", seconds);
    return std::to_string(Corvantis::FloatMathExt::CeilToInt_Positive(seconds));
}

}  // namespace

void CountdownHelper::SetTime(float seconds) {
    // Negative, infinite and NaN input all become -1, which shows as empty text. A stored NaN
    // would differ from itself at every call.
    if (seconds < 0 || !std::isfinite(seconds)) seconds = -1;
    if (std::exchange(_currentTime, seconds) != seconds) timeText->SetText(FormatSeconds(seconds));
}

}  // namespace Generic
