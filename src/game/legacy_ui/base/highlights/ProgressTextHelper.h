#pragma once

#include <string>
#include <string_view>

#include "engine/scene/Gradient.h"
#include "engine/ui/graphics/Label.h"

namespace Generic {

/// A colour that depends on how full something is.
struct ColorFilling {
    Engine::Gradient gradient;
    Color emptyColor = Color::White();
    Color fillColor = Color::White();

    [[nodiscard]] Color GetColor(bool isFilled, bool isEmpty, float progress) const;
    [[nodiscard]] Color GetColor(float progress) const { return GetColor(progress >= 1, progress <= 0, progress); }

    REFLECT(ColorFilling, (), gradient, emptyColor, fillColor)
};

/// What stands before and after a value while a progress is empty, under way and full.
struct PrefixPostfix {
    std::string emptyPrefix;
    std::string prefix;
    std::string fillPrefix;
    std::string emptyPostfix;
    std::string postfix;
    std::string fillPostfix;

    [[nodiscard]] std::string WrapText(std::string_view text, float progress) const;
    [[nodiscard]] std::string WrapText(int value, float progress) const;

    REFLECT(PrefixPostfix, (), emptyPrefix, prefix, fillPrefix, emptyPostfix, postfix, fillPostfix)
};

/// Writes "3/5" as coloured rich text. It may be set while it is inactive, and keeps those counts when it wakes.
class ProgressTextHelper : public Engine::Component {
public:
    Engine::Handle<Engine::Label> progressText;
    /// Whether a required count of 0 is empty rather than full.
    bool emptyIfRequiredZero = false;

    bool hideCurrentValue = false;
    PrefixPostfix currentValuePrefixPostfix;
    bool hideMaxValue = false;
    PrefixPostfix maxValuePrefixPostfix;

    ColorFilling currentValueColor;
    /// Gives the required count, or a count that stands alone, a colour of its own.
    bool useRequirementColor = false;
    ColorFilling requirementValueColor;

    /// Writes into the links `linkId` of the present text, and leaves the rest of it.
    bool pasteIntoText = false;
    std::string linkId;
    bool overrideOtherTextColor = false;
    ColorFilling otherTextColor;

    /// Keeps the required count from going below 0, and the current one from passing it.
    bool clamp = false;

    /// Unchanged counts are written again only with `force`.
    void SetProgress(int currentCount, int requiredCount, bool force = false);

private:
    void Awake() override { Redraw(); }

    [[nodiscard]] float Progress() const;
    [[nodiscard]] std::string Compose(float progress) const;
    void Redraw() const;

    int _currentCount = 0;
    int _requiredCount = 0;

    REFLECT(ProgressTextHelper, (Engine::Component), progressText, emptyIfRequiredZero, hideCurrentValue,
            currentValuePrefixPostfix, hideMaxValue, maxValuePrefixPostfix, currentValueColor, useRequirementColor,
            requirementValueColor, pasteIntoText, linkId, overrideOtherTextColor, otherTextColor, clamp)
};

}  // namespace Generic
