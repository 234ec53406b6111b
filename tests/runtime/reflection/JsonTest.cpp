/*
 * Checks JSON text by itself: how values print, where a parse error points, and that an error
 * leaves a string value of the text out of its message.
 */
#include <gmock/gmock.h>

#include "runtime/reflection/Json.h"

using testing::HasSubstr;
using testing::Not;
using testing::ThrowsMessage;

namespace {

TEST(Json, PrintsMembersInOrderInBothLayouts) {
    const Json json = Json::Object{{"z", Json::Array{1, 0.1f, 2.f}}, {"a", "\"é\n\x01"}, {"e", Json::Object()}};
    EXPECT_EQ(json.ToString(), R"({"z":[1,0.1,2.0],"a":"\"é\n\u0001","e":{}})");
    EXPECT_EQ(Json::Parse(R"({"b":[null],"a":[]})").ToString(JsonLayout::Indented),
              "{\n  \"b\": [\n    null\n  ],\n  \"a\": []\n}");
}

TEST(Json, SaysWhereATextIsMalformed) {
    const std::pair<std::string, const char*> cases[] = {
        {"", "Line 1, column 1"},
        {"{\n  \"a\": ?}", "Line 2, column 8"},
        {"[1] 2", "Line 1, column 5"},
        {"[1e999]", "Line 1"},
        {"1 // comment", "Line 1, column 3"},
        {std::string("1\0 2", 4), "column 2"},
        {"{\"a\":" + std::string(100000, '['), "$.a[0][0]"},
    };
    for (const auto& [text, where] : cases) {
        EXPECT_THAT([&] { std::ignore = Json::Parse(text); }, ThrowsMessage<JsonException>(HasSubstr(where)));
    }
    EXPECT_EQ(Json::Parse("1 // comment", JsonComments::Allow), Json(1));
}

TEST(Json, RefusesEveryTruncationWithoutQuotingTheText) {
    const std::string text = R"({"Key":"secret","list":[true,-1.5e3,{"x":null}]})";
    // Starts at the empty text and stops one short of the whole, as only the last brace completes
    // it.
    for (size_t length = 0; length < text.size(); ++length) {
        EXPECT_THAT([&] { std::ignore = Json::Parse(text.substr(0, length)); },
                    ThrowsMessage<JsonException>(Not(HasSubstr("secret"))));
    }
}

}  // namespace
