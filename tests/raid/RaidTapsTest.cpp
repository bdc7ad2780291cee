/*
 * Plays the raid as a player does, by taps through the whole game, from the lobby and the raid tab
 * to the fight and its result. Each test enters as a prepared player, opens the tab and then
 * checks the screen, the save requests that the game sent and the player's data. Relaunching and
 * entering again shows what was really saved, since the data then has to come back from the store
 * and not from memory.
 */
#include <gmock/gmock.h>

#include "core/CSpriteManager.h"
#include "lobby/hero/CLobbyDirectionManager.h"
#include "rules/raid/RaidEntry.h"
#include "rules/raid/RaidScore.h"
#include "tests/play/PlayTest.h"
#include "tests/state/ChartItems.h"

namespace varnok {
namespace {

using testing::ElementsAre;

constexpr double kWeek = 7 * 24 * 60 * 60;
// The longest that a test waits for a fight's result, in seconds.
constexpr double kFightSeconds = 400;

class RaidByTaps : public PlayTest {
protected:
    static RaidStageTable& Boss(int stage) { return CDataManager::dicRaidStageTable.At(stage); }
    static int64_t Tickets() { return user().coinData.GetCurrentCoin("RaidStageTicket"); }

    /// A player who may go into the raid and has seen its story, with a party of one sword and two tickets.
    void EnterTheRaid(const std::function<void(UserData&)>& change = {}) {
        EnterAs([&](UserData& player) {
            player.playerData.level = CDataManager::GetConst("Unlock_Level_RaidStage");
            player.raidCharacterOrderData.liRaidChracterOrder = {"Sword", "-1", "-1", "-1"};
            player.coinData.SetCurrentCoin("RaidStageTicket", 2);
            player.dicCutSceneDatas.At("CutScene_RaidStage").isCheck = true;
            if (change) {
                change(player);
            }
        });
    }

    void OpenTheTab() {
        game.TapWhenReady("battleButton");
        game.TapWhenReady("raidCard/cardButton");
        game.Until("Battle_RaidStage");
    }

    /// Fights one attempt from the tab and waits for its result. Only the saves are kept.
    std::vector<std::string> Fight() {
        game.TakeRequests();
        game.Tap("battleStartButton");
        game.Until("RaidStageClearPopup", kFightSeconds);
        std::vector<std::string> writes = game.TakeRequests();
        // Goes by the beginning of the request, so score updates and batches are kept along with
        // single updates.
        std::erase_if(writes, [](const std::string& request) { return !request.starts_with("DB_UPDATE"); });
        return writes;
    }
};

TEST_F(RaidByTaps, ThePartyOrderIsChosenByTapsSavedAtEachChoiceAndKeptAfterARestart) {
    EnterTheRaid();
    OpenTheTab();
    game.Tap("orderButton");
    // Clears the list, so that only the saves made by the choices below are counted.
    game.TakeRequests();
    // The axe goes to the third place, then the sword moves from the first to the fourth, which empties the first;
    // then the axe is taken out again.
    for (const char* tap : {"raidCharacterOrderView2/selectButton", "raidCharacterOrderView2/weaponTypeButton1",
                            "raidCharacterOrderView3/selectButton", "raidCharacterOrderView3/weaponTypeButton0"}) {
        game.Tap(tap);
    }
    // Four taps make two saves: selecting a place sends nothing, choosing a weapon does. The order
    // goes from Sword, -1, -1, -1 to Sword, -1, Axe, -1 and then to -1, -1, Axe, Sword.
    EXPECT_THAT(game.TakeRequests(),
                ElementsAre("DB_UPDATE RaidCharacterOrderData", "DB_UPDATE RaidCharacterOrderData"));
    EXPECT_TRUE(Shows("raidCharacterOrderView0/characterEmptyRoot"));
    EXPECT_FALSE(Shows("raidCharacterOrderView0/clearButton")) << "an empty place has nothing to clear";
    game.Tap("raidCharacterOrderView2/clearButton");
    EXPECT_THAT(game.TakeRequests(), ElementsAre("DB_UPDATE RaidCharacterOrderData"));

    game.Back();
    EXPECT_EQ(TopPopup(), "Battle_RaidStage") << "the back key closes only the panel";
    // The sword now stands in the fourth place and the first is empty, so the start button must
    // leave the tab open.
    game.Tap("battleStartButton");
    EXPECT_EQ(TopPopup(), "Battle_RaidStage") << "no leader, no raid";

    game.Relaunch();
    game.Enter();
    EXPECT_THAT(user().raidCharacterOrderData.liRaidChracterOrder, ElementsAre("-1", "-1", "-1", "Sword"));
}

TEST_F(RaidByTaps, TheWardrobeOpenedFromThePartyOrderHidesItsFiguresAndRedrawsThemWhenItCloses) {
    EnterTheRaid([](UserData& player) {
        // Owned but not worn, so the wardrobe has something to put on that the portrait does not
        // show yet.
        player.dicCostumeDatas.At(kGoldCostume) = {.costumeId = kGoldCostume, .isPurchase = true};
        for (auto& [id, scene] : player.dicCutSceneDatas) {
            scene.isCheck = true;
        }
    });
    // Gives the sprite of the first costume image found under the leader's place. An image that is
    // missing from the screen's dump counts as hidden.
    const auto leaderPortrait = [this] {
        for (const NodeReport& node : game.Screen().Dump()) {
            if (node.path.find("raidCharacterOrderView0") != std::string::npos && node.path.ends_with("costumeImage")) {
                return node.sprite;
            }
        }
        return std::string("(hidden)");
    };
    const std::string gold =
        CSpriteManager::GetCostumeSprites(CDataManager::dicCostumeTable.At(kGoldCostume).costumePortraitId);
    OpenTheTab();
    game.Tap("orderButton");
    // Makes sure that the gold portrait is not there from the start; otherwise the last check
    // would pass without a redraw.
    ASSERT_NE(leaderPortrait(), gold);

    game.Tap("raidOrderSettingPopup/costumeButton");
    game.Until("CostumePopup");
    EXPECT_EQ(leaderPortrait(), "(hidden)") << "the party's figures would stand over the wardrobe";
    game.Tap("CostumeUi[1]/costumeButton");
    game.Tap("CostumePopup/equipButton");
    game.Tap("CostumePopup/closeButton");
    // The order panel is no popup of its own, so closing the wardrobe brings the raid tab back to
    // the top with the panel still showing.
    EXPECT_EQ(TopPopup(), "Battle_RaidStage");
    EXPECT_EQ(leaderPortrait(), gold);
}

// A new player's sword wears the first costume and his axe none.
TEST_F(RaidByTaps, AStyleWithoutACostumeShowsThePlainFaceAndAnEmptyPlaceShowsItsFrameInTheTabAndTheOrder) {
    EnterTheRaid([](UserData& player) {
        player.raidCharacterOrderData.liRaidChracterOrder = {"Sword", "Axe", "-1", "-1"};
    });
    // The same lookup serves the tab and the order panel, which name their places differently.
    const auto face = [this](std::string_view place) {
        for (const NodeReport& node : game.Screen().Dump()) {
            if (node.path.find(place) != std::string::npos && node.path.ends_with("costumeImage")) {
                return node.sprite;
            }
        }
        return std::string("(hidden)");
    };
    const std::string plain = CSpriteManager::GetCostumeSprites("Ch_None_Portrait");
    OpenTheTab();
    EXPECT_EQ(face("raidCharacterInfoView0"), CSpriteManager::GetCostumeSprites("Costume_Portrait_100"));
    EXPECT_EQ(face("raidCharacterInfoView1"), plain);
    // The axe has no costume but does fill his place, so he gets the plain face and not the empty
    // frame; the two places after him get the frame.
    EXPECT_FALSE(Shows("raidCharacterInfoView1/emptyRoot"));
    EXPECT_TRUE(Shows("raidCharacterInfoView2/emptyRoot"));
    EXPECT_TRUE(Shows("raidCharacterInfoView3/emptyRoot"));

    game.Tap("orderButton");
    EXPECT_EQ(face("raidCharacterOrderView1"), plain);
    EXPECT_TRUE(Shows("raidCharacterOrderView2/characterEmptyRoot"));
}

// Dresses the axe in a costume whose head differs from the sword's, so that the change can be seen
// on the hero's figure when the raid starts.
TEST_F(RaidByTaps, TheHeroLeavesTheLobbyInTheLeadersCostumeAndWeapon) {
    // He is dressed for the sword; the axe leads the party, in a costume of another look.
    EnterTheRaid([](UserData& player) {
        player.raidCharacterOrderData.liRaidChracterOrder = {"Axe", "-1", "-1", "-1"};
        const std::string& swordHead =
            CDataManager::dicCostumeTable.At(FindRaidCostume(player, "Sword")->costumeId).liResourceNames[0];
        // Takes the first costume in the table whose head sprite differs from that of the sword's
        // costume.
        const auto own = std::ranges::find_if(CDataManager::dicCostumeTable, [&](const auto& entry) {
            return entry.second.liResourceNames[0] != swordHead;
        });
        // Gives the chosen costume to the axe and takes off any other that he wore, so that only
        // one costume can be found for him.
        for (auto& [id, costume] : player.dicCostumeDatas) {
            if (id == own->first) {
                costume = {.costumeId = id, .isPurchase = true, .equipmentState = "Axe"};
            } else if (costume.equipmentState == "Axe") {
                costume.equipmentState = kNotEquipped;
            }
        }
        for (const auto& [id, rows] : CDataManager::dicEquipmentStatTable) {
            // Any axe in the weapon slot will do, so the search ends at the first. The added item
            // is the last in the list, which is how it gets equipped on the next lines.
            if (rows.front().equipment_MainType == kWeaponSlot && rows.front().equipment_SubType == "Axe") {
                player.AddItemData(MakeItem({.itemId = id, .grade = rows.front().grade}));
                player.liItemDatas.back()->equipmentState = "Axe";
                break;
            }
        }
    });
    const CostumeData* worn = FindRaidCostume(user(), "Axe");
    ASSERT_NE(worn, nullptr);
    const std::string head =
        CSpriteManager::GetCostumeSprites(CDataManager::dicCostumeTable.At(worn->costumeId).liResourceNames[0]);
    // Refers to the lobby's live figure, so the same name shows the hero before and after the
    // start button.
    const Figure& hero = CLobbyDirectionManager::Instance().LobbyPlayer().figure;
    EXPECT_NE(hero.SlotSprite(PlayerBase::kHeadSlot), head);
    const ItemData* axe = FindRaidWeapon(user(), "Axe");
    ASSERT_NE(axe, nullptr);
    OpenTheTab();
    game.Tap("battleStartButton");
    // Read straight after the tap: the hero has to be dressed at once, before the fight begins.
    EXPECT_EQ(hero.SlotSprite(PlayerBase::kHeadSlot), head);
    EXPECT_EQ(hero.SlotSprite(PlayerBase::kWeaponSlotIndex),
              CSpriteManager::GetDynamicSprites(CDataManager::dicEquipmentNameTable.At(axe->itemId).resourceName));
    // Waits for the result as well, so the start is shown to lead into a whole raid.
    game.Until("RaidStageClearPopup", kFightSeconds);
}

// Follows one win through its saves, the ranking board, a restart and the weekly reset.
TEST_F(RaidByTaps, AWonRaidMovesToTheNextBossWholeSpendsNoTicketAndTheWeeklyResetMailsItsScore) {
    // With a single point of health left, the first hit decides the raid.
    EnterTheRaid([](UserData& player) { player.raidData.currentEnemyHp = 1; });
    OpenTheTab();
    // The score goes out first, then one batch with everything that the win changed. StageData is
    // in it because the next boss is open.
    EXPECT_THAT(Fight(), ElementsAre("DB_UPDATE_USER_SCORE", "DB_UPDATE_BATCH PlayerData StageData CoinData RaidData"));
    EXPECT_TRUE(Shows("RaidStageClearPopup/nextStageButton"));
    game.Back();
    game.Until("LobbyScene");
    // The score is on the board, the player at its head.
    OpenTheTab();
    game.Tap("rankingButton");
    game.Wait(1);
    game.Expect("myRankView/rankNumberText", "1");
    game.Back();
    EXPECT_EQ(TopPopup(), "Battle_RaidStage") << "the back key closes only the board";

    game.Relaunch();
    game.Enter();
    EXPECT_EQ(user().stageData.raidPossibleStageType1, 2);
    EXPECT_EQ(user().raidData.currentEnemyHp, Boss(2).enemyHp);
    // Both tickets are still there after the win.
    EXPECT_EQ(Tickets(), 2);
    // The best is the score for the first boss with 0 percent of his health left.
    EXPECT_EQ(user().rankData.rankRaidStage.score, GetRaidRankScore(1, 0));

    // A week on, the board has been settled: the player's best is gone, the raid is back on its first boss, and the
    // board's pay is in the mailbox.
    game.Relaunch(kWeek);
    game.Enter();
    EXPECT_EQ(user().rankData.rankRaidStage.score, 0);
    EXPECT_EQ(user().stageData.raidPossibleStageType1, 1);
    game.TapWhenReady("mailButton");
    game.Until("Mail[0]");
}

// One way of losing: a name for the test and the change to the boss that brings the loss about. A
// plain function pointer is enough, as the lambdas below capture nothing.
struct LostRaid {
    std::string_view name;
    void (*change)(RaidStageTable& boss);
};

class RaidLost : public RaidByTaps, public testing::WithParamInterface<LostRaid> {};

// Runs once for each way of losing, since a wipe and a timeout must cost the same and leave the
// same traces.
TEST_P(RaidLost, CostsATicketAndAnAttemptAndTheBossKeepsHisWoundsAfterARestart) {
    EnterTheRaid([](UserData& player) { player.raidData.currentEnemyHp = Boss(1).enemyHp; });
    // Changes only the blows or the time limit, so the full health set above still matches the
    // table.
    GetParam().change(Boss(1));
    OpenTheTab();
    // Raises the attempts from one to two, which the two tickets allow.
    game.Tap("rightCountButton");
    // Unlike after a win, the batch holds no PlayerData or StageData: a loss opens no new stage.
    EXPECT_THAT(Fight(), ElementsAre("DB_UPDATE_USER_SCORE", "DB_UPDATE_BATCH CoinData RaidData"));
    EXPECT_EQ(Tickets(), 1);
    EXPECT_EQ(BattleSelection::Instance().raidStageBattleCount, 1) << "one of two attempts is left";
    const double left = user().raidData.currentEnemyHp;
    // The health left must lie strictly between nothing and full, so the attempt did wound the
    // boss without beating him.
    EXPECT_LT(left, Boss(1).enemyHp);
    EXPECT_GT(left, 0);

    game.Relaunch();
    game.Enter();
    EXPECT_EQ(user().raidData.currentEnemyHp, left);
    EXPECT_EQ(user().stageData.raidPossibleStageType1, 1);
    // Compared with the score for a boss at 100 percent health, so the wounds alone must have
    // raised it.
    EXPECT_GT(user().rankData.rankRaidStage.score, GetRaidRankScore(1, 100));
}

// The last argument names the cases, so a failure reads as Wipe or TimeOut and not as a number.
INSTANTIATE_TEST_SUITE_P(WipeAndTimeOut, RaidLost,
                         testing::Values(LostRaid{"Wipe",
                                                  [](RaidStageTable& boss) {
                                                      boss.liDamageValues = {1'000'000'000'000, 1'000'000'000'000, 0};
                                                  }},
                                         LostRaid{"TimeOut",
                                                  [](RaidStageTable& boss) {
                                                      // The boss does no damage, so the party cannot fall
                                                      // and only the limit of three seconds ends the
                                                      // fight.
                                                      boss.liDamageValues = {0, 0, 0};
                                                      boss.stageClearLimitTime = 3;
                                                  }}),
                         [](const testing::TestParamInfo<LostRaid>& info) { return std::string(info.param.name); });

} // namespace
} // namespace varnok
