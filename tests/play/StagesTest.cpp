/*
 * Plays normal stages by tapping named nodes, then relaunches the game and checks what was kept.
 * EnterAs prepares the user data; from there on the state moves by taps and waits.
 */
#include "rules/items/MaterialFilter.h"
#include "rules/stages/Road.h"
#include "tests/play/PlayTest.h"

namespace varnok {
namespace {

using Stages = PlayTest;

TEST_F(Stages, ANewPlayerWinsTheFirstStageByTapsAndKeepsItAfterARestart) {
    game.Enter();
    game.TapWhenReady("battleButton");
    game.Tap("normalStageButton");
    game.Tap("battleStartButton");
    game.Until("StageClearPopup", 120);
    game.Wait(2);
    Photograph("FirstWin");
    game.Back();
    game.Until("LobbyScene");
    // Copied before the relaunch, so that the balance found afterwards has something to be held
    // against.
    const int64_t gold = user().coinData.gold;

    game.Relaunch();
    game.Enter();
    EXPECT_GT(gold, 0);
    EXPECT_GE(user().coinData.gold, gold);
    EXPECT_EQ(Road().kind().PossibleStage(user()), 2);
}

TEST_F(Stages, TheAutoSellFilterKeepsItsTicksAndTheBackKeyClosesOnlyIt) {
    EnterAs([](UserData& player) { player.dicPetDatas.At(PetData::KeyPetPanda).isPurchase = true; });
    game.TapWhenReady("battleButton");
    game.Tap("normalStageButton");
    game.Tap("autoSellButton");
    // The second tap on gradeCheck2 takes the first one back, which is why Accepts(2, 2) fails
    // below.
    for (const char* tick : {"minGradeCheck0", "gradeCheck1", "gradeCheck2", "gradeCheck2"}) {
        game.Tap(tick);
    }
    game.Back();
    EXPECT_FALSE(Shows("MaterialSettingPopup"));
    EXPECT_EQ(TopPopup(), "Battle_NormalStage");
    game.Back();
    EXPECT_EQ(TopPopup(), "BattleEntryPopup");

    game.Relaunch();
    // Built without entering the game again, so its ticks can only come from what outlived the
    // relaunch.
    const MaterialFilter filter{eMaterialSetting::InGameAutoSellSetting};
    EXPECT_TRUE(filter.Accepts(1, 2));
    EXPECT_FALSE(filter.Accepts(1, 3));
    EXPECT_FALSE(filter.Accepts(2, 2));
}

} // namespace
} // namespace varnok
