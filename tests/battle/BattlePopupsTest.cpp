/*
 * Opens the battle's popups over the interface and checks how they stack, how long they last and
 * what they call when they close. The constructor sets the language first, so that the interface
 * is built in it, and puts in an empty scene that counts as the stage. Lengths are checked by
 * stepping to just before and just after the moment.
 */
#include "battle/popups/AppearBossDirectionPopup.h"
#include "battle/popups/BurnInPreventionPopup.h"
#include "battle/popups/LevelUpPopup_InGame.h"
#include "battle/popups/ReturnLobbyPopup.h"
#include "core/scenes/CSceneManager.h"
#include "core/scenes/SceneBase.h"
#include "rules/titles/CVarnokTitleManager.h"
#include "tests/battle/OverlayTest.h"

namespace varnok {
namespace {

constexpr int kSecond = 60;

/// Makes the scene count as the stage's.
class EmptyStage : public SceneBase {
public:
    using SceneBase::SceneBase;
    eScene scene() const override { return eScene::StageScene; }
};

class BattlePopups : public OverlayTest, public testing::WithParamInterface<LanguageState> {
protected:
    BattlePopups() {
        SetCurrentLanguage(GetParam());
        Spawn<EmptyStage>(Node::Of(Layer::Scene), "UITouchEffect");
        ShowOverlay();
    }

    static CPopupManager& popups() { return CPopupManager::Instance(); }
    // The language's number in the name keeps the two runs of a test apart.
    void Look(std::string_view name) { Inspect(fmt::format("{}-{}", name, static_cast<int>(GetParam()))); }

    static void AnnounceBoss() {
        const StageTable& stage = CDataManager::dicStageTable.At(10);
        OpenPopup<AppearBossDirectionPopup>().SetAppearBossDirectionPopup(
            CDataManager::GetStrTableLocale(stage.bossNameId), CDataManager::GetStrTableLocale(stage.bossDescId));
    }
};

// Runs each TEST_P below once in English and once in Korean.
INSTANTIATE_TEST_SUITE_P(, BattlePopups, testing::Values(LanguageState::English, LanguageState::Korean));

TEST_P(BattlePopups, TheMenuHoldsEvenTheBossAnnouncementStill) {
    AnnounceBoss();
    Step(kSecond);
    Look("boss");
    // The announcement can't be closed with the back button, unlike the menu further down.
    EXPECT_FALSE(popups().OnBackButton());

    screen.Tap("returnButton");
    Step(5 * kSecond);
    Look("menu");
    EXPECT_TRUE(popups().OnBackButton());
    // The announcement ran 60 steps before the menu, and the 5 seconds under it don't count. These
    // 55 make 115 and the next 10 make 125, so it closes in between, at about 2 seconds.
    Step(kSecond - 5);
    EXPECT_TRUE(popups().IsOpenPopup<AppearBossDirectionPopup>());
    Step(10);
    EXPECT_FALSE(popups().isOpenPopup());
}

TEST_P(BattlePopups, ARestartGoesThroughThoughTheMenuIsTakenAwayWithTheAnnouncement) {
    int stops = 0;
    int loads = 0;
    ReturnLobbyPopup::actStopGame.Set(*this, [&] { ++stops; });
    engine.RegisterScene(ToDesc(eScene::StageScene), [&] { ++loads; });
    AnnounceBoss();
    // Stops 10 steps short of the announcement's end, so that it closes while the restart is under
    // way.
    Step(2 * kSecond - 10);
    screen.Tap("returnButton");
    screen.Tap("restartButton");
    Step(3 * kSecond);
    EXPECT_EQ(stops, 1);
    EXPECT_EQ(loads, 1);
    EXPECT_FALSE(CIndicatorManager::Instance().isActivatingIndicator());
}

TEST_P(BattlePopups, TheLevelUpBannerHandsOverAfterItHasClosed) {
    engine.Scene().Add<CVarnokTitleManager>();
    std::vector<bool> wasOpen;
    // Records whether a popup is still open at the moment of the call. The single false expected
    // below means one call, after the banner has closed.
    OpenPopup<LevelUpPopup_InGame>().SetLevelUpPopup(57, [&] { wasOpen.push_back(popups().isOpenPopup()); });
    Step(78);
    EXPECT_EQ(screen.TextOf("currentLevelText"), "57");
    Step(6);
    EXPECT_THAT(wasOpen, testing::ElementsAre(false));

    // An empty callback has to be accepted as well.
    OpenPopup<LevelUpPopup_InGame>().SetLevelUpPopup(128, {});
    Step(kSecond);
    Look("level-up");
}

TEST_P(BattlePopups, TheScreenSaverDarkensWhenLeftAloneAndOnlyALongSwipeDismissesIt) {
    using enum eBurninPreventionState;
    screen.Tap("screenSaverButton");
    Step(7 * kSecond);
    screen.TapAt({100, 100});
    // The tap started the 10 seconds over: the saver is still light one step before they end,
    // though 17 seconds have passed since it opened.
    Step(10 * kSecond - 1);
    EXPECT_EQ(selection().burninPreventionState, LightMode);
    Step(2);
    EXPECT_EQ(selection().burninPreventionState, DarkMode);
    EXPECT_EQ(screen.ColorAt({640, 570}), kBlack);

    // 120 upwards is too short to dismiss the saver and only brings the light back. The 240 below
    // is enough.
    screen.Drag({640, 570}, {640, 450});
    Step(kSecond);
    EXPECT_EQ(selection().burninPreventionState, LightMode);

    screen.Drag({640, 570}, {640, 330});
    Step(10);
    Look("saver");
    Step(10);
    EXPECT_EQ(selection().burninPreventionState, None);
    EXPECT_FALSE(screen.IsVisible("BurnInPreventionPopup"));
}

} // namespace

} // namespace varnok
