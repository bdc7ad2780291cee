/*
 * Checks three small parts of the chat without a server: the masking of forbidden words, the crowd
 * band of a channel and the reading of the channel list. The word tests fill the shared tables
 * themselves, so they do not depend on the real charts.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "chat/ChannelNodeInfo.h"
#include "chat/ChatFilter.h"
#include "data/CDataManager.h"

namespace varnok {
namespace {

/// The chat's forbidden words of these tests: "abc" as a whole word, "bad" anywhere.
class ChatFilter : public testing::Test {
protected:
    ChatFilter() {
        const ForbiddenWordTable whole{1, "abc", "Chat", ForbiddenWordTable::eMatchType::Match};
        const ForbiddenWordTable part{2, "bad", "Chat", ForbiddenWordTable::eMatchType::Like};
        // Whole words are filed under an index made from the word, then under their id. Parts have
        // only the id.
        CDataManager::dicForbiddenChatMatchTable[ForbiddenWordTable::GetIndex(whole.forbiddenWord)][1] = whole;
        CDataManager::dicForbiddenChatLikeTable[2] = part;
    }
    // The tables are static and outlive the fixture, so words left here would reach later tests.
    ~ChatFilter() override {
        CDataManager::dicForbiddenChatMatchTable.Clear();
        CDataManager::dicForbiddenChatLikeTable.Clear();
    }
};

TEST_F(ChatFilter, MasksWholeWordsInAnyCaseAndPartsAnywhereAndSeesThroughTags) {
    const std::pair<std::string, std::string> cases[] = {
        {"x ABC y", "x *** y"}, {"x  Abc y", "x  *** y"}, // The empty piece between two spaces stays.
        {"ABC!", "ABC!"},                                 // Not a whole word.
        {"xBADx", "x***x"},     {"<b>hi</b>", "hi"},      {"a<b>b</b>c here", "*** here"}, {"  \u200b", ""},
    };
    // Tags go before words are compared: "a<b>b</b>c" becomes "abc" and is masked.
    for (const auto& [text, masked] : cases) {
        EXPECT_EQ(ProcessForbiddenWord(text), masked) << text;
    }
}

TEST(ChannelBands, FollowTheShareOfTwoHundredComparedAsFloats) {
    const std::pair<int, eChatChannelState> cases[] = {
        {200, eChatChannelState::VeryChaotic},  {190, eChatChannelState::VeryChaotic},
        {189, eChatChannelState::Chaotic},      {100, eChatChannelState::Chaotic},
        {99, eChatChannelState::Normal},        {50, eChatChannelState::Normal},
        {49, eChatChannelState::Smoothness},    {10, eChatChannelState::Smoothness},
        {9, eChatChannelState::VerySmoothness}, {0, eChatChannelState::VerySmoothness},
    };
    // Each lower edge belongs to its band: 190 of 200 is 0.95. As a float that lies just below the
    // double 0.95, so a mixed comparison would put it one band lower.
    for (const auto& [members, band] : cases) {
        EXPECT_EQ(GetChatChannelState(members, 200), band) << members;
    }
}

TEST(ChannelList, AnAnswerWithoutAReadableListFailsLikeALostOne) {
    EXPECT_FALSE(ChatChannelData::Read("not json"));
    EXPECT_FALSE(ChatChannelData::Read(R"({"region":"ASIA"})"));
    // One entry without its user_count makes the whole list unreadable.
    EXPECT_FALSE(ChatChannelData::Read(R"({"channel_list":[{"name":"varnok-1"}]})"));
    const auto list = ChatChannelData::Read(R"({"channel_list":[{"name":"varnok-1","user_count":3}]})");
    ASSERT_TRUE(list);
    EXPECT_EQ(list->channel_list.at(0).user_count, 3);
}

} // namespace
} // namespace varnok
