/*
 * Runs the account flows against a local server: linking, signing in on a second device,
 * conflicts, unlinking, signing out, deletion and barring. A device is a named data folder, so
 * launching under another name acts as a new phone that shares the server's players. MakeMira
 * prepares the linked player that several tests then meet from elsewhere. The count of built
 * titles tells whether a flow restarted the game.
 */
#include "core/popups/CommonTextPopup.h"
#include "net/ZRNetManager.h"
#include "server/Operator.h"
#include "state/UserData.h"
#include "tests/platform/PlatformTest.h"

namespace varnok {
namespace {

using namespace testing;

class Account : public PlatformTest {
protected:
    /// A player of the first device with some gold, linked to "Mira".
    int64_t MakeMira() {
        StartAsGuest();
        LoadPlayer();
        // Adds the difference to the present balance, so the player ends with exactly 1,234,567
        // gold whatever a newcomer starts with.
        CDataManager::userData().coinData.AddCoin("Gold", 1'234'567 - Gold());
        CDataManager::userData().SetCoinData(true);
        Link(ProviderType::GOOGLE, "Mira");
        return PlayerId();
    }

    static int64_t Gold() { return CDataManager::userData().coinData.GetCurrentCoin("Gold"); }
};

TEST_F(Account, ASecondDeviceSignsInWithTheLinkedAccountAndFindsTheProgress) {
    const int64_t mira = MakeMira();
    Launch("second");
    RunTitle();
    CCorvexManager::ShowSignIn();
    Tap("SignInView/GOOGLE/providerButton");
    EnterAccount("Mira", "not the right one");
    EXPECT_THAT(screen->TextOf("AccountView/faultText"), Not(IsEmpty()));
    EXPECT_FALSE(CCorvexManager::IsSigned());

    // The name is accepted in lower case, and the view that reported the fault takes a second try
    // without being opened again.
    EnterAccount("mira");
    EXPECT_EQ(PlayerId(), mira);
    // Drops the events of the sign-in itself, so the check below sees just the one from the login.
    TakeEvents();
    LoadPlayer();
    EXPECT_EQ(Gold(), 1'234'567);
    EXPECT_THAT(TakeEvents(), ElementsAre("login GOOGLE"));
}

TEST_F(Account, AConflictShowsTheOtherPlayerAndIsSettledEitherWay) {
    const int64_t mira = MakeMira();
    StartAsGuest("second");
    LogIn();
    const int64_t guest = PlayerId();
    // Read after the second launch, which builds titles of its own; the checks below measure the
    // change from here.
    const int titles = titlesBuilt;

    Link(ProviderType::GOOGLE, "Mira");
    EXPECT_THAT(screen->TextOf("ConflictView/summaryList"), EndsWith("Coin | 1,234,567"));
    Tap("ConflictView/keepButton");
    EXPECT_EQ(PlayerId(), guest);
    EXPECT_TRUE(CCorvexManager::IsSignedInGuest());
    // Keeping the guest leaves the running title alone, while switching players builds it once
    // more.
    EXPECT_EQ(titlesBuilt, titles);

    Link(ProviderType::GOOGLE, "Mira");
    Tap("ConflictView/switchButton");
    EXPECT_EQ(titlesBuilt, titles + 1);
    RunTitle();
    EXPECT_EQ(PlayerId(), mira);
}

TEST_F(Account, AtTheTitleARememberedGuestIsNeverDroppedUnaskedAndTheStartButtonComesBack) {
    MakeMira();
    StartAsGuest("second");
    const int64_t guest = PlayerId();
    Launch("second");
    // Must follow Launch, since the cut belongs to the engine that Launch creates. With resuming
    // cut off, the title can't sign the remembered guest back in by itself.
    CutOff("/sdk/resume");
    RunTitle();
    CCorvexManager::ShowSignIn();
    Tap("SignInView/GOOGLE/providerButton");
    EnterAccount("Mira");
    EXPECT_THAT(screen->TextOf("ConflictView/summaryList"), EndsWith("Coin | 1,234,567"));
    Back();
    EXPECT_EQ(startButtonsShown, 1);
    // Backing out of the conflict must leave the guest of this device as the current player, not
    // Mira.
    EXPECT_EQ(Sdk().CurrentPlayer()->playerId, guest);
}

TEST_F(Account, OnlyTheLastLinkAsksBeforeItGoes) {
    StartAsGuest();
    LogIn();
    Link(ProviderType::CORVEX, "Mira");
    Link(ProviderType::GOOGLE, "Mira");
    int changes = 0;
    // Counts the callbacks, so a toggle that is refused or cancelled shows up as an unchanged
    // number.
    const auto toggle = [&](std::string_view name) {
        CCorvexManager::ToggleProvider(name, [&] { ++changes; });
        Settle();
    };
    // Neither the guest entry nor an unknown name changes anything. Google goes without a question
    // because the Corvex link remains, which makes the count 1.
    toggle("GUEST");
    toggle("nobody");
    toggle("google");
    EXPECT_EQ(changes, 1);
    EXPECT_THAT(CommonTextPopup::Instances(), IsEmpty());

    toggle("corvex");
    // Cancelling keeps the last link; confirming drops it and leaves the player a guest.
    Tap("ReconfirmTextPopup/cancelButton");
    EXPECT_TRUE(CCorvexManager::IsSignedInCorvex());
    toggle("corvex");
    Tap("ReconfirmTextPopup/okButton");
    EXPECT_EQ(changes, 2);
    EXPECT_TRUE(CCorvexManager::IsSignedInGuest());
    EXPECT_THAT(CommonTextPopup::Instances(), SizeIs(1));
}

TEST_F(Account, AGuestCannotSignOutButALinkedPlayerCan) {
    StartAsGuest();
    // The callback fails the test if it runs, so a guest's sign-out must end without it.
    CCorvexManager::Logout(true, [](int) { ADD_FAILURE(); });
    Settle();
    Link(ProviderType::GOOGLE, "Mira");

    CCorvexManager::Logout(true);
    Settle();
    // One title comes from the launch and one from the linked player's sign-out.
    EXPECT_EQ(titlesBuilt, 2);
    RunTitle();
    EXPECT_FALSE(CCorvexManager::IsSigned());
}

TEST_F(Account, DeletionNeedsTheExactPhraseAndTheNextLoginIsANewcomer) {
    MakeMira();
    CCorvexManager::DeleteAccount();
    Tap("ReconfirmTextPopup/okButton");
    // The trailing space alone must keep the button locked; the backspace below leaves the exact
    // phrase.
    screen->Type("DELETE ");
    EXPECT_TRUE(screen->WhyNotTappable("ReconfirmDeleteAccountPopup/okButton"));
    screen->Type("\b");
    Tap("ReconfirmDeleteAccountPopup/okButton");
    Tap("ServerEventPopup/okButton");
    EXPECT_TRUE(CCorvexManager::NeedShowSignIn);
    EXPECT_FALSE(CCorvexManager::IsAutoSignIn);

    RunTitle();
    CCorvexManager::ShowSignIn();
    Tap("SignInView/GOOGLE/providerButton");
    EnterAccount("Mira");
    LoadPlayer();
    EXPECT_FALSE(CCorvexManager::NeedShowSignIn);
    EXPECT_TRUE(CDataManager::isNewbie());
    // The same account name now leads to a new player, so the old gold must not come back.
    EXPECT_NE(Gold(), 1'234'567);
}

TEST_F(Account, ABarredPlayerIsToldWhyAndTheGameQuits) {
    StartAsGuest();
    CCorvexManager::CheckBlacklist();
    Settle();
    EXPECT_FALSE(screen->IsVisible("PageView"));

    // Works on the same folder as the running server, so the bar holds from the next login.
    server::Operator(root.Path() / "server").SetBarred(PlayerId(), "Abusive chat");
    ZRNetManager::Instance().Login(CCorvexManager::Identity());
    Settle();
    EXPECT_THAT(screen->TextOf("PageView/bodyText"), EndsWith("Abusive chat"));
    Tap("PageView/okButton");
    EXPECT_TRUE(engine->HasQuit());
}

TEST_F(Account, AProviderChangeRestartsOnlyWhenItNamesTheLinkedAccount) {
    StartAsGuest();
    Link(ProviderType::GOOGLE, "Mira");
    Sdk().ReportProviderChange({ProviderType::GOOGLE, "Tao"});
    Settle();
    EXPECT_EQ(titlesBuilt, 1);
    // The linked name matches whatever its case; "Tao" above is another account and changes
    // nothing.
    Sdk().ReportProviderChange({ProviderType::GOOGLE, "MIRA"});
    Settle();
    EXPECT_EQ(titlesBuilt, 2);
}

} // namespace
} // namespace varnok
