#pragma once

#include <limits>
#include <span>
#include <vector>

#include "engine/ui/text/RichText.h"

namespace Engine {

/// The measures of a typeface at font size 1.
class TextMetrics {
public:
    /// How far the pen moves past a character or an inline sprite.
    [[nodiscard]] virtual float Advance(const StyledCharacter& character) const = 0;
    [[nodiscard]] virtual float Kerning(const StyledCharacter& left, const StyledCharacter& right) const = 0;
    /// The room that a line needs above its baseline, and below it. Both are positive.
    [[nodiscard]] virtual float Ascent() const = 0;
    [[nodiscard]] virtual float Descent() const = 0;

protected:
    ~TextMetrics() = default;
};

struct TextFormat {
    static constexpr float UNBOUNDED = std::numeric_limits<float>::infinity();

    float fontSize = 1;
    /// Lines break after a space or a hyphen to stay within it, or inside a word that is wider by itself.
    float wrapWidth = UNBOUNDED;
    /// A multiple of the typeface's own distance between baselines.
    float lineSpacing = 1;
};

/// A text broken into lines, each starting at x = 0. Distances downwards are from the top of the first line.
struct TextBlock {
    struct Line {
        /// Its characters are those from `begin` up to `end`, with the spaces or the line feed that end it.
        int begin = 0;
        int end = 0;
        /// Without the spaces at its end.
        float width = 0;
        float top = 0;
        float baseline = 0;
        float bottom = 0;
    };

    /// The stretch of its line that a character takes.
    struct Extent {
        float left = 0;
        float right = 0;
    };

    float fontSize = 0;
    Vec2 size;
    /// Never empty: an empty text has one empty line.
    std::vector<Line> lines;
    /// One for each character.
    std::vector<Extent> extents;
    bool splitsWord = false;

    [[nodiscard]] bool FitsIn(Vec2 box) const;
};

namespace TextLayout {

[[nodiscard]] TextBlock Break(std::span<const StyledCharacter> text, const TextMetrics& metrics, TextFormat format);

/// The same at the largest size, from the format's down to `minFontSize`, at which it fits `box` with its words whole.
[[nodiscard]] TextBlock Fit(std::span<const StyledCharacter> text, const TextMetrics& metrics, TextFormat format,
                            Vec2 box, float minFontSize);

}  // namespace TextLayout
}  // namespace Engine
