/*
 * Saves raid results against the test backend and checks three things: the order of the writes,
 * what a fresh load finds, and when nothing is saved at all. The fixture stores a player with two
 * tickets who stands at stage 2 before a whole boss. Each save is followed by AwaitReplies, so
 * that the writes are complete before they are taken or the player is loaded.
 */
#include "data/CDataManager.h"
#include "raid/result/RaidResultSave.h"
#include "rules/ranking/CRankManager.h"
#include "rules/stats/CharacterStatus.h"
#include "rules/titles/CVarnokTitleManager.h"
#include "tests/state/PlayerTest.h"

namespace varnok {
namespace {

using testing::ElementsAre;

class RaidResultSave : public PlayerTest {
protected:
    RaidResultSave() {
        engine.Kept().Add<CVarnokTitleManager>();
        engine.Kept().Add<CRankManager>().InitRank();
        // Lets the ranking finish its start before the player is changed and saved.
        AwaitReplies();
        user().coinData.SetCurrentCoin("RaidStageTicket", 2);
        user().stageData.raidPossibleStageType1 = 2;
        user().raidData.currentEnemyHp = Boss(2).enemyHp;
        // Stores the starting state, so that a later load differs from it only by what the result
        // saved.
        SaveEverything();
    }

    static const RaidStageTable& Boss(int stage) { return CDataManager::dicRaidStageTable.At(stage); }
};

TEST_F(RaidResultSave, ALossSavesTheWalletAndTheRaidAndARestartFindsTheBossAsItWasLeft) {
    const double left = Boss(2).enemyHp * 0.25;
    ASSERT_TRUE(SaveRaidResult(user(), 2, {.isClear = false, .remainEnemyHp = left}, {}, false));
    AwaitReplies();
    // The new best goes to the board before the wallet is saved.
    EXPECT_THAT(TakeWrites(), ElementsAre("DB_UPDATE_USER_SCORE", "DB_UPDATE_BATCH CoinData RaidData"));
    // Another loss with more health left beats nothing.
    ASSERT_TRUE(SaveRaidResult(user(), 2, {.isClear = false, .remainEnemyHp = left * 2}, {}, false));
    AwaitReplies();
    EXPECT_THAT(TakeWrites(), ElementsAre("DB_UPDATE_BATCH CoinData RaidData"));

    ASSERT_TRUE(LoadPlayer());
    // The health of the last loss is kept, half of the total, and not the better quarter of the
    // first.
    EXPECT_EQ(user().raidData.currentEnemyHp, left * 2);
    // Each of the two losses cost one ticket.
    EXPECT_EQ(user().coinData["RaidStageTicket"], 0);
    EXPECT_EQ(user().stageData.raidPossibleStageType1, 2);
}

TEST_F(RaidResultSave, AClearSavesThePlayerAndHisProgressFirstAndARestartFindsTheNextBossWhole) {
    ASSERT_TRUE(SaveRaidResult(user(), 2, {.isClear = true}, {}, false));
    AwaitReplies();
    EXPECT_THAT(TakeWrites(),
                ElementsAre("DB_UPDATE_USER_SCORE", "DB_UPDATE_BATCH PlayerData StageData CoinData RaidData"));

    ASSERT_TRUE(LoadPlayer());
    EXPECT_EQ(user().stageData.raidPossibleStageType1, 3);
    EXPECT_EQ(user().raidData.currentEnemyHp, Boss(3).enemyHp);
    // A clear costs no ticket.
    EXPECT_EQ(user().coinData["RaidStageTicket"], 2);
}

TEST_F(RaidResultSave, AnAttemptThatTheResetOvertookSavesNothing) {
    user().stageData.raidPossibleStageType1 = 1; // The reset ran during the fight at stage 2.
    // Stage 2 is no longer the player's stage, so its result is refused.
    EXPECT_FALSE(SaveRaidResult(user(), 2, {.isClear = false, .remainEnemyHp = 5}, {}, false));
    // Here the stage fits, and the last argument alone causes the refusal.
    EXPECT_FALSE(SaveRaidResult(user(), 1, {.isClear = false, .remainEnemyHp = 5}, {}, true));
    AwaitReplies();
    EXPECT_THAT(TakeWrites(), testing::IsEmpty());
    // A refused result must leave the data in memory untouched as well.
    EXPECT_EQ(user().raidData.currentEnemyHp, Boss(2).enemyHp);
}

} // namespace
} // namespace varnok
