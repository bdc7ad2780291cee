/*
 * Plays account stories through the real screens: a guest, linking, signing out, a conflict and a
 * deletion. Two devices take turns on one server, each with its own data folder, and the game
 * state is read from CDataManager's statics, so it describes whichever device was launched last.
 * SetUp leaves the first device in the lobby with a known name and gem count; IsMira then tells
 * whether that same player is back after a relaunch or sign-in.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "data/CDataManager.h"
#include "platform/CCorvexManager.h"
#include "server/CompanionServer.h"
#include "state/UserData.h"
#include "tools/playtest/Playtest.h"

namespace varnok {
namespace {

constexpr int64_t kMirasGems = 4321;

/// Devices that take turns on one server. The first begins in the lobby, as a guest with some gems.
class Account : public testing::Test {
protected:
    void SetUp() override {
        Launch("first");
        game->Enter();
        mira = CDataManager::nickName();
        CDataManager::userData().coinData.SetCurrentCoin("Gem", kMirasGems);
        // The new amount has to be handed on for saving, and the wait gives it a second to get
        // there before a test closes this game.
        CDataManager::userData().SetCoinData(true);
        game->Wait(1);
    }

    void Launch(const std::string& device) {
        // Closes the old game before the next is built, since both would use the same statics.
        game.reset();
        game.emplace(PlaytestOptions{
            .dataFolder = root.Path() / device, .language = LanguageState::English, .serverUrl = companion.Address()});
    }

    void OpenSettings() {
        game->TapWhenReady("menuButton");
        game->TapWhenReady("settingButton");
    }

    void EnterMirasAccount() {
        game->TapWhenReady("AccountView/nameInput");
        // The newline takes the typing from the name field on to the passphrase.
        game->Type("Mira\nopen sesame");
        game->Tap("AccountView/submitButton");
        game->Wait(1);
    }

    void LinkToMirasAccount() {
        game->TapWhenReady("SettingPopup/sunButton");
        EnterMirasAccount();
    }

    void SignInAsMira() {
        game->TapWhenReady("SignInView/GOOGLE/providerButton");
        EnterMirasAccount();
        game->Enter();
    }

    bool IsMira() const {
        return CDataManager::nickName() == mira &&
               CDataManager::userData().coinData.GetCurrentCoin("Gem") == kMirasGems;
    }

    // The order matters: the server's options need the folder's path, and the game, declared
    // later, is destroyed before the server and the folder.
    TemporaryFolder root;
    server::CompanionServer companion{{.dataFolder = root.Path() / "server"}};
    std::optional<Playtest> game;
    std::string mira;
};

TEST_F(Account, AGuestIsRememberedAndIsNotOfferedToSignOut) {
    Launch("first");
    game->TapWhenReady("gameStartButton");
    game->Until("LobbyScene");
    EXPECT_TRUE(IsMira());

    OpenSettings();
    game->Expect("SettingPopup/nickNameText", mira);
    game->Expect("csCodeText", "CSCode : " + std::to_string(CCorvexManager::PlayerInfo()->playerId));
    game->TapWhenReady("logoutButton");
    EXPECT_FALSE(game->Screen().IsVisible("ReconfirmTextPopup"));
}

TEST_F(Account, ALinkedAccountTakesTheProgressToASecondDevice) {
    OpenSettings();
    game->TapWhenReady("SettingPopup/sunButton");
    game->Until("AccountView");
    game->Back();
    game->Expect("logoutButton", "Playing as a guest");
    LinkToMirasAccount();
    game->Expect("logoutButton", "Sign out");

    Launch("second");
    game->TapWhenReady("gameStartButton");
    SignInAsMira();
    EXPECT_TRUE(IsMira());
}

TEST_F(Account, SigningOutLeadsToTheTitleAndSigningInAgainLosesNothing) {
    OpenSettings();
    LinkToMirasAccount();
    game->Tap("logoutButton");
    game->TapWhenReady("ReconfirmTextPopup/okButton");
    game->TapWhenReady("gameStartButton");
    SignInAsMira();
    EXPECT_TRUE(IsMira());
}

TEST_F(Account, AConflictIsSettledEachWay) {
    OpenSettings();
    LinkToMirasAccount();
    Launch("second");
    game->Enter();
    const std::string guest = CDataManager::nickName();
    OpenSettings();

    LinkToMirasAccount();
    game->Expect("ConflictView/summaryList", mira);
    // Keeping leaves the second device a guest under its own name and unlinked, so the same
    // conflict can be raised again below and settled the other way.
    game->TapWhenReady("ConflictView/keepButton");
    game->Wait(1);
    game->Expect("logoutButton", "Playing as a guest");
    game->Expect("SettingPopup/nickNameText", guest);

    LinkToMirasAccount();
    game->TapWhenReady("ConflictView/switchButton");
    game->Until("gameStartButton");
    game->Enter();
    EXPECT_TRUE(IsMira());
}

TEST_F(Account, AfterADeletionTheSameAccountIsANewcomer) {
    OpenSettings();
    LinkToMirasAccount();
    game->Tap("deleteAccountButton");
    game->TapWhenReady("ReconfirmTextPopup/okButton");
    game->Type("DELETE");
    game->TapWhenReady("ReconfirmDeleteAccountPopup/okButton");
    game->TapWhenReady("ServerEventPopup/okButton");

    // Unlike after signing out, no start button is tapped here: the sign-in view comes up by
    // itself once the notice is closed.
    SignInAsMira();
    EXPECT_TRUE(CDataManager::isNewbie());
    EXPECT_NE(CDataManager::userData().coinData.GetCurrentCoin("Gem"), kMirasGems);
}

} // namespace
} // namespace varnok
