/*
 * Checks the raid's rules on the player's data alone, without a scene or a screen. The first group
 * settles finished attempts and looks at what changed in the player: tickets, boss health, stage,
 * pay and best score. The second asks whether a raid may start, and which reason is given when
 * several apply. Both fixtures start from fixed amounts, so the expected numbers can be worked out
 * by hand.
 */
#include "core/define/Names.h"
#include "data/CDataManager.h"
#include "data/TextIds.h"
#include "rules/raid/RaidEntry.h"
#include "rules/raid/RaidResult.h"
#include "rules/stats/CharacterStatus.h"
#include "tests/state/PlayerTest.h"

namespace varnok {
namespace {

// A player at the third boss, who has full health, with one ticket left, four already used and no
// pay or score yet. Any score above zero is therefore a new best at first.
class RaidSettling : public PlayerTest {
protected:
    RaidSettling() {
        user().coinData.SetCurrentCoin("RaidStageTicket", 1);
        user().coinData.SetCurrentCoin("RaidPoint", 0);
        user().coinData.SetCurrentCoin("Gold", 0);
        user().stageData.raidPossibleStageType1 = 3;
        user().raidData = {.currentEnemyHp = Boss(3).enemyHp, .raidStageTicketUsedCount = 4};
        user().rankData.rankRaidStage.score = 0;
    }

    static const RaidStageTable& Boss(int stage) { return CDataManager::dicRaidStageTable.At(stage); }
};

// Settles an attempt that leaves half of the boss's health: the ticket goes from 1 to 0 and the
// used count from 4 to 5, while the stage stays at 3.
TEST_F(RaidSettling, ALossKeepsTheDamageSpendsATicketAndPaysTheLossPay) {
    const double left = Boss(3).enemyHp / 2;
    const RaidSettlement settled = SettleRaid(user(), 3, {.isClear = false, .remainEnemyHp = left}, {});
    EXPECT_EQ(user().raidData.currentEnemyHp, left);
    EXPECT_EQ(user().raidData.raidStageTicketUsedCount, 5);
    EXPECT_EQ(user().coinData["RaidStageTicket"], 0);
    EXPECT_EQ(user().stageData.raidPossibleStageType1, 3);
    // The third boss's loss pay is 16 + 4 x 3.
    EXPECT_EQ(settled.payout.lines, (std::vector<RewardLine>{{"RaidPoint", 28}}));
    EXPECT_EQ(user().coinData["RaidPoint"], 28);
    EXPECT_EQ(settled.remainEnemyHpPercent, 50);
    // Half the health left scores 5,000 less than the 310,000 that a clear of the same boss earns
    // below.
    EXPECT_EQ(settled.score, 305'000);
    EXPECT_TRUE(settled.isNewBest);

    // More health left than the best: nothing to upload. The same score neither.
    EXPECT_FALSE(SettleRaid(user(), 3, {.isClear = false, .remainEnemyHp = Boss(3).enemyHp}, {}).isNewBest);
    EXPECT_FALSE(SettleRaid(user(), 3, {.isClear = false, .remainEnemyHp = left}, {}).isNewBest);
    // The two later settlements did not beat the best, so neither may have written over it.
    EXPECT_EQ(user().rankData.rankRaidStage.score, 305'000);
}

TEST_F(RaidSettling, AClearMovesOnToTheNextBossAtFullHealthAndSpendsNoTicket) {
    const CharacterStatus leader{.goldRate = 1.5f};
    const RaidSettlement settled = SettleRaid(user(), 3, {.isClear = true}, leader);
    EXPECT_EQ(user().stageData.raidPossibleStageType1, 4);
    EXPECT_EQ(user().raidData.currentEnemyHp, Boss(4).enemyHp);
    EXPECT_EQ(user().coinData["RaidStageTicket"], 1);
    EXPECT_EQ(user().raidData.raidStageTicketUsedCount, 4);
    // Fatal, because the lines are read by index below.
    ASSERT_EQ(settled.payout.lines.size(), 3u);
    EXPECT_EQ(settled.payout.lines[0], (RewardLine{"RaidPoint", 140}));
    // Gold is scaled by the leader's rate and its fraction dropped.
    const int64_t gold = Boss(3).liRewardValues[1];
    // The expected amount repeats the product in float before dropping the fraction, since a large
    // amount can round differently in double. With 101 gold the rate of 1.5 gives 151.5, paid as
    // 151.
    EXPECT_EQ(settled.payout.lines[1], (RewardLine{"Gold", static_cast<int64_t>(static_cast<float>(gold) * 1.5f)}));
    EXPECT_EQ(user().coinData["Gold"], settled.payout.lines[1].amount);
    EXPECT_EQ(settled.score, 310'000);

    // After the last boss the health is left as it was.
    const int last = static_cast<int>(CDataManager::dicRaidStageTable.Count());
    user().stageData.raidPossibleStageType1 = last;
    user().raidData.currentEnemyHp = 7;
    SettleRaid(user(), last, {.isClear = true}, leader);
    // The stage moves one past the table, where there is no next boss to take a health from; the
    // odd value 7 shows that the field was not touched.
    EXPECT_EQ(user().stageData.raidPossibleStageType1, last + 1);
    EXPECT_EQ(user().raidData.currentEnemyHp, 7);
}

TEST_F(RaidSettling, AnAttemptThatTheWeeklyResetOvertookCountsForNothing) {
    EXPECT_FALSE(IsRaidResultDiscarded(user(), 3, false));
    EXPECT_TRUE(IsRaidResultDiscarded(user(), 3, true)) << "within the reset";
    // The reset put the player back on the first boss, so a result for the third no longer matches
    // his stage and is dropped even outside the reset window.
    user().stageData.raidPossibleStageType1 = 1;
    EXPECT_TRUE(IsRaidResultDiscarded(user(), 3, false)) << "begun before the reset, ended after it";
}

} // namespace
} // namespace varnok

namespace varnok {
namespace {

// Starts without items or costumes, so a member wears only what the test gives him through Wear.
class RaidStart : public PlayerTest {
protected:
    RaidStart() {
        user().liItemDatas.clear();
        user().dicCostumeDatas.Clear();
        user().coinData.SetCurrentCoin("RaidStageTicket", 2);
    }

    // Every style gets the same item id; equipmentState alone says who holds it. Costumes are
    // keyed by id, so each new one takes the next free number: the first gets 1, the second 2.
    static void Wear(std::string_view style, bool weapon, bool costume) {
        constexpr int kCommonSword = 1100;
        constexpr int kFirstCostume = 1;
        if (weapon) {
            user().AddItemData(MakeItem({.itemId = kCommonSword, .equipmentState = std::string(style)}));
        }
        if (costume) {
            const int id = kFirstCostume + static_cast<int>(user().dicCostumeDatas.size());
            user().dicCostumeDatas[id] = {.costumeId = id, .equipmentState = std::string(style)};
        }
    }

    // Reduces a refusal to its text id; an empty result means that the raid may start.
    static std::optional<int> RefusalText(int battleCount = 1, bool isInResetWindow = false) {
        const std::optional<Refusal> refusal = FindRaidStartRefusal(user(), battleCount, isInResetWindow);
        return refusal ? std::optional(refusal->textId) : std::nullopt;
    }
};

TEST_F(RaidStart, TheFirstMemberShortOfAWeaponOrACostumeDecidesAndTheTicketsCountLast) {
    user().raidCharacterOrderData.liRaidChracterOrder = {"-1", "Sword", "-1", "-1"};
    Wear("Sword", true, true);
    EXPECT_EQ(RefusalText(), TextId::RaidLeaderMissing) << "whoever stands behind";

    // The sword keeps the outfit given above. The axe, in the third place, has a weapon but no
    // costume, and the spear behind him has neither.
    user().raidCharacterOrderData.liRaidChracterOrder = {"Sword", "-1", "Axe", "Spear"};
    Wear("Axe", true, false);
    Wear("Spear", false, false);
    EXPECT_EQ(RefusalText(), TextId::RaidCostumeMissing) << "the earlier member's costume before the later weapon";
    const std::optional<Refusal> refusal = FindRaidStartRefusal(user(), 1, false);
    // The argument names the refused member's place by its index, 2, which counts the empty second
    // place.
    EXPECT_EQ(refusal->arguments, (std::vector<FormatArgument>{Define::GetCharacterOrderName(2)}));
    // With the axe now complete, the spear is the first member who lacks something.
    Wear("Axe", false, true);
    EXPECT_EQ(RefusalText(), TextId::RaidWeaponMissing) << "a member with neither is refused his weapon";

    user().raidCharacterOrderData.liRaidChracterOrder = {"Sword", "-1", "Axe", "-1"};
    EXPECT_EQ(RefusalText(2), std::nullopt);
    EXPECT_EQ(RefusalText(3), TextId::RaidTicketsShort);
    // The two tickets cover one attempt and the party is complete, so only the reset window can
    // refuse here.
    EXPECT_EQ(RefusalText(1, true), TextId::RaidSettling) << "the weekly reset first";
}

TEST(RaidAttempts, StayBetweenOneAndTheTicketsHeld) {
    EXPECT_EQ(StepRaidBattleCount(1, -1, 3), 1);
    EXPECT_EQ(StepRaidBattleCount(2, 1, 3), 3);
    EXPECT_EQ(StepRaidBattleCount(3, 1, 3), 3);
    // The lower bound wins over the tickets: with none held the count stays at 1 and does not fall
    // to 0.
    EXPECT_EQ(StepRaidBattleCount(1, 1, 0), 1) << "no tickets";
}

} // namespace
} // namespace varnok
