/*
 * Checks what the application does around the game itself: language, back button, pausing,
 * quitting, offline time and push switches. Launching again under the same device name keeps the
 * stored settings, which is how a restart is played. The fixture's scene notes each pause and back
 * press that reaches it, so an empty list proves that something in front held it back. Engine
 * signals are raised directly, in place of a real window's.
 */
#include "core/CTimeManager.h"
#include "core/popups/CPopupManager.h"
#include "core/popups/ReconfirmTextPopup.h"
#include "core/popups/ServerEventPopup.h"
#include "engine/services/Preferences.h"
#include "platform/CApplicationManager.h"
#include "state/UserData.h"
#include "tests/platform/PlatformTest.h"

namespace varnok {
namespace {

using namespace testing;
using enum CApplicationManager::eNotifications;
using PushId = CCorvexManager::LocalPushId;
using Notifications = PlatformTest;

class Application : public PlatformTest {
protected:
    /// The offline reward's start time as the next launch finds it.
    DateTime OfflineStartAtNextLaunch() {
        Launch();
        RunTitle();
        LoadPlayer();
        return CDataManager::userData().offlineRewardData.offlineStartTime;
    }
};

// Registers with itself as the lifetime, so destroying a listener ends its registration. It counts
// the presses it gets and answers whether it used them up.
struct Listener : Lifetime {
    explicit Listener(bool consumes) : consumes(consumes) {}

    void Listen(bool once) {
        CApplicationManager::Instance().AddBackButtonListener(
            *this, CApplicationManager::BackButtonHandler::Of<&Listener::OnBack>(*this), once);
    }

    bool OnBack() {
        ++presses;
        return consumes;
    }

    bool consumes;
    int presses = 0;
};

TEST_F(Application, TakesOverTheOlderLanguageSettingAndKnowsOnlyFourLanguages) {
    Launch();
    // Written between two launches of the same device: the first provides the settings store, the
    // second finds the old key, converts it and removes it.
    Prefs().SetString("Language", "zh-hant");
    Launch();
    EXPECT_TRUE(CApplicationManager::IsChineseTraditional());
    EXPECT_EQ(Prefs().GetInt("GameLanguage"), 41);
    EXPECT_FALSE(Prefs().HasKey("Language"));

    // Japanese is not among the known languages, so the game falls back to English, stored as 10.
    CApplicationManager::UpdateLanguage("ja");
    EXPECT_EQ(Prefs().GetInt("GameLanguage"), 10);
    EXPECT_EQ(Sdk().Configuration().gameLanguage, "en");
    EXPECT_THAT(CApplicationManager::GetVersionText(5), StartsWith("Ver. 1."));
}

TEST_F(Application, AsksOnlyTheNewestBackListenerThenThePopupThenTheScene) {
    StartAsGuest();
    LogIn();
    // In battle the fixture's scene takes the back press as handled.
    isInBattle = true;
    Listener older(true);
    auto newer = std::make_optional<Listener>(false);
    older.Listen(true);
    // Listening twice must count once: a second entry would give older another press below.
    older.Listen(true);
    newer->Listen(false);
    OpenPopup<ReconfirmTextPopup>().SetReconfirmText("?", {});

    Back();
    // The newest listener is asked but does not use the press, so the same press closes the popup.
    // The older listener is passed over.
    EXPECT_EQ(newer->presses, 1);
    EXPECT_FALSE(CPopupManager::Instance().isOpenPopup());
    newer.reset();
    Back();
    // The newest entry is gone, yet this press goes to the scene and not to the older listener,
    // which has its turn later.
    EXPECT_EQ(older.presses, 0);
    Back();
    Back();
    EXPECT_EQ(older.presses, 1);
    EXPECT_THAT(sceneEvents, ElementsAre("back", "back"));
}

TEST_F(Application, LeavesTheSceneAloneBehindAScreenSaverOrAServerNotice) {
    StartAsGuest();
    LoadPlayer();
    isInBattle = true;
    BattleSelection::Instance().burninPreventionState = eBurninPreventionState::DarkMode;
    Back();
    engine->pauseChanged(true);
    engine->focusChanged(true);
    Settle();

    // The screen saver is lifted first, so the server notice alone has to hold back the last
    // press.
    BattleSelection::Instance().burninPreventionState = eBurninPreventionState::None;
    CGameUtils::ShowServerErrPopup("Stopped", ServerErrorAction::Quit);
    Back();
    EXPECT_THAT(sceneEvents, IsEmpty());
}

TEST_F(Application, OnlyTimeWithTheGameClosedEarnsAnOfflineRewardAndAnUnclaimedOneIsKept) {
    StartAsGuest();
    LoadPlayer();
    CDataManager::Instance()->isReceiveOfflineReward = true;
    engine->pauseChanged(true);
    EXPECT_EQ(CDataManager::userData().offlineRewardData.offlineStartTime, CTimeManager::Now());
    EXPECT_THAT(sceneEvents, ElementsAre("pause"));
    engine->focusChanged(true);
    Settle();
    // Coming back from a pause clears the start time, so the next launch finds none.
    EXPECT_TRUE(OfflineStartAtNextLaunch().IsNone());

    const DateTime closing(2026, 3, 4, 15);
    // The launch inside OfflineStartAtNextLaunch builds a new data manager, so the flag has to be
    // set again.
    CDataManager::Instance()->isReceiveOfflineReward = true;
    CTimeManager::Instance().m_currentDateTime = closing;
    engine->Quit();
    Step();
    EXPECT_EQ(OfflineStartAtNextLaunch(), closing);

    // The flag is left unset this time: the reward is unclaimed, and neither pausing nor quitting
    // may overwrite its start time.
    engine->pauseChanged(true);
    engine->Quit();
    Step();
    EXPECT_EQ(OfflineStartAtNextLaunch(), closing);
}

TEST_F(Notifications, TheSwitchesDependOnEachOtherAndOutlastTheGame) {
    StartAsGuest();
    CApplicationManager::SetNotification(Notice, false);
    Step();
    // Switching Notice off takes Night with it. Turning All on again does not bring Night back,
    // also after a restart.
    EXPECT_FALSE(CApplicationManager::GetNotification(Night));
    EXPECT_TRUE(CApplicationManager::ToggleNotification(All));

    Launch();
    RunTitle();
    EXPECT_TRUE(CApplicationManager::GetNotification(All));
    EXPECT_FALSE(CApplicationManager::GetNotification(Night));
}

TEST_F(Notifications, SavedPushesComeBackWithTheTimeThatIsLeft) {
    StartAsGuest();
    CApplicationManager::SetNotification(Game, false);
    CCorvexManager::RegisterLocalPush(PushId::TimeReward_Gold, 200, 203, 50);
    CCorvexManager::RegisterLocalPush(PushId::ForgeItemGacha_WeaponBox_Rare_Ad, 204, 205, 100);
    // With no time left there is nothing to keep, so no entry is saved for it.
    CCorvexManager::RegisterLocalPush(PushId::ShopRewardAdsGem, 206, 207, 0);
    EXPECT_THAT(Sdk().PendingPushes(), IsEmpty());
    EXPECT_FALSE(Prefs().HasKey("SavedLocalPush_300"));

    // A minute has passed: the push of 50 seconds is over and its entry removed, while the one of
    // 100 seconds has 40 left.
    CTimeManager::Instance().m_currentDateTime = DateTime(2026, 3, 4, 12, 1);
    CApplicationManager::SetNotification(Game, true);
    EXPECT_FALSE(Prefs().HasKey("SavedLocalPush_100"));
    EXPECT_THAT(Sdk().PendingPushes(), ElementsAre(Field(&PendingPush::id, 200)));

    Launch();
    RunTitle();
    // The 40 seconds run on over the relaunch, so 38 show nothing and 2 more bring the banner.
    clock->Skip(38);
    Step();
    EXPECT_FALSE(screen->IsVisible("PushBanner"));
    clock->Skip(2);
    Step();
    EXPECT_EQ(screen->TextOf("PushBanner/titleText"), "A free equipment box is ready");
}

} // namespace
} // namespace varnok
