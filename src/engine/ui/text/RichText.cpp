/*
 * Turns marked-up text into a flat list of characters that each carry their finished style, so
 * that later stages need no knowledge of tags. A single pass either consumes a known tag, which
 * changes the current style or adds a character, or decodes one code point and stamps it with that
 * style. Literal skips the tags' meaning, and Strip runs the same parser and keeps just the
 * readable characters.
 */
#include "engine/ui/text/RichText.h"

#include "runtime/core/Text.h"

namespace Engine::RichText {
namespace {

// Caps both percentages and absolute sizes, so `<size=5000%>` gives 16 and not 50.
constexpr float LARGEST_SCALE = 16;

std::string_view Unquote(std::string_view value) {
    const bool quoted = value.size() >= 2 && value.starts_with('"') && value.ends_with('"');
    return quoted ? value.substr(1, value.size() - 2) : value;
}

// Bold and underline are depths, while colours and scales are stacks, so closing an inner tag
// brings back the outer value. Tags of different kinds may therefore overlap without being
// properly nested.
class Parser {
public:
    explicit Parser(float fontSize) : _fontSize(fontSize) {}

    std::vector<StyledCharacter> Parse(std::string_view text) && {
        for (size_t position = 0; position < text.size();) {
            if (!TryReadTag(text, position)) Add(Text::NextCodePoint(text, position));
        }
        return std::move(_characters);
    }

private:
    // Moves `position` past the tag only when it is known. Otherwise the caller adds the '<' as
    // text and goes on right after it, so in "<<b>" the first '<' is shown and the second opens a
    // tag.
    bool TryReadTag(std::string_view text, size_t& position) {
        if (text[position] != '<') return false;
        const size_t end = text.find_first_of("<>", position + 1);
        if (end == std::string_view::npos || text[end] != '>') return false;

        const std::string_view tag = text.substr(position + 1, end - position - 1);
        const size_t equals = tag.find('=');
        const bool known = equals == std::string_view::npos
                               ? Apply(tag)
                               : Apply(tag.substr(0, equals), Unquote(tag.substr(equals + 1)));
        if (known) position = end + 1;
        return known;
    }

    bool Apply(std::string_view tag) {
        const bool opens = !tag.starts_with('/');
        const std::string_view name = tag.substr(opens ? 0 : 1);
        // The floor of 0 keeps a stray `</b>` from cancelling a later `<b>`.
        if (int* depth = DepthOf(name)) {
            *depth = std::max(*depth + (opens ? 1 : -1), 0);
        } else if (tag == "/color") {
            if (!_colors.empty()) _colors.pop_back();
        } else if (tag == "/size") {
            if (!_scales.empty()) _scales.pop_back();
        } else if (tag == "br") {
            Add(U'\n');
        } else {
            return tag == "/link";
        }
        return true;
    }

    bool Apply(std::string_view name, std::string_view value) {
        if (name == "color") {
            const auto color = Color::TryParse(value);
            if (color) _colors.push_back(*color);
            return color.has_value();
        }
        if (name == "size") {
            const auto scale = ParseScale(value);
            if (scale) _scales.push_back(*scale);
            return scale.has_value();
        }
        if (name == "sprite") {
            const auto index = Text::TryParse<int>(value);
            if (index) Add(U'\uFFFC').sprite = index;
            return index.has_value();
        }
        return name == "link";
    }

    int* DepthOf(std::string_view name) {
        if (name == "b") return &_bold;
        return name == "u" ? &_underline : nullptr;
    }

    // At font size 36, "18" gives 0.5 and "80%" gives 0.8. The negated comparison turns away NaN
    // as well as zero and negative numbers, and the tag then stays as text.
    std::optional<float> ParseScale(std::string_view value) const {
        const bool isPercent = value.ends_with('%');
        const auto number = Text::TryParse<float>(value.substr(0, value.size() - (isPercent ? 1 : 0)));
        if (!number || !(*number > 0)) return std::nullopt;
        return std::min(*number / (isPercent ? 100 : _fontSize), LARGEST_SCALE);
    }

    // The reference holds until the next call, which may reallocate the list.
    StyledCharacter& Add(char32_t code) {
        TextStyle style{.bold = _bold > 0, .underline = _underline > 0};
        if (!_colors.empty()) style.color = _colors.back();
        if (!_scales.empty()) style.scale = _scales.back();
        return _characters.emplace_back(StyledCharacter{.code = code, .style = style});
    }

    float _fontSize;
    std::vector<StyledCharacter> _characters;
    std::vector<Color> _colors;
    std::vector<float> _scales;
    int _bold = 0;
    int _underline = 0;
};

}  // namespace

std::vector<StyledCharacter> Parse(std::string_view text, float fontSize) {
    return Parser(fontSize).Parse(text);
}

std::vector<StyledCharacter> Literal(std::string_view text) {
    std::vector<StyledCharacter> characters;
    for (size_t position = 0; position < text.size();) {
        characters.push_back({.code = Text::NextCodePoint(text, position)});
    }
    return characters;
}

std::string Strip(std::string_view text) {
    std::string plain;
    // Scales are thrown away here, so the font size of 1 has no effect on the result. Sprites are
    // told by their index, so a U+FFFC written in the text itself is kept, and `<br>` leaves a
    // line feed.
    for (const StyledCharacter& character : Parse(text, 1)) {
        if (!character.sprite) Text::AppendCodePoint(plain, character.code);
    }
    return plain;
}

}  // namespace Engine::RichText
