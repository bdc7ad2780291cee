/*
 * Plays the pass popup through its buttons and checks gems, saves, toasts, badge and pictures.
 * Each test enters with a prepared player, opens the popup through OpenPasses and addresses a
 * reward button by its line and track. OpenPasses empties the request log, so the requests taken
 * afterwards belong to the claims alone. Gem checks compare with a balance read before the claim,
 * which keeps them independent of the player's starting wallet.
 */
#include <gmock/gmock.h>

#include "core/popups/CommonTextPopup.h"
#include "tests/play/PlayTest.h"

namespace varnok {
namespace {

using testing::ElementsAre;

// The chart's level pass steps every ten levels: 30 free gems and 200 paid at level 10, then 5 and 25 more a step.
constexpr int kLevelFifty = 4;

class StagePasses : public PlayTest {
protected:
    static int64_t Gems() { return user().coinData.GetCurrentCoin("Gem"); }

    // Keeps the requests that start with DB_UPDATE, in the order they were sent, so other traffic
    // can't disturb a check on what was saved.
    static std::vector<std::string> Saves(std::vector<std::string> requests) {
        std::erase_if(requests, [](const std::string& request) { return !request.starts_with("DB_UPDATE"); });
        return requests;
    }

    static std::string Step(int line, std::string_view track) {
        return "StagePassGroup[" + std::to_string(line) + "]/stagePass" + std::string(track) + "/gainButton";
    }

    // Waits for the step list before it empties the request log, so what opening the popup sent up
    // to then is not mistaken for part of a claim.
    void OpenPasses() {
        game.TapWhenReady("stagePassIcon");
        game.Until("PassPopup/stepRoot");
        game.TakeRequests();
    }

    // Copies the newest toast's text before the wait, so the result does not depend on the toast
    // lasting 1.5 seconds. No toast gives an empty string.
    std::string ToastOfTap(std::string_view path) {
        game.Tap(path);
        const auto& toasts = CommonTextPopup::Instances();
        const std::string text = toasts.empty() ? "" : toasts.back()->text();
        game.Wait(1.5);
        return text;
    }
};

TEST_F(StagePasses, AReachedLevelPaysItsFreeAndPaidGemsOnceEachAndAStepAheadRefuses) {
    EnterAs([](UserData& player) { player.playerData.level = 50; });
    OpenPasses();
    game.TapWhenReady("categoryButton3");
    game.Expect("PassPopup/titleText", "Level Pass");
    const int64_t gems = Gems();

    game.TapWhenReady(Step(kLevelFifty, "Free"));
    EXPECT_EQ(Gems(), gems + 50);
    EXPECT_THAT(Saves(game.TakeRequests()), ElementsAre("DB_UPDATE_BATCH CoinData StagePassData"));
    game.TapWhenReady("ContentsGainPopup/okButton");
    // A second tap on the claimed step must leave the balance as it is.
    game.Tap(Step(kLevelFifty, "Free"));
    EXPECT_EQ(Gems(), gems + 50);

    // The paid track opens by progress alone.
    game.TapWhenReady(Step(kLevelFifty, "Purchase"));
    EXPECT_EQ(Gems(), gems + 50 + 300);
    game.TapWhenReady("ContentsGainPopup/okButton");
    game.TakeRequests();

    // One line further is level 60, above the player's 50: the tap gives a toast, no gems and no
    // save.
    EXPECT_EQ(ToastOfTap(Step(kLevelFifty + 1, "Free")), "Reach level 60 to claim this reward.");
    EXPECT_EQ(Gems(), gems + 350);
    EXPECT_THAT(Saves(game.TakeRequests()), ElementsAre());

    // The flags are read after a relaunch, so they prove that the claims were stored and not just
    // held in memory.
    game.Relaunch();
    game.Enter();
    const StagePassData& step = user().dicLevelPassDatas.At(50);
    EXPECT_TRUE(step.isFreePassGainState && step.isPurchasePassGainState);
    EXPECT_FALSE(user().dicLevelPassDatas.At(60).isFreePassGainState);
}

TEST_F(StagePasses, AStageStepOpensOnlyOncePassedAndEveryStepOpensAtTheLastStage) {
    EnterAs([](UserData& player) { player.stageData.normalPossibleStage = 5; });
    OpenPasses();
    const int64_t gems = Gems();
    // A position of 0 means that the toast begins with "Clear ". Stage 5 is the player's current
    // stage and not yet passed, so the first step still refuses.
    EXPECT_EQ(ToastOfTap(Step(0, "Free")).find("Clear "), 0u);
    EXPECT_EQ(Gems(), gems);
    game.Back();

    const int lastStage = CDataManager::dicStageTable.Count();
    // Progress is changed in the live data while the popup is closed; opening it again shows the
    // steps for the new progress.
    user().stageData.normalPossibleStage = lastStage;
    OpenPasses();
    game.TapWhenReady("passSubButton4");
    // The pass's last step is the last stage itself, which the progress has not passed.
    const int lastLine = 11;
    EXPECT_EQ(CDataManager::dicStagePassTable.At("Stage").Keys().back(), lastStage);
    game.TapWhenReady(Step(lastLine, "Purchase"));
    EXPECT_EQ(Gems(), gems + 200 + 25 * lastLine);
    EXPECT_TRUE(user().dicStagePassDatas.At(lastStage).isPurchasePassGainState);
}

TEST_F(StagePasses, ClearingAStepsStageInBattleOpensBothItsRewards) {
    game.Enter();
    game.BecomeVeteran();
    EnterAs([](UserData& player) {
        player.stageData.normalPossibleStage = 5;
        // The row for stage 5 is replaced with a fresh one, so both its rewards are unclaimed
        // whatever the veteran's data held.
        player.dicStagePassDatas.At(5) = StagePassData{.stagePassNumberId = 5};
    });
    OpenPasses();
    EXPECT_EQ(ToastOfTap(Step(0, "Purchase")).find("Clear "), 0u);
    EXPECT_FALSE(user().dicStagePassDatas.At(5).isPurchasePassGainState);
    game.Back();

    game.TapWhenReady("battleButton");
    game.Tap("normalStageButton");
    // Rows count from 0, so row 4 is stage 5, the player's current stage.
    game.Tap("StageRow[4]/stageButton");
    game.Tap("battleStartButton");
    game.Until("StageClearPopup", 120);
    game.Back();
    game.Until("LobbyScene");
    // Clearing stage 5 must move progress to 6. The test stops here otherwise, as the claims below
    // rest on it.
    ASSERT_EQ(user().stageData.normalPossibleStage, 6);

    OpenPasses();
    const int64_t gems = Gems();
    game.TapWhenReady(Step(0, "Free"));
    game.TapWhenReady("ContentsGainPopup/okButton");
    game.TapWhenReady(Step(0, "Purchase"));
    EXPECT_EQ(Gems(), gems + 30 + 200);
}

TEST_F(StagePasses, TheBadgeShowsWhileARewardWaitsAndIsAskedAgainWhenThePassesClose) {
    // Level 10 reaches the first level step only; nothing else waits.
    EnterAs([](UserData& player) {
        // Level 10 with every stage progress at 1 leaves the first level step's two rewards as the
        // sole reason for the badge. Once both are claimed, closing the popup must hide it.
        player.playerData.level = 10;
        player.stageData.normalPossibleStage = 1;
        player.stageData.riftPossibleStage = 1;
        player.stageData.riftHardPossibeStage = 1;
    });
    EXPECT_TRUE(Shows("stagePassBadge"));
    OpenPasses();
    game.TapWhenReady("categoryButton3");
    game.TapWhenReady(Step(0, "Free"));
    game.TapWhenReady("ContentsGainPopup/okButton");
    game.TapWhenReady(Step(0, "Purchase"));
    game.TapWhenReady("ContentsGainPopup/okButton");
    EXPECT_TRUE(Shows("stagePassBadge")); // A claim alone does not ask again.
    game.Back();
    game.Wait(0.5);
    EXPECT_FALSE(Shows("stagePassBadge"));
}

TEST_F(StagePasses, EachCategoryKeepsItsChosenPassWhileThePopupIsOpen) {
    EnterAs([](UserData&) {});
    OpenPasses();
    game.Expect("PassPopup/titleText", "Stage Pass");
    EXPECT_TRUE(Shows("passSubButton4"));
    game.TapWhenReady("passSubButton2");
    // 125 is the first step of the stage pass picked with passSubButton2. Seeing it again after a
    // visit to another category proves that the choice was kept.
    game.Expect("StagePassGroup[0]/stageNumberText", "125");
    game.TapWhenReady("categoryButton1");
    EXPECT_FALSE(Shows("passSubButton1"));
    game.Expect("StagePassGroup[0]/stageNumberText", "5");
    EXPECT_TRUE(Shows("StagePassGroup[19]")); // The rift pass has twenty steps, the stage passes twelve.
    game.TapWhenReady("categoryButton0");
    game.Expect("StagePassGroup[0]/stageNumberText", "125");
    EXPECT_FALSE(Shows("StagePassGroup[12]"));
}

TEST_F(StagePasses, TheTracksHeadersChangeWithTheCategory) {
    EnterAs([](UserData&) {});
    OpenPasses();
    // Joins the sprites of the four header images in the order of the screen dump, each followed
    // by a space, which is why the expected strings end in one.
    const auto headers = [this] {
        std::string pictures;
        for (const NodeReport& node : game.Screen().Dump()) {
            for (const char* id : {"freeBgImage", "freeImage", "purchaseBgImage", "purchaseImage"}) {
                if (node.path.ends_with(std::string("/") + id)) {
                    pictures += node.sprite + " ";
                }
            }
        }
        return pictures;
    };
    const std::pair<std::string, std::string> cases[] = {
        {"categoryButton1", "Pass_Glow_RiftStage Pass_Free_RiftStage Pass_Glow_RiftStage Pass_Paid_RiftStage "},
        {"categoryButton2",
         "Pass_Glow_RiftHardStage Pass_Free_RiftHardStage Pass_Glow_RiftHardStage Pass_Paid_RiftHardStage "},
        {"categoryButton3", "Pass_Glow_Level Pass_Free_Level Pass_Glow_Level Pass_Paid_Level "},
        {"categoryButton0", "Pass_Glow_Stage Pass_Free_Stage Pass_Glow_Stage Pass_Paid_Stage "},
    };
    // The popup opens on the stage category, the last case. Keeping that case last makes the loop
    // also prove the change back to it.
    EXPECT_EQ(headers(), cases[3].second);
    for (const auto& [tab, pictures] : cases) {
        game.TapWhenReady(tab);
        EXPECT_EQ(headers(), pictures) << tab;
    }
}

} // namespace
} // namespace varnok
