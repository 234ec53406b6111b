/*
 * Checks how marked-up text is parsed into styled characters, broken into lines and shrunk to fit
 * a box. Metrics with one fixed advance make every expected width a small multiplication, so no
 * real font is needed. The parser tests look at characters and styles, while the layout tests pass
 * literal text through Break or Fit.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/ui/text/TextLayout.h"

using namespace Engine;

namespace {

/// Every character is half as wide as the font size, and a line is as high.
struct EvenMetrics final : TextMetrics {
    float Advance(const StyledCharacter&) const override { return 0.5f; }
    float Kerning(const StyledCharacter&, const StyledCharacter&) const override { return 0; }
    float Ascent() const override { return 0.75f; }
    float Descent() const override { return 0.25f; }
};

// At font size 2 a character is 0.5 * 2 = 1 unit wide, so the wrap width is a count of columns.
// Cutting by begin and end keeps trailing spaces and newlines in the result.
std::vector<std::string> LinesOf(const std::string& text, float columns) {
    const auto block = TextLayout::Break(RichText::Literal(text), EvenMetrics(), {.fontSize = 2, .wrapWidth = columns});
    std::vector<std::string> lines;
    for (const auto& line : block.lines) lines.push_back(text.substr(line.begin, line.end - line.begin));
    return lines;
}

}  // namespace

// Unknown tags and bad values stay as typed, stray closing tags vanish, and each broken byte
// becomes U+FFFD. The literal with bad bytes is split because a b right after \xFF would be read
// as another hex digit.
TEST(RichText, ShowsSomethingSensibleForAnyInput) {
    const struct {
        const char* text;
        const char* shown;
    } cases[] = {
        {"<color=#FF0000FF>red</color> <link=\"count\">3</link>", "red 3"},
        {"<b>never closed", "never closed"},
        {"stray</color></b></size>", "stray"},
        {"1 < 2 <b>and</b> 3 > 2", "1 < 2 and 3 > 2"},
        {"<color=#FF00", "<color=#FF00"},
        {"<color=plaid>x <size=-1>y <blink>", "<color=plaid>x <size=-1>y <blink>"},
        {"<sprite=0>5<br>6", "5\n6"},
        {"a\xFF"
         "b\xD0",
         "a\uFFFDb\uFFFD"},
    };
    for (const auto& c : cases) EXPECT_EQ(RichText::Strip(c.text), c.shown);
}

TEST(RichText, NestedTagsRestoreWhatWasOutside) {
    const auto text =
        RichText::Parse("<color=#FF0000>a<color=#00FF0080><size=50%>b</size></color><size=40>c</color>d", 20);

    ASSERT_EQ(text.size(), 4u);
    EXPECT_EQ(text[1].style.color->ToHex(), "00FF0080");
    EXPECT_EQ(text[1].style.scale, 0.5f);
    EXPECT_EQ(text[2].style.color, text[0].style.color);
    // 40 over the base size of 20 gives 2; the 50% closed before it is not multiplied in.
    EXPECT_EQ(text[2].style.scale, 2);
    // The colour ends here although the size tag opened inside it is still open.
    EXPECT_FALSE(text[3].style.color);
}

// Spaces may hang past the width, and a word longer than the line is cut, with one character per
// line even at width 0. A final newline opens an empty last line.
TEST(TextLayout, BreaksLinesWhereAReaderWould) {
    const struct {
        const char* text;
        float columns;
        std::vector<std::string> lines;
    } cases[] = {
        {"", 5, {""}},
        {"one two", 7, {"one two"}},
        {"one   two", 3, {"one   ", "two"}},
        {"well-made", 7, {"well-", "made"}},
        {"hp -100", 5, {"hp ", "-100"}},
        {"a colossal", 5, {"a ", "colos", "sal"}},
        {"ab", 0, {"a", "b"}},
        {"a\n\nb\n", 9, {"a\n", "\n", "b\n", ""}},
    };
    for (const auto& c : cases) EXPECT_EQ(LinesOf(c.text, c.columns), c.lines);
}

TEST(TextLayout, ShrinksUntilTheWordsFitWhole) {
    const auto text = RichText::Literal("ten-letter colossally");
    const auto fit = [&](Vec2 box) {
        return TextLayout::Fit(text, EvenMetrics(), {.fontSize = 40, .wrapWidth = box.x}, box, 8);
    };

    // At 40 each ten-character word is 200 wide and two lines are 80 high, which fills the box
    // exactly.
    EXPECT_EQ(fit({200, 80}).fontSize, 40);
    EXPECT_NEAR(fit({100, 500}).fontSize, 20, 0.25f) << "bound by the longest word";
    EXPECT_NEAR(fit({900, 15}).fontSize, 15, 0.25f) << "bound by the height";
    // The minimum of 8 wins, although ten characters then need 40 units of width.
    EXPECT_EQ(fit({20, 5}).fontSize, 8);
    EXPECT_NEAR(TextLayout::Fit(text, EvenMetrics(), {.fontSize = INFINITY}, {900, 15}, 8).fontSize, 15, 0.25f);
    EXPECT_FALSE(fit({20, 5}).FitsIn({20, 5}));
}
