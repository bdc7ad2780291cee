/*
 * Pins down the text and the rules exchanged with the backend: how parameters are written, how
 * replies are read, how a write token is hashed and which nickname fault is named. Expected values
 * are spelled out literally, so a change of format shows up here first.
 */
#include <gtest/gtest.h>

#include "base/Digest.h"
#include "base/Settings.h"
#include "protocol/BackendReturnObject.h"
#include "protocol/Nickname.h"
#include "protocol/Param.h"
#include "protocol/WriteToken.h"
#include "protocol/ZRNetAPI.h"

namespace varnok {
namespace {

BackendReturnObject Reply(std::string_view text) {
    BackendReturnObject reply;
    reply.SetData(text);
    return reply;
}

TEST(ZRNetAPI, TheHashShownInPopupsIsFixed) {
    EXPECT_EQ(ZRNetAPI("abc").GetHashCode(), 1099313834);
}

TEST(Param, WritesEachKindOfValueInItsWireForm) {
    enum class Kind { Third = 3 };
    Param param;
    param.Add("twice", 1);
    param.Add("text", "a");
    param.Add("flag", true);
    param.Add("kind", Kind::Third);
    // An unsigned 64-bit value is written with a decimal part, 5.0, unlike the signed ones.
    param.Add("unsigned", uint64_t{5});
    param.Add("noDate", DateTime());
    // Lists and records are not nested: each is written as a text that holds JSON, so its inner
    // quotes are escaped.
    param.Add("flags", std::vector{true, false});
    param.Add("names", std::vector<std::string>{"x"});
    param.Add("record", Json::Object({{"n", 1}}));
    // A repeated key takes the new value but keeps its first place in the output. The value is
    // beyond 32 bits, so a narrowing would show.
    param.Add("twice", int64_t{5'000'000'000});
    EXPECT_EQ(param.GetJson(), R"({"twice":5000000000,"text":"a","flag":1,"kind":3,"unsigned":5.0,"noDate":"",)"
                               R"("flags":"[true,false]","names":"[\"x\"]","record":"{\"n\":1}"})");
}

TEST(BackendReturnObject, OnlyTheThreeSuccessWordsSucceed) {
    // A byte order mark and white space around the object are skipped, but the message itself must
    // match exactly: "Success " fails on its capital and its space.
    EXPECT_TRUE(Reply("\uFEFF {\"message\":\"success\"}\n").IsSuccess());
    EXPECT_FALSE(Reply(R"({"message":"Success "})").IsSuccess());
    // A status of 200 does not make up for a missing message.
    EXPECT_EQ(Reply(R"({"statusCode":200})").ToString(), "statusCode : 200 message : FAILED returnValue : ");
}

TEST(BackendReturnObject, AReturnValueIsAnObjectOrATextThatIsParsedOnDemand) {
    const BackendReturnObject object = Reply(R"({"returnValue":{"rows":[1]}})");
    EXPECT_TRUE(object.HasRows());
    EXPECT_EQ(object.GetReturnValue(), R"({"rows":[1]})");

    const BackendReturnObject text = Reply(R"({"returnValue":"{\"rows\":[1,2]}"})");
    // The order of these calls matters: HasRows is false for a text until Rows has parsed it, and
    // true from then on.
    EXPECT_FALSE(text.HasRows());
    EXPECT_EQ(text.Rows()->Size(), 2u);
    EXPECT_TRUE(text.HasRows());

    // An array is refused both inside a text and as the value itself; the caller gets null, not an
    // exception.
    EXPECT_EQ(Reply(R"({"returnValue":"[1]"})").Rows(), nullptr);
    EXPECT_EQ(Reply(R"({"returnValue":[1]})").GetReturnValuetoJSON(), nullptr);
}

TEST(BackendReturnObject, NonsenseFailsTheReplyAndThrows) {
    BackendReturnObject reply;
    // The reply stays usable after the exception and reads as failed.
    EXPECT_THROW(reply.SetData("<html>"), JsonError);
    EXPECT_EQ(reply.GetMessage(), "FAILED");
}

TEST(WriteToken, JoinsSerialNumberTimeConstantAndRow) {
    // The parts are joined without separators: 7 and 1700000000 become 71700000000.
    EXPECT_EQ(MakeWriteToken(7, "1700000000", "{}"), Sha256Hex("71700000000" + Settings::Get().tokenConstant + "{}"));
}

TEST(Nickname, TheFirstBrokenRuleIsReported) {
    using enum NicknameFault;
    const std::vector<std::string> forbidden = {"GM"};
    // Several names break two rules to fix the order. "far too long_" also has a bad character,
    // yet the space is reported; "GM345678901" has 11 characters and a forbidden word, yet the
    // length is. The first name has ten characters, counted as characters and not bytes. "Sigma"
    // passes where "SiGMa" fails, so forbidden words are matched by case.
    const std::pair<std::string, std::optional<NicknameFault>> cases[] = {
        {"검객劍客abcde1", std::nullopt}, {"Sigma", std::nullopt},  {"", Empty},
        {"far too long_", HasSpace},      {"a_b", BadCharacter},    {"ㄱ", BadCharacter},
        {"ab\n", BadCharacter},           {"GM345678901", TooLong}, {"SiGMa", ForbiddenWord},
    };
    for (const auto& [name, fault] : cases) {
        EXPECT_EQ(FindNicknameFault(name, forbidden), fault) << name;
    }
}

} // namespace
} // namespace varnok
