/*
 * Checks the conversions between values and text: formatting, letter case, decimals, enums, type
 * names, dates, GUIDs and Base64. Many tests pair accepted input with near misses, and several go
 * through both directions to show that nothing is lost on the way.
 */
#include <gtest/gtest.h>

#include "runtime/core/Bytes.h"
#include "runtime/core/DateTime.h"
#include "runtime/core/Guid.h"
#include "runtime/core/Text.h"
#include "runtime/core/TypeName.h"

namespace {

enum class Side { Back = -1, Left = 1, Right = 2, Port = 1 };
// Left and Port share the value 1, and Left is listed first, so it gives the name for both.
REFLECT_ENUM(Side, Back, Right, Left, Port)

template <class A, class B>
struct Pair {
    struct Inner;
};

TEST(Text, FillsPlaceholders) {
    // Doubled braces print one literal brace, so {{{2}}} is a placeholder inside braces. The
    // pattern 00 pads 7 to 07.
    EXPECT_EQ(Text::Format("{1} {0} {{{2}}} {3} {4:00}", "a", true, Side::Right, 0.1f, 7), "True a {Right} 0.1 07");
    for (const char* broken : {"{1}", "{", "}", "{name}", "{}"}) {
        EXPECT_THROW(std::ignore = Text::Format(broken, 1), FormatException) << broken;
    }
}

TEST(Text, RoundsNumbersToTheirPattern) {
    const struct {
        float value;
        const char* pattern;
        const char* text;
    } cases[] = {
        {2.5f, "0", "3"},     {-2.5f, "0", "-3"},   {1.005f, "0.##", "1.01"}, {9.96f, "0.0", "10.0"},
        {3, "0.##", "3"},     {0.5f, ".00", ".50"}, {-0.001f, "0.##", "0"},   {1.5f, "F2", "1.50"},
        {1e20f, "", "1E+20"}, {NAN, "0.##", "NaN"}, {120, "00", "120"},
    };
    // Halves round away from zero. The float nearest 1.005 lies slightly below it, so 1.01 comes
    // out only if the rounding starts from the short decimal form. A negative that rounds to zero
    // loses its sign.
    for (const auto& c : cases) EXPECT_EQ(Text::ToString(c.value, c.pattern), c.text) << c.pattern;
}

TEST(Text, ChangesCaseByCodePointAndSurvivesBrokenBytes) {
    EXPECT_EQ(Text::ToUpper("ёж é z1"), "ЁЖ É Z1");
    EXPECT_EQ(Text::ToLower("ЁЖ Z"), "ёж z");
    // Each byte that belongs to no valid sequence becomes its own U+FFFD, and the letters around
    // it still change case.
    EXPECT_EQ(Text::ToUpper("a\xC0\x80z\xE2\x82"), "A\uFFFD\uFFFDZ\uFFFD\uFFFD");
}

TEST(Text, ReadsADecimalThatIsTheWholeTextAndFits) {
    EXPECT_EQ(Text::TryParseDecimal("0"), 0U);
    EXPECT_EQ(Text::TryParseDecimal("007"), 7U);
    // The largest 64-bit value; one more, the second refused text, must fail rather than wrap to
    // 0.
    EXPECT_EQ(Text::TryParseDecimal("18446744073709551615"), UINT64_MAX);
    for (const char* refused : {"", "18446744073709551616", "99999999999999999999", "-1", "+1", " 1", "1 ", "1\n",
                                "1.5", "1e3", "0x10", "12x", "\xd9\xa1"}) {
        EXPECT_EQ(Text::TryParseDecimal(refused), std::nullopt) << refused;
    }
}

TEST(Text, ClipsBetweenCharacters) {
    EXPECT_EQ(Text::Clip("abc", 3), "abc");
    EXPECT_EQ(Text::Clip("abcd", 3), "abc…");
    // The limit counts bytes, not characters: ё fills the second and third, so a limit of 2 falls
    // back to the end of a. The ellipsis is not counted.
    EXPECT_EQ(Text::Clip("aёж", 2), "a…");
    EXPECT_EQ(Text::Clip("ёж", 0), "…");
}

TEST(Enum, OrdersAsUnsignedAndParsesNamesNumbersAndFlags) {
    // Back is -1, the largest value when read as unsigned, so it comes last. Left appears twice
    // because Port equals it.
    EXPECT_EQ(EnumValues<Side>(), (std::array{Side::Left, Side::Left, Side::Right, Side::Back}));
    EXPECT_EQ(EnumName(Side::Port), "Left");
    EXPECT_EQ(EnumName(Side(9)), "9");
    // Listed names are combined as bits: 1 | 2 = 3, although no member has that value.
    EXPECT_EQ(TryParseEnum<Side>("Left, Right"), Side(3));
    EXPECT_EQ(TryParseEnum<Side>("-1"), Side::Back);
    for (const char* unknown : {"Up", "", "9999999999"}) EXPECT_FALSE(TryParseEnum<Side>(unknown)) << unknown;
}

TEST(TypeName, DropsEveryQualifier) {
    EXPECT_EQ((TypeName<Pair<Side, const Guid*>>()), "Pair<Side, const Guid *>");
    EXPECT_EQ((TypeName<Pair<int, Side>::Inner>()), "Inner");
}

TEST(DateTime, ReadsBackWhatItPrints) {
    for (const char* text : {"0001-01-01T00:00:00", "2024-02-29T23:59:59.12Z", "9999-12-31T23:59:59.9999999"}) {
        EXPECT_EQ(DateTime::TryParse(text).value().ToString(), text);
    }
    // The offset is subtracted, so 03:00 at +03:00 is midnight UTC, counted in 100 ns ticks from
    // the start of year 1.
    EXPECT_EQ(DateTime::TryParse("1970-01-01T03:00:00+03:00").value().Ticks(), 621355968000000000);
    for (const char* text : {"", "2023-02-29", "2024-01-01T24:00:00", "2024-01-01T00:00:00Zx", "0000-12-31"}) {
        EXPECT_FALSE(DateTime::TryParse(text)) << text;
    }
    // The default value is the earliest moment, so going back one tick leaves the range.
    EXPECT_THROW(DateTime() - TimeSpan{1}, OutOfRangeException);
}

TEST(Guid, ReadsBackWhatItPrints) {
    const Guid guid = Guid::NewGuid();
    EXPECT_EQ(Guid::TryParse(guid.ToString()), guid);
    // All 32 digits are there, so a parser that merely skipped dashes would accept this.
    EXPECT_FALSE(Guid::TryParse("-0123456789abcdef0123456789abcdef"));
}

TEST(Base64, IsStrict) {
    const std::pair<const char*, const char*> cases[] = {
        {"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foo\xFF", "Zm9v/w=="}};
    for (const auto& [plain, encoded] : cases) {
        EXPECT_EQ(Base64::Encode(AsBytes(plain)), encoded);
        EXPECT_EQ(AsText(Base64::Decode(encoded)), plain);
    }
    // In order: padding missing, too much padding, data after padding, and a space within the
    // text.
    for (const char* broken : {"Zg=", "Z===", "Zg=a", "Z g="}) {
        EXPECT_THROW(std::ignore = Base64::Decode(broken), FormatException) << broken;
    }
}

}  // namespace
