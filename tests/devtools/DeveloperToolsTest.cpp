/*
 * Drives a running game through taps and script lines to check that the developer cheats, menu and
 * coupons change a player's data and save it. Typically a test enters the lobby, notes a balance
 * or an item count, uses one tool, and then compares the user data, the shown text, the top popup
 * or the requests sent. The starting amounts are read before the tool runs, because the
 * expectations are written as differences from them. Coupons are first added through the server's
 * Operator, so that the code exists when the popup sends it.
 */
#include <cmath>

#include "base/Paths.h"
#include "core/define/Numbers.h"
#include "devtools/CheatUtil.h"
#include "devtools/DropBoxTally.h"
#include "devtools/ItemMaker.h"
#include "devtools/Ui_DPSTest.h"
#include "server/Operator.h"
#include "state/BattleSelection.h"
#include "tests/play/PlayTest.h"

namespace varnok {
namespace {

using testing::HasSubstr;

class DeveloperTools : public PlayTest {
protected:
    void OpenMenu() {
        // The menu may already stand open, and then its button is left alone.
        if (!Shows("settingButton")) {
            game.Tap("menuButton");
        }
        game.TapWhenReady("settingButton");
        game.TapWhenReady("developerButton");
    }

    // Returns once the clear button shows, so a caller can count on a running battle.
    void StartFirstStage() {
        game.TapWhenReady("battleButton");
        game.TapWhenReady("normalStageButton");
        game.Tap("StageRow[0]/stageButton");
        game.Tap("battleStartButton");
        game.Until("stageClearButton");
    }
};

TEST_F(DeveloperTools, AScriptMakesAVeteranInAFewLinesThroughTheOrdinarySaves) {
    game.Enter();
    // Drops the requests made on entering, so that the writes printed below belong to the script.
    game.TakeRequests();
    const size_t items = user().liItemDatas.size();
    std::string printed =
        Run("cheat top-level\n"
            "cheat clear-guide\n"
            "cheat items top\n"
            "requests");
    const int64_t gems = user().coinData.GetCurrentCoin("Gem"); // With the level rewards' gems.
    printed += Run("cheat coins Gem 777\nrequests");
    EXPECT_EQ(user().coinData.GetCurrentCoin("Gem"), gems + 777);
    game.Expect("uiLobby/overlayRoot/gameBasicCoins/gemText", Define::GetThousandCutValue(gems + 777));
    EXPECT_EQ(user().playerData.level, CDataManager::dicLevelTable.Count());
    // One past the last row stands for a finished guide: with 40 missions the number would be 41.
    EXPECT_EQ(user().guideMissionData.guideMissionNumber, CDataManager::dicGuideMissionTable.Count() + 1);
    EXPECT_EQ(user().liItemDatas.size(), items + CDataManager::dicEquipmentStatTable.size());
    // A level's reward is saved with the level, in one request.
    for (const char* write : {"DB_UPDATE CoinData\n", "DB_UPDATE_BATCH CoinData PlayerData\n",
                              "DB_UPDATE GuideMissionData\n", "DB_UPDATE InventoryData\n"}) {
        EXPECT_THAT(printed, HasSubstr(write));
    }
    EXPECT_EQ(TopPopup(), "") << "the level-up was claimed, and the script goes on from a calm lobby";

    // Each line is wrong in one way and must be answered with its own reason. The clear cheat is
    // refused here because the game stands in the lobby.
    const struct {
        const char* line;
        const char* reason;
    } refusals[]{
        {"cheat clear-stage", "\"cheat clear-stage\" works only in a battle"},
        {"cheat coins Nope 5", "there is no coin \"Nope\""},
        {"cheat coins Gem lots", "\"lots\" is not a whole number"},
        {"cheat coins Gem", "an argument is missing"},
        {"cheat items 0", "\"0\" is no equipment id"},
        {"cheat fly", "there is no cheat \"fly\""},
    };
    for (const auto& refusal : refusals) {
        EXPECT_THAT(Run(refusal.line), HasSubstr(refusal.reason)) << refusal.line;
    }
    // A refused line must leave no half-done change: balance, shown text and bag are as they were
    // before the refusals.
    EXPECT_EQ(user().coinData.GetCurrentCoin("Gem"), gems + 777);
    game.Expect("uiLobby/overlayRoot/gameBasicCoins/gemText", Define::GetThousandCutValue(gems + 777));
    EXPECT_EQ(user().liItemDatas.size(), items + CDataManager::dicEquipmentStatTable.size());
}

TEST_F(DeveloperTools, TheClearButtonAndTheClearCheatEndABattleAsCleared) {
    // High enough that the first stage's experience raises no level, whose popup would cover the result.
    EnterAs([](UserData& user) { user.playerData.level = 30; });
    StartFirstStage();
    // Letting the fight run first shows that the popup below comes from the button and not from
    // the battle's start.
    game.Wait(2);
    ASSERT_FALSE(Shows("StageClearPopup"));
    game.Tap("stageClearButton");
    game.Until("StageClearPopup", 1);
    EXPECT_EQ(user().stageData.normalPossibleStage, 2) << "the clear is paid as a won fight is";

    game.Tap("currentStageButton");
    game.Until("stageClearButton");
    // Run returns what the script printed, so an empty text means that the cheat was accepted and
    // the popup came in time.
    EXPECT_EQ(Run("cheat clear-stage\nuntil StageClearPopup 1"), "");
}

TEST_F(DeveloperTools, FinishingTheGuideClaimsEveryProgressMissionAndSavesOnce) {
    game.Enter();
    const int steps = CDataManager::dicGuideMissionTable.Count();
    ASSERT_TRUE(CheatUtil::CheatSetClearGuide(user()));
    // The two numbers end differently: the guide's goes one past its table, while
    // varnokMissionNumber stops at the size of its list.
    EXPECT_EQ(user().guideMissionData,
              (GuideMissionData{.guideMissionNumber = steps + 1,
                                .activateCount = 1,
                                .varnokMissionNumber = static_cast<int>(CDataManager::liVarnokMissionTable.size())}));
    game.Enter();
    EXPECT_THAT(game.TakeRequests(), testing::Contains("DB_UPDATE GuideMissionData"));
    // With nothing left to claim, the cheat reports false.
    EXPECT_FALSE(CheatUtil::CheatSetClearGuide(user()));
}

TEST_F(DeveloperTools, TheDropTestDrawsInTheBoxsProportions) {
    game.Enter();
    constexpr int kBox = 1001;
    const std::map<int, int> counts = DropBoxTally::Run(std::to_string(kBox));
    int total = 0;
    for (const DropBoxTable& row : CDataManager::dicDropBoxTable.At(kBox)) {
        // Shares are taken from the sum of the weights, which need not be 100: a weight of 25 in a
        // sum of 200 is a share of 0.125.
        total += row.dropPercent;
    }
    for (const DropBoxTable& row : CDataManager::dicDropBoxTable.At(kBox)) {
        const double share = static_cast<double>(row.dropPercent) / total;
        // Five standard deviations of a binomial count.
        const double allowed = 5 * std::sqrt(DropBoxTally::kDraws * share * (1 - share)) + 1;
        // An item that was never drawn has no entry, and at() then throws, which fails the test
        // too.
        EXPECT_NEAR(counts.at(row.dropBoxItemId), DropBoxTally::kDraws * share, allowed) << row.dropBoxItemId;
    }
    // Text that is no number and an id without a box both give an empty result.
    EXPECT_TRUE(DropBoxTally::Run("no box").empty());
    EXPECT_TRUE(DropBoxTally::Run("999999").empty());
}

TEST_F(DeveloperTools, TheItemMakerFillsTheBagPastItsLimit) {
    game.Enter();
    const size_t before = user().liItemDatas.size();
    EXPECT_FALSE(ItemMaker::MakeOne(user(), "0"));
    EXPECT_EQ(user().liItemDatas.size(), before);
    ItemMaker::MakeEveryTopGrade(user());
    // Asserted rather than expected, since back() below is a newly made item only if the bag grew.
    ASSERT_EQ(user().liItemDatas.size(), before + CDataManager::dicEquipmentStatTable.size());
    EXPECT_EQ(user().liItemDatas.back()->grade, ItemMaker::kTopGrade);
    EXPECT_EQ(user().liItemDatas.back()->itemLevel, ItemMaker::kTopGradeLevel);
}

TEST_F(DeveloperTools, ACouponPaysItsCoinsOnceByTaps) {
    game.Enter();
    // Five uses leave some over after the first, so the second attempt fails because this player
    // has had the coupon, not because it has run out.
    server::Operator(Paths::Data() / "server")
        .AddCoupon({.code = "WELCOME", .gift = server::CoinGift{"Gem", 500}, .uses = 5});
    const int64_t gems = user().coinData.GetCurrentCoin("Gem");
    OpenMenu();
    game.TapWhenReady("DeveloperMenuPopup/couponButton");
    const auto redeem = [&] {
        game.Tap("CouponPopup/inputField");
        // Typed in lower case, the code still matches WELCOME.
        game.Type("welcome");
        game.Tap("CouponPopup/getCouponButton");
    };
    redeem();
    EXPECT_EQ(user().coinData.GetCurrentCoin("Gem"), gems + 500);
    EXPECT_EQ(TopPopup(), "ContentsGainPopup");
    game.Back();
    game.TapWhenReady("DeveloperMenuPopup/couponButton");
    redeem();
    EXPECT_EQ(user().coinData.GetCurrentCoin("Gem"), gems + 500);
    EXPECT_EQ(TextOf("CouponPopup/inputField"), "Enter a coupon code"); // The placeholder of an emptied line.
}

TEST_F(DeveloperTools, ACouponWhoseSaveLosesItsReplyOrIsRefusedPaysExactlyOnce) {
    game.Enter();
    server::Operator(Paths::Data() / "server")
        .AddCoupon({.code = "ONCE", .gift = server::CoinGift{"Gem", 300}, .uses = 5});
    const int64_t gems = user().coinData.GetCurrentCoin("Gem");
    // Redeems the coupon with the given fault put on its save; an empty fault lets everything
    // through.
    const auto redeem = [&](HttpInterception fault) {
        OpenMenu();
        game.TapWhenReady("DeveloperMenuPopup/couponButton");
        game.Tap("CouponPopup/inputField");
        game.Type("once");
        game.interceptor = [fault, isFaulted = false](const HttpRequest& request) mutable {
            const bool isSave = request.Field("request") == "DB_UPDATE_BATCH";
            // Only the first batch save is hit. Testing isSave first keeps other requests from
            // using up the fault, and exchange gives false once and true from then on, so a
            // repeated save passes.
            return isSave && !std::exchange(isFaulted, true) ? fault : HttpInterception{};
        };
        // Emptied here so that the next TakeRequests lists only what this redeeming sent.
        game.TakeRequests();
        game.Tap("CouponPopup/getCouponButton");
        // Removed before returning, so that a later restart meets no fault.
        game.interceptor = {};
    };

    // Refused, the coupon is not spent and nothing is paid: after the restart it pays once.
    redeem(HttpInterception::Answer(R"({"statusCode":500,"message":"Refused"})"));
    EXPECT_THAT(game.TakeRequests(), testing::ElementsAre("DB_COUPON_USE", "DB_UPDATE_BATCH CoinData"));
    game.TapWhenReady("ServerEventPopup/okButton");
    game.Enter();
    EXPECT_EQ(user().coinData.GetCurrentCoin("Gem"), gems);

    // Stored, but its reply lost: asked again, the server answers from memory and spends nothing more.
    redeem(HttpInterception::LoseReply());
    EXPECT_EQ(user().coinData.GetCurrentCoin("Gem"), gems + 300);
    EXPECT_EQ(TopPopup(), "ContentsGainPopup");
    // A balance read after a relaunch shows that the payment was saved, and saved once, rather
    // than just held in memory.
    game.Relaunch();
    game.Enter();
    EXPECT_EQ(user().coinData.GetCurrentCoin("Gem"), gems + 300);
    redeem({});
    EXPECT_EQ(user().coinData.GetCurrentCoin("Gem"), gems + 300) << "a coupon is redeemed once by a player";
}

TEST_F(DeveloperTools, ABoxCouponShowsItsDrawsAndLeavesThePopupForTheNextCode) {
    game.Enter();
    server::Operator(Paths::Data() / "server")
        .AddCoupon({.code = "BOX3", .gift = server::GachaGift{"EpicBoxWeapon_1", 3}});
    const size_t items = user().liItemDatas.size();
    OpenMenu();
    game.TapWhenReady("DeveloperMenuPopup/couponButton");
    game.Tap("CouponPopup/inputField");
    game.Type("box3");
    game.TakeRequests();
    game.Tap("CouponPopup/getCouponButton");
    // The three draws are in the bag before the box is opened on the screen.
    EXPECT_EQ(user().liItemDatas.size(), items + 3);
    // Matched by its start, since more tables may follow in the same batch.
    EXPECT_THAT(game.TakeRequests(), testing::Contains(testing::StartsWith("DB_UPDATE_BATCH InventoryData")));
    ASSERT_EQ(TopPopup(), "ItemGachaOpenPopup");
    game.Tap("ItemGachaOpenPopup/openBoxButton");
    game.Wait(2);
    game.Back();
    // The coupon popup stayed open beneath the draws, so going back returns to it.
    EXPECT_EQ(TopPopup(), "CouponPopup");
}

TEST_F(DeveloperTools, AClosedTrialChapterOpensAndFightsFromTheMenu) {
    // A Wednesday, on which the sword's trials are shut.
    EnterAs([](UserData& user) {
        user.guideMissionData.guideMissionNumber = CDataManager::dicGuideMissionTable.Count() + 1;
        user.stageData.swordPossibleStage = 1002;
    });
    OpenMenu();
    game.Tap("DeveloperMenuPopup/chapterField");
    game.Type("1");
    game.Tap("DeveloperMenuPopup/openChapterButton");
    ASSERT_EQ(TopPopup(), "Battle_DailyWeaponStage");
    // No lock may show, although the trial is shut on this day.
    EXPECT_FALSE(Shows("Chapter[0]/lockImage"));
    EXPECT_THAT(TextOf("stageNameText"), HasSubstr("Sword"));
    game.Tap("battleStartButton");
    game.Until("stageClearButton");
    EXPECT_EQ(BattleSelection::Instance().stageBattleType, eStageBattleType::DailyWeaponStage);

    game.Enter();
    // A chapter that the trials do not have is refused with a message.
    EXPECT_THAT(Run("cheat daily-chapter 9"), HasSubstr("the weapon trials have no chapter 9"));
}

TEST_F(DeveloperTools, TheDamageCounterAddsUpTheFightAndStartsAtNothing) {
    game.Enter();
    // The check for 0 is part of entering, so the second call at the end of the test proves that
    // the first fight's damage was dropped.
    const auto enterDamageTest = [&] {
        OpenMenu();
        game.Tap("DeveloperMenuPopup/damageTestButton");
        game.Until("Ui_DPSTest/damageText");
        EXPECT_EQ(TextOf("Ui_DPSTest/damageText"), "0");
    };
    const auto counted = [] { return CPopupManager::Instance().GetPopup<Ui_DPSTest>()->AccureDamage(); };
    enterDamageTest();
    game.Wait(6); // The hero walks up to the post first.
    const double early = counted();
    EXPECT_GT(early, 0);
    game.Wait(2);
    EXPECT_GT(counted(), early);
    // Text and counter are read with no wait between them, so they show the same moment.
    EXPECT_EQ(TextOf("Ui_DPSTest/damageText"), Define::GetNumSeparator(counted(), true));

    game.Tap("returnButton");
    game.Tap("ReturnLobbyPopup/returnLobbyButton");
    game.Enter();
    enterDamageTest();
}

} // namespace
} // namespace varnok
