/*
 * Drives the way from the title to the lobby and out again: guest sign-in, the nickname, rewards
 * and stories that entering opens, offline time, quitting and the language. The tests share the
 * game of the base fixture, and many enter once, change the saved player or the time away,
 * relaunch, and check what the second entry does. ReachNicknamePopup serves a new player and
 * ReturnToLobby one who is already signed in, so the second fails if a sign-in is still needed.
 */
#include "chat/GuildCreatePanel.h"
#include "core/CTimeManager.h"
#include "lobby/shell/SelectLanguagePopup.h"
#include "tests/play/PlayTest.h"

namespace varnok {
namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::Not;

class Entry : public PlayTest {
protected:
    // Back ends the opening story, and the wait lets its popup close so that the nickname popup is
    // the one to receive the typing that follows.
    void ReachNicknamePopup() {
        game.TapWhenReady("gameStartButton");
        game.TapWhenReady("guestButton");
        game.Until("CutScenePopup");
        game.Back();
        game.Wait(1.1);
    }

    void ReturnToLobby() {
        game.TapWhenReady("gameStartButton");
        game.Until("LobbyScene");
    }

    bool HasQuit() { return game.GetGame().GetEngine().HasQuit(); }
};

TEST_F(Entry, AReturningPlayerReachesTheLobbyWithOneTap) {
    game.Enter();
    const std::string name = CDataManager::nickName();
    // The changed gem count proves that the lobby shows the saved player, not one created afresh
    // under the same name.
    RelaunchAs([](UserData& user) { user.coinData.SetCurrentCoin("Gem", 4321); });

    ReturnToLobby();

    EXPECT_EQ(TopPopup(), "");
    EXPECT_EQ(CDataManager::nickName(), name);
    EXPECT_EQ(user().coinData.GetCurrentCoin("Gem"), 4321);
}

TEST_F(Entry, ClosingTheSignInViewBringsTheStartButtonBack) {
    game.TapWhenReady("gameStartButton");
    game.Until("SignInView");
    EXPECT_FALSE(Shows("gameStartButton"));
    game.Back();
    // Enter has to start from the title again, so it succeeds just when the start button has come
    // back.
    game.Enter();
}

TEST_F(Entry, ABadNicknameIsRefusedOnTheDevice) {
    struct Case {
        std::string typed;
        std::string notice;
        std::string left;
    };
    ReachNicknamePopup();
    game.TakeRequests();
    // The newline submits each text. The first four are expected to leave the field without
    // "Eleven", while the name that is merely too long stays for correction, which is why it has
    // to be the last case.
    for (const Case& bad : std::vector<Case>{
             {"", "Please enter", ""},
             {"Iron Fist", "spaces", ""},
             {"Iron_Fist", "cannot be used", ""},
             {"theadmin", "cannot be used", ""},
             {"ElevenChars", "up to 10", "ElevenChars"},
         }) {
        SCOPED_TRACE(bad.typed);
        game.Type(bad.typed + "\n");
        EXPECT_THAT(TextOf("CommonTextPopup"), HasSubstr(bad.notice));
        game.Wait(1);
        EXPECT_EQ(TextOf("inputField").starts_with("Eleven"), !bad.left.empty());
    }
    EXPECT_THAT(game.TakeRequests(), Not(Contains("DB_CREATE_NICKNAME")));

    // The backspace cuts the eleven characters of "ElevenChars" to the ten of "ElevenChar", which
    // is within the limit, and the newline submits it.
    game.Type("\b\n");
    EXPECT_EQ(CDataManager::nickName(), "ElevenChar");
    EXPECT_EQ(TopPopup(), "");
}

TEST_F(Entry, NeitherTheBackKeyNorATakenNameGetsPastTheNicknamePopup) {
    ReachNicknamePopup();
    game.Back();
    EXPECT_EQ(TopPopup(), "GameExitPopup");
    game.Back();

    // Each request from here on is answered with 409, so the name passes the checks on the device
    // and is turned down by the server. The typed text must survive for another try.
    game.interceptor = [](const HttpRequest&) {
        return HttpInterception::Answer(R"({"statusCode":409,"message":"Taken"})");
    };
    game.Type("Crane\n");
    EXPECT_THAT(TextOf("CommonTextPopup"), HasSubstr("already taken"));
    EXPECT_EQ(TopPopup(), "NicknamePopup");
    EXPECT_THAT(TextOf("inputField"), HasSubstr("Crane"));
    EXPECT_EQ(CDataManager::nickName(), "");
}

TEST_F(Entry, WhatTheEntryOpensAfterTheNicknameOutlivesItsPopup) {
    ReachNicknamePopup();
    // A high stage makes pets due as soon as the nickname is accepted, so a popup opens while the
    // nickname popup is closing. It must still be on top a second later.
    user().stageData.normalPossibleStage = 1000;
    game.Type("Crane\n");
    game.Wait(1);
    EXPECT_EQ(TopPopup(), "ContentsGainPopup");
}

TEST_F(Entry, PetsThatTheStagesHaveUnlockedAreGivenOnceAndTheSoldOnesNever) {
    game.Enter();
    int lastStage = 0;
    // The highest unlock stage found in the pets' first rows is taken as the player's stage, so
    // that no pet is still locked.
    for (const auto& [id, levels] : CDataManager::dicPetTable) {
        lastStage = std::max(lastStage, levels.front().petUnlockStage);
    }
    user().stageData.normalPossibleStage = lastStage;
    CSceneManager::Instance().ChangeScene(eScene::LobbyScene);
    game.Wait(1.5);
    EXPECT_EQ(TopPopup(), "ContentsGainPopup");

    game.Relaunch();
    game.TakeRequests();
    game.Enter();
    // A second entry at the same stage must save no pets, as the first has already given them. The
    // loop then expects those priced in "Cash" to remain unowned.
    EXPECT_THAT(game.TakeRequests(), Not(Contains("DB_UPDATE PetData")));
    for (const auto& [id, levels] : CDataManager::dicPetTable) {
        EXPECT_EQ(user().dicPetDatas.At(id).isPurchase, levels.front().priceType != "Cash") << id;
    }
}

TEST_F(Entry, TheGuidesStoryPlaysOnlyWhenItsStepIsComplete) {
    // The guide stands at the story's step with its count not yet filled, so entering must not
    // play it. The count of 1000 set below completes the step.
    EnterAs([](UserData& user) {
        user.guideMissionData.guideMissionNumber = CDataManager::GetConst("Unlock_CutScene_PlayGuide");
    });
    EXPECT_FALSE(user().dicCutSceneDatas.At("CutScene_PlayGuide").isCheck);

    RelaunchAs([](UserData& user) { user.guideMissionData.activateCount = 1000; });
    ReturnToLobby();
    EXPECT_EQ(TopPopup(), "CutScenePopup");
}

TEST_F(Entry, AShortAbsenceIsClearedAndALongOneIsKeptUntilItIsClaimed) {
    game.Enter();
    game.Relaunch(50);
    ReturnToLobby();
    EXPECT_TRUE(user().offlineRewardData.offlineStartTime.IsNone());

    // The moment is taken before the hour away. Leaving by the exit popup also saves a time of
    // leaving, so the last check shows that an unclaimed start is not replaced by a later one.
    const DateTime leftAt = CTimeManager::Now();
    game.Relaunch(3600);
    ReturnToLobby();
    game.Back();
    game.Tap("GameExitPopup/okButton");
    game.Relaunch();
    ReturnToLobby();
    EXPECT_EQ(user().offlineRewardData.offlineStartTime.ToUnixSeconds(), leftAt.ToUnixSeconds());
}

TEST_F(Entry, TheExitPopupSavesTheMomentOfLeavingAndQuits) {
    game.Enter();
    game.Back();
    EXPECT_FALSE(Shows("cafeButton"));
    game.Tap("moreGamesButton");
    EXPECT_FALSE(HasQuit());

    // Dropping the earlier requests leaves the one save that the ok button sends.
    game.TakeRequests();
    game.Tap("GameExitPopup/okButton");
    EXPECT_TRUE(HasQuit());
    EXPECT_THAT(game.TakeRequests(), testing::ElementsAre("DB_UPDATE OfflineRewardData"));
}

TEST_F(Entry, AChosenLanguageRebuildsTheLobbyAndIsRemembered) {
    game.Enter();
    OpenPopup<SelectLanguagePopup>().SetPopup();
    Photograph("SelectLanguagePopup");
    // The lobby is rebuilt in Korean, where the cafe button shows, although the exit popup in the
    // other test hides it.
    game.Tap("langKOButton");
    EXPECT_EQ(TopPopup(), "");
    game.Back();
    game.Expect("moreGamesButton", "더 많은 게임");
    EXPECT_TRUE(Shows("cafeButton"));

    game.Relaunch();
    game.Until("gameStartButton");
    EXPECT_EQ(CurrentLanguage(), LanguageState::Korean);
}

TEST_F(Entry, TheGuildFormForgetsItsNameWhenItIsHidden) {
    game.Until("gameStartButton");
    GuildCreatePanel& panel = Spawn<GuildCreatePanel>(Node::Of(Layer::Popups));
    game.Tap("GuildCreatePanel/inputField");
    game.Type("Cranes");
    panel.SetActive(false);
    EXPECT_EQ(Input(&panel, "inputField").Text(), "");
}

} // namespace
} // namespace varnok
