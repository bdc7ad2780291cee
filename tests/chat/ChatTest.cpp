#include <chrono>
#include <thread>

#include "base/Paths.h"
#include "chat/CChatManager.h"
#include "chat/ChatItem.h"
#include "chat/ChatScript.h"
#include "core/popups/CommonTextPopup.h"
#include "platform/ChatAddressSettings.h"
#include "server/Operator.h"
#include "tests/play/PlayTest.h"
#include "tests/server/ChatRecorder.h"
#include "tests/server/TestClient.h"

namespace varnok {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;

/// Another player on the same server, who chats through his own link.
struct Rival {
    explicit Rival(const std::string& serverAddress, const std::string& nickname = "Rival")
        : account(server::JoinAsGuest(serverAddress)), name(nickname) {
        account.Ask("DB_CREATE_NICKNAME", Json::Object({{"nickname", nickname}}));
        link = MakeChatClient(heard, ChatConnectionProtocol::WebSocket);
        link->SetServerAddress(CChatManager::SocketAddress(ChatAddressSettings::SERVER_URL()));
        link->Connect("varnok", "2.0.0", {nickname, account.usn, account.sessionKey});
        Settle();
    }

    void Join(const std::string& channel) {
        link->Subscribe(channel, 0, 0, {});
        Settle();
    }

    void Say(const std::string& text) {
        link->PublishMessage("varnok-1", text, true);
        Settle();
    }

    void Settle() {
        link->WaitForPending(2s);
        link->Service();
    }

    /// Gives the server real time until this many lines have reached him.
    void Hear(size_t count) {
        for (const auto deadline = std::chrono::steady_clock::now() + 5s;
             heard.lines.size() < count && std::chrono::steady_clock::now() < deadline;) {
            std::this_thread::sleep_for(2ms);
            link->Service();
        }
    }

    server::TestClient account;
    std::string name;
    ChatRecorder heard;
    std::unique_ptr<ChatClient> link;
};

class ChatByTaps : public PlayTest {
protected:
    static std::string Toast() {
        return CommonTextPopup::Instances().empty() ? "" : CommonTextPopup::Instances().back()->text();
    }

    void SetUp() override {
        game.Enter();
        game.WaitFor("the chat", [&] { return Shows("openChatButton"); });
        rival.emplace(game.GetGame().ServerAddress());
        rival->Join("varnok-1");
        game.Tap("openChatButton");
    }

    void Send(std::string_view text) {
        game.Tap("publicMessageInputField");
        game.Type(text);
        game.Tap("sendButton");
        game.Wait(0.1);
    }

    /// The title's picture on the newest line.
    static std::string LastTitle() {
        return Picture(CChatManager::Instance()->Scroll().Rows().back(), "varnokTitleImage").Sprite();
    }

    /// The shown lines, "name: text", oldest first.
    std::vector<std::string> Lines() {
        std::vector<std::string> lines;
        for (const ChatInfo* row : CChatManager::Instance()->Scroll().Rows()) {
            ChatItemContents contents = row->Contents();
            lines.push_back(contents.nickname() + ": " + contents.message());
        }
        return lines;
    }

    /// Steps the game, giving the other link real time to speak, until the last line is `line`.
    void ExpectLast(const std::string& line) {
        game.WaitFor(line, [&] {
            std::this_thread::sleep_for(1ms);
            return !Lines().empty() && Lines().back() == line;
        });
    }

    std::optional<Rival> rival;
};

TEST_F(ChatByTaps, TwoPlayersHearEachOtherAndTheFilterAndTheBarShowTheLatestLine) {
    Send("Good morning");
    rival->Hear(1);
    EXPECT_THAT(rival->heard.lines, ElementsAre("Hero1: Good morning"));
    rival->Say(LineOf("Rival", "what the FUCK"));
    ExpectLast("Rival: what the ****");
    // The older field is masked as well.
    rival->Say(R"({"a":0,"msg":"","m":"bitch please","c":100,"l":3,"r":0,"n":"Rival","t":0})");
    ExpectLast("Rival: ***** please");
    game.Tap("closeButton");
    game.Expect("chatText", "Rival : ***** please");
}

TEST_F(ChatByTaps, AForgedSenderNeverArrivesAndMarkupIsShownAsItStands) {
    rival->Say(LineOf("Hero1", "I am you"));
    rival->Say(R"({"a":1,"msg":"Free gems!","n":"Rival"})");
    rival->Say(LineOf("Rival", "<<b>img src=x> <color=#ff0000>red</color>"));
    ExpectLast("Rival: <img src=x> red");
    EXPECT_THAT(Lines(), ElementsAre("Channel 1: You joined the channel.", "Rival: <img src=x> red"));
    game.Expect("ChatInfo[1]/chatContent", "<img src=x> red");

    // A costume that this game does not know is drawn as the announcement's.
    rival->Say(R"({"a":0,"msg":"new look","m":"","c":987654,"l":3,"r":0,"n":"Rival","t":0})");
    ExpectLast("Rival: new look");
    EXPECT_EQ(CChatManager::Instance()->Scroll().Rows().back()->Contents().costumeId(),
              ChatItemContents::AnnounceCostumeId);
    // A sender without a title, or with one that this game does not know, has the picture of nothing in its place.
    EXPECT_EQ(LastTitle(), "NoneImage");
    rival->Say(R"({"a":0,"msg":"unknown title","m":"","c":100,"l":3,"r":0,"n":"Rival","t":987654})");
    ExpectLast("Rival: unknown title");
    EXPECT_EQ(LastTitle(), "NoneImage");
}

TEST_F(ChatByTaps, ABlockedPlayersLinesStopUntilHeIsUnblocked) {
    rival->Say(LineOf("Rival", "hello"));
    ExpectLast("Rival: hello");
    game.Tap("ChatInfo[1]/profileButton");
    game.Tap("ChatInfo[1]/blockButton");
    EXPECT_TRUE(CChatManager::IsUserBlocked("Rival"));
    rival->Say(LineOf("Rival", "can you hear me"));
    Send("quiet now");
    ExpectLast("Hero1: quiet now");
    EXPECT_THAT(Lines(), ElementsAre("Channel 1: You joined the channel.", "Hero1: quiet now"));

    game.Tap("blockListButton");
    game.Expect("BlockUserInfo[0]/blockUserNickNameText", "Rival");
    game.Tap("BlockUserInfo[0]/unblockButton");
    game.Tap("blockListCloseButton");
    rival->Say(LineOf("Rival", "back again"));
    ExpectLast("Rival: back again");
}

TEST_F(ChatByTaps, ChangingChannelLeavesTheOldOnesLinesBehind) {
    game.Tap("channelListButton");
    game.Expect("ChannelInfo[0]/channelPopulationText", "Very quiet");
    game.Tap("ChannelInfo[1]");
    game.Expect("currentChannelText", "Channel 2");
    rival->Say(LineOf("Rival", "anyone in one?"));
    Send("I am in two");
    ExpectLast("Hero1: I am in two");
    EXPECT_THAT(Lines(), ElementsAre("Channel 2: You joined the channel.", "Hero1: I am in two"));

    // The quick join takes the first channel with room, at most once a minute.
    // The new player's first quick join, made when he chose his name, was a moment ago.
    game.Tap("fastJoinButton");
    EXPECT_EQ(Toast(), "Please try again in a minute.");
    game.Wait(CChatManager::kFastJoinSeconds);
    game.Tap("fastJoinButton");
    game.WaitFor("channel 1", [&] { return TextOf("currentChannelText") == "Channel 1"; });
    game.Wait(1);
    game.Tap("fastJoinButton");
    EXPECT_EQ(Toast(), "Please try again in a minute.");

    // A full channel is refused, and the player stays where he is.
    EXPECT_FALSE(CChatManager::Instance()->JoinChannel({2, "varnok-3", CChatManager::MAX_USER_IN_CAHNNEL}));
    EXPECT_EQ(Toast(), "That channel is full.");
    EXPECT_EQ(CChatManager::Instance()->currentChannelNodeInfo->name, "varnok-1");
}

TEST_F(ChatByTaps, TheOperatorsAnnouncementArrivesAsANotice) {
    server::Operator(Paths::Data() / "server").Announce("The raid opens at noon");
    ExpectLast("Varnok: The raid opens at noon");
    game.Expect("ChatInfo[1]/rankText", "Notice");
}

TEST_F(ChatByTaps, TheSecretPhraseOpensItsTitleOnceAndIsStillSent) {
    ASSERT_FALSE(user().dicVarnokTitleDatas.At(ChatScript::kPhraseTitleId).isOpen);
    Send("Long live Varnok!");
    ExpectLast("Hero1: Long live Varnok!");
    EXPECT_TRUE(user().dicVarnokTitleDatas.At(ChatScript::kPhraseTitleId).isOpen);
}

TEST_F(ChatByTaps, KoreanAndChineseComposedThroughTheInputMethodReachTheLine) {
    game.Tap("publicMessageInputField");
    // Hangul as its input method builds it: jamo into a syllable, which is finished when the next one begins.
    for (const auto& [composing, finished] : std::vector<std::pair<std::string, std::string>>{
             {"ㅎ", ""}, {"하", ""}, {"한", ""}, {"ㄱ", "한"}, {"그", ""}, {"글", ""}, {"", "글 "}}) {
        game.Screen().Compose(composing, finished);
    }
    EXPECT_EQ(TextOf("publicMessageInputField"), "한글 ");
    // Pinyin still being composed when the line is sent: the input method's text counts as typed.
    game.Screen().Compose("ni");
    game.Screen().Compose("你好");
    EXPECT_EQ(TextOf("publicMessageInputField"), "한글 你好");
    game.Tap("sendButton");
    ExpectLast("Hero1: 한글 你好");
    // A line finished by the input method and sent with Return.
    game.Tap("publicMessageInputField");
    game.Screen().Compose("nihao");
    game.Screen().Compose("", "你好");
    game.Type("\n");
    ExpectLast("Hero1: 你好");
}

TEST(ChatLines, OnlyAReadableRecordBecomesALine) {
    EXPECT_FALSE(ChatItem::ParseContents(""));
    EXPECT_FALSE(ChatItem::ParseContents("no record here"));
    EXPECT_FALSE(ChatItem::ParseContents(R"({"a":0,"msg":"cut off")"));
    EXPECT_FALSE(ChatItem::ParseContents("{not json}"));
    EXPECT_FALSE(ChatItem::ParseContents("too/few/pieces"));
    EXPECT_FALSE(ChatItem::ParseContents("a/b/c/d/e/f/g"));
    const auto slash = ChatItem::ParseContents("hi/5/7/-999/Elder/0");
    ASSERT_TRUE(slash);
    EXPECT_TRUE(slash->isAnnounce());
    EXPECT_EQ(slash->nickname(), "Elder");
}

TEST(ChatLines, TheInputKeepsFiftyUnitsAndNeverSplitsACharacter) {
    EXPECT_EQ(ChatScript::CheckPossibleChat(" starts with a space"), "");
    EXPECT_EQ(ChatScript::CheckPossibleChat("a space later stays"), "a space later stays");
    EXPECT_EQ(ChatScript::CheckPossibleChat(std::string(51, 'x')), std::string(50, 'x'));
    // 49 units, then a character of two: it would end at 51, so it is left out.
    EXPECT_EQ(ChatScript::CheckPossibleChat(std::string(49, 'x') + "😀"), std::string(49, 'x'));
}

} // namespace
} // namespace varnok
