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

} // namespace
} // namespace varnok
