/*
 * Covers the Json value with its parser and writer, the tolerant conversions of single values, and
 * lists written as text. Json itself refuses malformed text and names a missing member in its
 * error, whereas the Get and SafeGet readers of single values fall back to a default. GetList and
 * SplitIntList are strict again and throw on broken text.
 */
#include <gmock/gmock.h>

#include "base/CommonExtention.h"
#include "base/Json.h"
#include "base/JsonValueExtention.h"

namespace varnok {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

TEST(Json, KeepsMemberOrderAndNumberKindsThroughText) {
    const std::string text = R"({"z":2,"a":2.0,"big":-9223372036854775808,"list":[true,null,"검\n"],"none":{}})";
    const Json json = Json::Parse(text);
    EXPECT_EQ(json.Dump(), text);
    EXPECT_TRUE(json["z"].IsInt());
    EXPECT_TRUE(json["a"].IsDouble());
    EXPECT_TRUE(json["big"].IsLong());
    // A repeated key keeps its first position but takes the last value.
    EXPECT_EQ(Json::Parse(R"({"a":1,"b":2,"a":3})").Dump(), R"({"a":3,"b":2})");
}

TEST(Json, IsBuiltFromPlainValues) {
    Json json = Json::Object({{"id", 1}, {"dates", std::vector{DateTime(), DateTime(2024, 3, 9)}}});
    json.Set("flags", std::vector{true, false}).Set("id", "bad\xFF");
    EXPECT_EQ(json.Dump(), "{\"id\":\"bad\uFFFD\",\"dates\":[\"\",\"2024-03-09 00:00:00Z\"],\"flags\":[true,false]}");
    // The source lies inside the value being replaced, so the assignment must not destroy it
    // before its content has been taken out.
    json = json["flags"];
    EXPECT_EQ(json, Json::Array({true, false}));
}

TEST(Json, RefusesMalformedAndEndlesslyNestedText) {
    for (const char* text : {"", "{", "[1,]", "{} x", "1e999"}) {
        EXPECT_FALSE(Json::TryParse(text)) << text;
    }
    // Nesting has a limit: 64 arrays deep is accepted, while 100,000 is refused even though the
    // brackets match.
    EXPECT_TRUE(Json::TryParse(std::string(64, '[') + std::string(64, ']')));
    EXPECT_FALSE(Json::TryParse(std::string(100'000, '[') + std::string(100'000, ']')));
}

TEST(Json, NamesAMissingOrNullMember) {
    const Json row = Json::Parse(R"({"Hp":null})");
    EXPECT_THAT([&] { row["Hp"]; }, ThrowsMessage<JsonError>(HasSubstr("\"Hp\" is null")));
    EXPECT_THAT([&] { row["Mp"]; }, ThrowsMessage<JsonError>(HasSubstr("\"Mp\" is missing")));
    EXPECT_EQ(SafeGetInt(row, "Mp", 4), 4);
    EXPECT_EQ(SafeGetString(Json(5), "Mp", "none"), "none");
}

TEST(JsonValueExtention, ConvertsWhatItCanAndOtherwiseGivesTheDefault) {
    struct Case {
        const char* json;
        int asInt;
        int64_t asLong;
        double asDouble;
        std::optional<bool> asBoolean;
        const char* asString;
    };
    // In the number columns, -1 is the default passed below, so it marks a value that does not
    // convert. 4294967301 is 2^32 + 5, and reading it as an int keeps the low 32 bits, which gives
    // 5.
    const Case cases[] = {
        {"7", 7, 7, 7, true, "7"},
        {"2.0", -1, -1, 2, std::nullopt, "2"},
        {"4294967301", 5, 4294967301, 4294967301, std::nullopt, "4294967301"},
        {R"(" 42 ")", 42, 42, 42, true, " 42 "},
        {R"("0")", 0, 0, 0, false, "0"},
        {R"("1,234.5")", -1, -1, 1234.5, std::nullopt, "1,234.5"},
        {R"("TRUE")", -1, -1, -1, true, "TRUE"},
        {R"("")", -1, -1, -1, std::nullopt, ""},
        {"true", -1, -1, -1, true, "True"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        const Json json = Json::Parse(c.json);
        EXPECT_EQ(GetInt(json, -1), c.asInt);
        EXPECT_EQ(GetLong(json, -1), c.asLong);
        EXPECT_EQ(GetDouble(json, -1), c.asDouble);
        // Reading with both defaults tells a converted value from a fallback: where asBoolean
        // holds nothing, the result has to follow the default, true here and false next.
        EXPECT_EQ(GetBoolean(json, true), c.asBoolean.value_or(true));
        EXPECT_EQ(GetBoolean(json, false), c.asBoolean.value_or(false));
        EXPECT_EQ(GetString(json), c.asString);
    }
    EXPECT_EQ(GetString("a\\nb", true), "a\nb");
}

TEST(JsonValueExtention, ReadsListsHeldAsText) {
    EXPECT_EQ(GetList("[1,2]"), Json::Array({1, 2}));
    EXPECT_EQ(GetMap(""), Json::Object());
    EXPECT_THROW(GetList("[1,"), JsonError);
    EXPECT_EQ(ElementAtOrDefault("[1,2]", 1, 9), 2);
    EXPECT_EQ(ElementAtOrDefault("[1,2]", 2, 9), 9);
}

TEST(ListCells, AreJsonArraysOrBareCommaLists) {
    EXPECT_THAT(SplitIntList("\uFEFF[3,4] "), ElementsAre(3, 4));
    EXPECT_THAT(SplitFloatList("1, 2.5"), ElementsAre(1.0f, 2.5f));
    EXPECT_THAT(SplitLongList(""), ElementsAre());
    // Pieces of text are neither trimmed nor dropped: the leading space and the empty middle piece
    // stay.
    EXPECT_THAT(SplitStringList(" a,,b"), ElementsAre(" a", "", "b"));
    EXPECT_THAT(SplitBoolList("1,0,true,x"), ElementsAre(true, false, true, false));
    // 2147483648 is one more than the largest int, and here it is refused rather than wrapped as
    // GetInt would do.
    for (const char* cell : {"a", "[1,2", "1.5", "2147483648"}) {
        EXPECT_FALSE(SplitIntArray(cell)) << cell;
        EXPECT_THROW(SplitIntList(cell), JsonError) << cell;
    }
}

} // namespace
} // namespace varnok
