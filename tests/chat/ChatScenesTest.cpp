#include "chat/CChatManager.h"
#include "tests/play/PlayTest.h"

namespace varnok {
namespace {

class ChatAcrossScenes : public PlayTest {};

TEST_F(ChatAcrossScenes, TheLobbysBarBecomesTheStagesSmallBarAndTheWindowClosesByTheBackKey) {
    game.Enter();
    game.WaitFor("the chat", [&] { return Shows("openChatButton"); });
    EXPECT_FALSE(Shows("smallOpenChatButton"));
    game.Tap("openChatButton");
    EXPECT_EQ(CChatManager::Instance()->chatCanvasState(), eChatCanvasState::FullChat);
    game.Back();
    EXPECT_FALSE(Shows("chatRoot"));
    EXPECT_EQ(TopPopup(), "") << "the back key closed the chat, not the lobby";

    game.TapWhenReady("battleButton");
    game.TapWhenReady("normalStageButton");
    game.Tap("StageRow[0]/stageButton");
    game.Tap("battleStartButton");
    game.WaitFor("the battle", [] { return CSceneManager::eNowScene() == eScene::StageScene; });
    game.WaitFor("the small bar", [&] { return Shows("smallOpenChatButton"); });
    EXPECT_FALSE(Shows("openChatButton"));
    game.Expect("smallChatText", "Channel 1 : You joined the channel.");
    game.TapWhenReady("smallOpenChatButton");
    game.Tap("closeButton");
    EXPECT_EQ(CChatManager::Instance()->chatCanvasState(), eChatCanvasState::Small);
    EXPECT_TRUE(Shows("smallOpenChatButton"));
}

TEST_F(ChatAcrossScenes, TheChatLinksOnANewStartWhoseServerSelectionIsLost) {
    game.Enter();
    game.WaitFor("the chat", [&] { return Shows("openChatButton"); });
    // The game's own server listens on another port at every start. Without the selection file, the chat address
    // stored on the last start points where nothing listens any more.
    game.interceptor = [](const HttpRequest& request) {
        return request.url.ends_with(".qdm") ? HttpInterception::LoseReply() : HttpInterception();
    };
    game.Relaunch();
    game.Enter();
    game.WaitFor("the chat", [&] { return Shows("openChatButton"); });
    game.Expect("chatText", "Channel 1 : You joined the channel.");
    game.interceptor = nullptr;
}

} // namespace
} // namespace varnok
