/*
 * Fixes the exact wording of text helpers: duration labels, signed and shortened numbers, camel
 * case, and rich text tags. Each test compares a table of results with the expected strings.
 */
#include <gmock/gmock.h>

#include "generic/text/RichTextExt.h"
#include "generic/text/StringExt.h"
#include "generic/text/TimeExt.h"

namespace {

using namespace Generic;

TEST(TimeExt, LabelsDurations) {
    // Floats are seconds and ints are milliseconds. 3725 splits into 3600 + 120 + 5; a closing
    // zero for seconds is dropped while one for minutes stays. Fractions are cut off, as 59.9
    // shows, but 0.2 still shows as 1 s. Zero and negative durations give no text.
    const std::pair<std::string, const char*> cases[] = {
        {TimeExt::ToLabel(3725.f), "1 h 2 m 5 s"}, {TimeExt::ToLabel(3725.f, false), "1h 2m 5s"},
        {TimeExt::ToLabel(3600.f), "1 h 0 m"},     {TimeExt::ToLabel(90'000.f), "1 d 1 h 0 m"},
        {TimeExt::ToLabel(0.2f), "1 s"},           {TimeExt::ToLabel(59.9f), "59 s"},
        {TimeExt::ToLabel(1500), "1 s 500 ms"},    {TimeExt::ToLabel(0), ""},
        {TimeExt::ToLabel(-61'500), ""},
    };
    for (const auto& [label, expected] : cases) EXPECT_EQ(label, expected);
    // A value far beyond the int range stops at the largest int instead of overflowing.
    EXPECT_EQ(TimeExt::ToMS(1e30f), std::numeric_limits<int>::max());
}

TEST(StringExt, SignsNumbersAndJoinsWords) {
    // Words break at spaces and hyphens, and capitals inside a word survive, as in DOG. Letters
    // beyond ASCII change case too, and text without any word comes back unchanged.
    const std::pair<std::string, const char*> cases[] = {
        {StringExt::SignText(2.5f), "+2.5"},
        {StringExt::SignText(-2.5f), "-2.5"},
        {StringExt::SignText(0), "0"},
        {StringExt::ToString_TwoOptionalDigits(2), "2"},
        {StringExt::ToString_TwoOptionalDigits(1.5f), "1.5"},
        {StringExt::ToString_TwoOptionalDigits(2.345f), "2.35"},
        {StringExt::ToLowerCamelCase(" Big  red-DOG"), "bigRedDOG"},
        {StringExt::ToUpperCamelCase("рыжий пёс"), "РыжийПёс"},
        {StringExt::ToUpperCamelCase(" - "), " - "},
    };
    for (const auto& [text, expected] : cases) EXPECT_EQ(text, expected);
}

TEST(RichTextExt, InsertsIntoMatchingLinksOnly) {
    // The link id must match whole and literally: a.bc is too long, and the dot does not stand for
    // the x in axb. Quotes around it are optional, and an unclosed link is left alone.
    const std::pair<const char*, const char*> cases[] = {
        {"<link=a.b>10</link> <link=\"a.b\"></link>", "<link=a.b>$12</link> <link=\"a.b\">$12</link>"},
        {"<link=a.bc>1</link><link=axb>2</link>", "<link=a.bc>1</link><link=axb>2</link>"},
        {"<link=a.b>open", "<link=a.b>open"},
    };
    // The text looks like a regex group reference on purpose and must be inserted as it stands.
    for (const auto& [text, expected] : cases) EXPECT_EQ(RichTextExt::InsertByLink(text, "a.b", "$12"), expected);
    EXPECT_EQ(RichTextExt::ColorText(5, Color{1, 0, 0, 1}), "<color=#FF0000FF>5</color>");
}

}  // namespace
