/*
 * Plays the game by taps and checks that the chat follows the player between lobby, stage, raid
 * and a new start. The chat's bar has one form in the lobby and a small one in fights, and a full
 * window opens from either. The tests wait for each form to appear before they touch it.
 */
#include "chat/CChatManager.h"
#include "tests/play/PlayTest.h"

namespace varnok {
namespace {

// The latest line in every test here, as nobody speaks. Finding it in another scene shows that the
// chat kept its lines.
constexpr char kGreeting[] = "Channel 1 : You joined the channel.";

class ChatAcrossScenes : public PlayTest {
protected:
    void WaitForTheLobbysBar() {
        game.WaitFor("the lobby's bar", [&] { return Shows("openChatButton"); });
    }

    /// Starts the fight chosen, and waits for its scene's small bar, which shows the latest line.
    void FightAndExpectTheSmallBarIn(eScene scene) {
        game.Tap("battleStartButton");
        // The scene changes first and the bar follows, so each is waited for in turn.
        game.WaitFor("the fight", [scene] { return CSceneManager::eNowScene() == scene; });
        game.WaitFor("the small bar", [&] { return Shows("smallOpenChatButton"); });
        EXPECT_EQ(CChatManager::Instance()->chatCanvasState(), eChatCanvasState::Small);
        EXPECT_FALSE(Shows("openChatButton"));
        game.Expect("smallChatText", kGreeting);
    }
};

TEST_F(ChatAcrossScenes, TheLobbysBarBecomesTheStagesSmallBarAndTheWindowClosesByTheBackKey) {
    game.Enter();
    WaitForTheLobbysBar();
    EXPECT_FALSE(Shows("smallOpenChatButton"));
    game.Tap("openChatButton");
    EXPECT_EQ(CChatManager::Instance()->chatCanvasState(), eChatCanvasState::FullChat);
    game.Back();
    EXPECT_FALSE(Shows("chatRoot"));
    EXPECT_EQ(TopPopup(), "") << "the back key closed the chat, not the lobby";

    game.TapWhenReady("battleButton");
    game.TapWhenReady("normalStageButton");
    game.Tap("StageRow[0]/stageButton");
    FightAndExpectTheSmallBarIn(eScene::StageScene);
    game.TapWhenReady("smallOpenChatButton");
    game.Tap("closeButton");
    EXPECT_EQ(CChatManager::Instance()->chatCanvasState(), eChatCanvasState::Small);
    EXPECT_TRUE(Shows("smallOpenChatButton"));
}

TEST_F(ChatAcrossScenes, TheBarFollowsThePlayerIntoTheRaidAndBackToTheLobby) {
    // Opens the raid by level, ticket and a cut scene already seen. The enemy has 1 health left,
    // so a single hero ends the fight soon.
    EnterAs([](UserData& player) {
        player.playerData.level = CDataManager::GetConst("Unlock_Level_RaidStage");
        player.raidCharacterOrderData.liRaidChracterOrder = {"Sword", "-1", "-1", "-1"};
        player.coinData.SetCurrentCoin("RaidStageTicket", 1);
        player.raidData.currentEnemyHp = 1;
        player.dicCutSceneDatas.At("CutScene_RaidStage").isCheck = true;
    });
    WaitForTheLobbysBar();
    game.TapWhenReady("battleButton");
    game.TapWhenReady("raidCard/cardButton");
    game.Until("Battle_RaidStage");
    FightAndExpectTheSmallBarIn(eScene::RaidScene);

    game.Until("RaidStageClearPopup", 400);
    game.Back();
    game.Until("LobbyScene");
    WaitForTheLobbysBar();
    EXPECT_EQ(CChatManager::Instance()->chatCanvasState(), eChatCanvasState::SimpleChat);
    EXPECT_FALSE(Shows("smallOpenChatButton"));
    game.Expect("chatText", kGreeting);
}

TEST_F(ChatAcrossScenes, TheChatLinksOnANewStartWhoseServerSelectionIsLost) {
    game.Enter();
    WaitForTheLobbysBar();
    // The game's own server listens on another port at every start. Without the selection file, the chat address
    // stored on the last start points where nothing listens any more.
    game.interceptor = [](const HttpRequest& request) {
        return request.url.ends_with(".qdm") ? HttpInterception::LoseReply() : HttpInterception();
    };
    game.Relaunch();
    game.Enter();
    WaitForTheLobbysBar();
    // The greeting proves a working link, which the stored address could not have given.
    game.Expect("chatText", kGreeting);
    game.interceptor = nullptr;
}

} // namespace
} // namespace varnok
