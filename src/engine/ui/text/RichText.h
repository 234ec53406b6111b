#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/core/Math.h"

namespace Engine {

/// What the tags around a character ask for.
struct TextStyle {
    /// Replaces the label's colour; the label's alpha still applies.
    std::optional<Color> color;
    /// A multiple of the label's font size.
    float scale = 1;
    bool bold = false;
    bool underline = false;
};

struct StyledCharacter {
    char32_t code = 0;
    /// The index of the inline sprite that stands here instead of a glyph.
    std::optional<int> sprite;
    TextStyle style;
};

/// Texts with markup: `<color=#RRGGBB[AA]>`, `<size=18>`, `<size=80%>`, `<b>`, `<u>` and `<link=id>`, each with
/// its closing tag, and `<sprite=0>` and `<br>`. Nothing here fails: an unclosed tag holds to the end, a stray closing
/// tag is dropped, anything else in angle brackets is ordinary text, and an invalid byte is the replacement character.
namespace RichText {

/// Absolute sizes become multiples of `fontSize`, so that they shrink along with a label that has to fit.
[[nodiscard]] std::vector<StyledCharacter> Parse(std::string_view text, float fontSize);
/// Every character as it stands, tags included.
[[nodiscard]] std::vector<StyledCharacter> Literal(std::string_view text);
/// What a reader sees: the text without its tags and sprites.
[[nodiscard]] std::string Strip(std::string_view text);

}  // namespace RichText
}  // namespace Engine
