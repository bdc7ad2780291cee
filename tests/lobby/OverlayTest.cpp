/*
 * Checks the lobby overlay as a whole: locks, refused taps, the experience bar, badges, the back
 * key and the fit of the layout. Most tests prepare the player's data, build the overlay at a
 * guide step and read the screen. Much of the overlay is settled when it is built, so a changed
 * level or language is followed by a new entry before the result is read.
 */
#include "base/Format.h"
#include "engine/services/Preferences.h"
#include "tests/lobby/OverlayFixture.h"

namespace varnok {
namespace {

using LobbyOverlay = OverlayFixture;

TEST_F(LobbyOverlay, LocksOpenAtTheirStepsAndTheFirstBattleIsFree) {
    struct Case {
        int step;
        std::string locked;
    };
    // Battle is open at step 1, locked at step 2 and open again from step 3. Mind opens at 2,
    // force at 5 and buff at 11, and a step far beyond these keeps them all open.
    const Case cases[] = {{1, "mind force buff "},
                          {2, "battle force buff "},
                          {3, "force buff "},
                          {4, "force buff "},
                          {5, "buff "},
                          {10, "buff "},
                          {11, ""},
                          {1000, ""}};
    for (const auto& [step, expected] : cases) {
        EnterAt(step);
        std::string locked;
        for (const std::string name : {"battle", "mind", "force", "buff"}) {
            // The names are joined in the order of the loop, each with a space after it, and the
            // expected texts above must keep that form.
            locked += screen.IsVisible(name + "Button/lockImage") ? name + " " : "";
        }
        EXPECT_EQ(locked, expected) << "step " << step;
    }
}

TEST_F(LobbyOverlay, ARefusedTapSaysWhyAndOpensNothing) {
    user().stageData.normalPossibleStage = 2;
    EnterAt(2);
    EXPECT_EQ(ToastOfTap("forceButton"), "Opens at guide step 5.");
    EXPECT_EQ(ToastOfTap("battleButton"), "Opens at guide step 3.");
    // The step stays at 2, where the battle is locked, yet the answer changes with each thing
    // taken off. The missing weapon is named before the missing costume, and the costume before
    // the lock.
    for (auto& [id, costume] : user().dicCostumeDatas) {
        costume.equipmentState = kNotEquipped;
    }
    EXPECT_TRUE(ToastOfTap("battleButton").starts_with("Put on a costume"));
    user().dicCurrentEquipmentItem = {};
    EXPECT_EQ(ToastOfTap("battleButton"), "Equip a weapon first.");
    EXPECT_FALSE(CPopupManager::Instance().isOpenPopup());
}

TEST_F(LobbyOverlay, TheExperienceNeverReadsBelowNothingNorFullTooSoon) {
    EnterAt(1);
    // With 100000 points to a level, 1000 points are one percent, so the cases can be read off
    // directly.
    CDataManager::dicLevelTable.At(1).exp = 100'000;
    // Percentages are cut and not rounded: 64275 is 64.275 and reads 64.27, and 99996 is 99.996
    // and must not read 100.00 before the level is full.
    const std::pair<int, std::string> cases[] = {
        {0, "0.00"}, {1, "0.00"}, {64'275, "64.27"}, {99'996, "99.99"}, {100'000, "100.00"}};
    for (const auto& [exp, percent] : cases) {
        user().playerData.exp = exp;
        LobbyRefresh::actUpdateLobbyInfo();
        EXPECT_TRUE(screen.TextOf("userExpProgressBar").starts_with(percent)) << screen.TextOf("userExpProgressBar");
    }
}

TEST_F(LobbyOverlay, TheBoostIsExplainedToABeginnerOnly) {
    EnterAt(1);
    Tap("beginnerBuffIcon");
    EXPECT_EQ(screen.TextOf("reconfirmText"), "Your beginner's boost is on.\nExperience ×3, coins ×4, medals ×4");
    user().playerData.level = 45;
    EnterAt(1);
    EXPECT_FALSE(screen.IsVisible("beginnerBuffIcon"));
}

TEST_F(LobbyOverlay, TheBackKeyClosesAPopupBeforeTheMenuUnderIt) {
    EnterAt(1);
    Tap("menuButton");
    Tap("coinBagButton");
    screen.PressBack();
    Pass(0.5f);
    EXPECT_FALSE(screen.IsVisible("CoinBagPopup"));
    EXPECT_TRUE(screen.IsVisible("LobbySpreadContents"));
    screen.PressBack();
    EXPECT_FALSE(screen.IsVisible("LobbySpreadContents"));
}

TEST_F(LobbyOverlay, TheCommunityAndItsBadgeAreForKoreanPlayersOnly) {
    // These two settings and the loops below put out the other causes of a lit menu badge, so that
    // the community alone decides it.
    Prefs().SetInt("NoticeFirstClick", 1);
    Prefs().SetInt("RankClick", 1);
    for (auto& [id, mission] : user().dicMissionDatas) {
        mission.currentCount = 0;
    }
    user().monthlyAttendanceData.isReceive = true; // Or today's calendars would light the menu too.
    user().seasonAttendanceData.isReceive = true;
    for (auto& [id, entry] : user().dicItemBooksDatas) {
        entry.isPossibleGain = false; // The starting sword's reward would light the menu too.
    }
    EnterAt(1);
    Tap("menuButton");
    EXPECT_FALSE(screen.IsVisible("naverCafe"));
    EXPECT_FALSE(screen.IsVisible("menuBadge"));

    Speak(LanguageState::Korean);
    EnterAt(1);
    Tap("menuButton");
    EXPECT_TRUE(screen.IsVisible("menuBadge"));
    Tap("naverCafe");
    EXPECT_FALSE(screen.IsVisible("naverCafeBadge"));
    EXPECT_FALSE(screen.IsVisible("menuBadge"));
}

TEST_F(LobbyOverlay, OnlyTheLastWalkToABattleArrivesAndNoTapGetsThroughMeanwhile) {
    EnterAt(1);
    CLobbyDirectionManager& direction = CLobbyDirectionManager::Instance();
    std::string arrivals;
    direction.OnStartToIdleMove();
    direction.OnIdleToBattleMove([&] { arrivals += "first"; });
    Pass(1);
    // Replaces the walk begun a second ago. The first would have arrived about one second into the
    // wait below, so an empty text at 1.9 seconds shows that it was dropped.
    direction.OnIdleToBattleMove([&] { arrivals += "second"; });
    LobbyRefresh::actUiLockPanelOnOff(true);
    Pass(1.9f);
    EXPECT_EQ(arrivals, "");
    // The lock panel is on, so a reason is given why the button cannot be tapped.
    EXPECT_TRUE(screen.WhyNotTappable("menuButton"));
    Pass(0.2f);
    EXPECT_EQ(arrivals, "second");
}

TEST_F(LobbyOverlay, ItFitsInEveryLanguageAndShape) {
    BecomeVeteran();
    user().playerData.level = 38;
    // Multiplies before dividing, so whole numbers still give two thirds of the level.
    user().playerData.exp = CDataManager::dicLevelTable.At(38).exp * 2 / 3;
    user().dicForceStatDatas.At(101).isActivating = true;
    user().dicForceStatDatas.At(101).upgradeEndTime = Now().AddSeconds(5050);
    user().dicBuffStatDatas.At(1000).isActivating = true;
    // Width, height and guide step: a wide, a squarer and a very long screen, each with a
    // different set of locks.
    const int shapes[][3] = {{1280, 720, 5}, {1280, 960, 1}, {1600, 720, 12}};
    for (const LanguageState language : kLanguages) {
        Speak(language);
        for (const auto& [width, height, step] : shapes) {
            screen.Resize(width, height);
            EnterAt(step, step == 12 ? 0 : 1);
            CLobbyDirectionManager::Instance().OnStartToIdleMove();
            Pass(2.5f);
            // The squarer shape is looked at with the menu open, so the menu's layout is covered
            // in each language too.
            if (step == 1) {
                Tap("menuButton");
            }
            // Language and size are both in the name, so each picture has its own.
            Inspect(Format("lobby-{0}-{1}x{2}", static_cast<int>(language), width, height));
        }
    }
}

} // namespace
} // namespace varnok
