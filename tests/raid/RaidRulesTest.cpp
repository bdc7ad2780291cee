/*
 * Checks the raid's rules as plain functions on small records, without engine, scene or backend.
 * The boss tests script the random pool, so each choice of attack can be followed roll by roll.
 * The others cover damage shares, the ranking score and its reading back, boosts that must be
 * undone exactly, the places of the party and the weekly reset. Numbers are chosen so that a boost
 * applied twice or a wrong order gives a different result.
 */
#include <vector>

#include "base/Rand.h"
#include "base/RandomSource.h"
#include "data/rows/StageTables.h"
#include "rules/raid/RaidBoss.h"
#include "rules/raid/RaidEntry.h"
#include "rules/raid/RaidMember.h"
#include "rules/raid/RaidMeters.h"
#include "rules/raid/RaidParty.h"
#include "rules/raid/RaidScore.h"
#include "state/records/RaidRecords.h"

namespace varnok {
namespace {

/// Fills the percent pool with the given entries, and then with `rest`.
void ScriptPercentRolls(std::vector<int64_t> entries, int64_t rest) {
    class Scripted : public RandomSource {
    public:
        Scripted(std::vector<int64_t> entries, int64_t rest) : entries(std::move(entries)), rest(rest) {}
        // The requested range is ignored, so the scripted entries must already be valid rolls, in
        // hundredths of a percent.
        int64_t RangeLong(int64_t, int64_t) override { return next < entries.size() ? entries[next++] : rest; }

    private:
        std::vector<int64_t> entries;
        int64_t rest;
        size_t next = 0;
    } source{std::move(entries), rest};
    // The source ends with this function, so the pool has to be filled completely within the call.
    Rand::Refill(source);
}

/// A boss row whose attacks have the given chances, in the chart's order; the running totals as the loader makes them.
RaidStageTable BossRow(std::vector<std::pair<std::string, double>> chances) {
    // Smallest chance first, as the totals depend on it: 60, 30 and 10 become Persistent 10, All
    // 40 and Single 100.
    std::ranges::sort(chances, {}, &std::pair<std::string, double>::second);
    RaidStageTable row;
    double total = 0;
    for (const auto& [kind, percent] : chances) {
        total += percent;
        row.dicDamagePercents[kind] = {kind, 0, total};
    }
    row.enemyHp = 1000;
    row.attributeHoldingTime = 20;
    row.enemyAttackDelay = 3;
    row.persistentDelayTime = 0.5f;
    row.persistentCount = 4;
    return row;
}

TEST(RaidBoss, ChoosesByRunningTotalsHoldsThePoisonBackAndGivesUpOnItAfterAHundredPasses) {
    const RaidStageTable usual = BossRow({{"Single", 60}, {"All", 30}, {"Persistent", 10}});
    // The totals are 10 and 30, so a roll above 3000 passes neither attack. This row reaches the
    // cases where nothing is chosen.
    const RaidStageTable shortOfHundred = BossRow({{"All", 20}, {"Persistent", 10}});
    const RaidStageTable onlyPoison = BossRow({{"Persistent", 100}});
    struct Case {
        const char* what;
        const RaidStageTable& row;
        // With a count of 0 or 1 a poison is refused; at 2 it is let through, and the count goes
        // on from 1.
        int countBefore;
        std::vector<int64_t> rolls;
        int64_t rest;
        const char* chosen;
        int countAfter;
    };
    // Each attack takes one roll, in the order of the totals, and passes up to its total in
    // hundredths: 1001 misses Persistent's 1000, 4001 misses All's 4000, and 9999 is within
    // Single's 10000. A refused poison starts the pass again with new rolls: 1000 picks Persistent
    // too early, then three times 9999 lead to Single.
    const Case cases[] = {
        // Persistent at 10, All at 40, Single at 100: the last always passes.
        {"the first two fail", usual, 0, {1001, 4001}, 9999, "Single", 1},
        {"all within its total", usual, 0, {1001, 4000}, 9999, "All", 1},
        {"a poison too early is rolled again", usual, 1, {1000, 9999, 9999}, 9999, "Single", 2},
        {"a poison after two others", usual, 2, {1000}, 9999, "Persistent", 1},
        {"a refused poison and then no pass keeps it, uncounted",
         shortOfHundred,
         0,
         {0, 9999, 9999},
         9999,
         "Persistent",
         0},
        {"nothing passes: the last choice stands", shortOfHundred, 3, {}, 9999, "Single", 3},
        {"only a poison, refused a hundred times", onlyPoison, 0, {}, 0, "Single", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ScriptPercentRolls(c.rolls, c.rest);
        // Only the count is set, so the "Single" expected when nothing passes is the state's own
        // initial attack.
        RaidBossState boss{.currentAttackCount = c.countBefore};
        ChooseRaidAttack(c.row, boss);
        EXPECT_EQ(boss.raidEnemyAttackType, c.chosen);
        EXPECT_EQ(boss.currentAttackCount, c.countAfter);
    }
}

TEST(RaidBoss, AttacksOnItsFirstFramePoisonsAtOnceAndWarnsFiveSecondsBeforeEachChange) {
    RaidStageTable row = BossRow({{"Persistent", 100}});
    // The boss comes in with 600 of the row's 1000 health, as one left over from an earlier fight.
    RaidBossState boss = SetRaidBoss(row, 600);
    EXPECT_EQ(boss.startHp, 1000);
    EXPECT_FALSE(StepRaidBoss(row, boss, 1).attackStarted) << "the fight has not started";

    boss.isBattle = true;
    // Two attacks already counted let the very first choice be a poison.
    boss.currentAttackCount = 2;
    // A roll of 0 passes any chance, so Persistent is picked whenever the row is asked.
    ScriptPercentRolls({}, 0);
    // Quarter seconds add up without rounding, so the times 15 and 20 are met exactly.
    RaidBossStep first = StepRaidBoss(row, boss, 0.25f);
    EXPECT_EQ(first.attackStarted, "Persistent");
    EXPECT_TRUE(first.isPoisonStarted);
    EXPECT_EQ(first.poisonTicks, 1);
    EXPECT_FALSE(first.isWarningOpened);

    int ticks = first.poisonTicks;
    bool ended = false;
    int warnings = 0;
    int changes = 0;
    // Up to 20.25 s: a change at 20 s, its warning at 15 s; the next attack at 3 s stays unchosen (below).
    for (int frame = 1; frame <= 80; ++frame) {
        boss.currentAttackCount = 0; // Every later poison is refused, then forced to a single blow.
        const RaidBossStep step = StepRaidBoss(row, boss, 0.25f);
        // The first frame gave one tick; the remaining three of the row's four follow at 0.5 s
        // each.
        ticks += step.poisonTicks;
        ended = ended || step.isPoisonEnded;
        warnings += step.isWarningOpened;
        changes += step.newAttribute.has_value();
    }
    EXPECT_EQ(ticks, 4) << "one poison deals the row's blows, then ends";
    EXPECT_TRUE(ended);
    EXPECT_EQ(warnings, 1);
    EXPECT_EQ(changes, 1);

    // One more than the 600 left: health stops at zero and does not go below.
    HitRaidBoss(boss, 601);
    EXPECT_EQ(boss.currentHp, 0);
    EXPECT_TRUE(boss.IsDead());
    EXPECT_FALSE(StepRaidBoss(row, boss, 10).attackStarted) << "a dead boss does nothing";
}

TEST(RaidMeters, SharesCountMembersAndThePetAndShowZeroBeforeAnyDamage) {
    RaidMeters meters;
    // With no damage the total is zero, and the share must come out as 0 and not as a division by
    // it.
    meters.UpdateDamagerPercent();
    EXPECT_EQ(FormatMeterShare(meters.members[0].shownShare), "0%");
    EXPECT_EQ(meters.members[0].shownShare, 0) << "an empty bar";

    meters.AddMemberDamage(0, 100);
    meters.AddPetDamage(100);
    EXPECT_EQ(meters.members[0].shownShare, 1) << "a pet's blow leaves the shares as they were";
    // A member's blow refreshes the shares, the pet's included: now each of the three has 100 of
    // 300.
    meters.AddMemberDamage(3, 100);
    EXPECT_EQ(meters.playerAllDamage, 300);
    EXPECT_EQ(meters.members[0].accureDamage + meters.members[3].accureDamage + meters.pet.accureDamage, 300);
    EXPECT_EQ(FormatMeterShare(meters.members[3].shownShare), "33.33%");
    EXPECT_EQ(FormatMeterShare(meters.pet.shownShare), "33.33%");

    // At most two decimals are shown, without trailing zeros; 0.00001 is 0.001% and rounds down to
    // "0%".
    for (const auto& [share, text] : {std::pair{0.5, "50%"}, {0.125, "12.5%"}, {1.0, "100%"}, {0.00001, "0%"}}) {
        EXPECT_EQ(FormatMeterShare(share), text);
    }
}

TEST(RaidScore, EncodesTheStageAndTheHealthTakenInSinglePrecision) {
    constexpr double kHealth = 1'000'000'000;
    struct Case {
        int stage;
        double left;
        int64_t upload;
    };
    // The upload is the stage times 100,000 plus the percent taken times 100. Half the health at
    // stage 3 gives 300,000 + 50 x 100 = 305,000. In the last case 0.07% is left, so 99.93% is
    // taken, which would be 209,993 before the loss of precision.
    const Case cases[] = {
        {3, 0, 310'000},
        {3, kHealth / 2, 305'000},
        {3, kHealth, 300'000},
        // 0.07 in single precision is a hair above it: the board gets one less.
        {2, 700'000, 209'992},
    };
    for (const Case& c : cases) {
        const double score = GetRaidRankScore(c.stage, GetRemainEnemyHpPercent(c.left, kHealth));
        EXPECT_EQ(GetRaidRankUpload(score), c.upload) << c.stage << " with " << c.left << " left";
    }
    EXPECT_EQ(GetRemainEnemyHpPercent(5, 0), 0) << "a boss without health";
}

TEST(RaidForce, BoostsItsBlowsOnceEvenWhenCastAgainWhileRunning) {
    CharacterStatus status{.attack = 100, .rewardBuffAddAttack = 120, .attackSpeed = 1.5f};
    RaidForceState force;
    // Doubles the attack for three blows.
    CastRaidForce(status, force, 2, 3);
    EXPECT_EQ(status.attack, 200);
    EXPECT_EQ(GetRaidSwingSpeed(status, force), 7.5f) << "the skill's swings: speed x (count + 2)";
    std::vector<bool> blows;
    // Three blows count as the skill's; the fourth answers false, and by then attack and speed are
    // back to normal.
    for (int i = 0; i < 4; ++i) {
        blows.push_back(CountRaidForceBlow(status, force));
    }
    EXPECT_EQ(blows, (std::vector<bool>{true, true, true, false}));
    EXPECT_EQ(status.attack, 100);
    EXPECT_EQ(GetRaidSwingSpeed(status, force), 1.5f);

    // If the first cast were not undone, the second would give 100 x 2 x 3 = 600, and the end of
    // the skill could not restore 100.
    CastRaidForce(status, force, 2, 1);
    CastRaidForce(status, force, 3, 1);
    EXPECT_EQ(status.attack, 300) << "the first cast is taken back before the second";
    EXPECT_EQ(status.rewardBuffAddAttack, 360);
    EXPECT_TRUE(CountRaidForceBlow(status, force));
    EXPECT_FALSE(CountRaidForceBlow(status, force));
    EXPECT_EQ(status.attack, 100);
    EXPECT_EQ(status.rewardBuffAddAttack, 120);
}

TEST(RaidPartyStats, ABuffCastAgainTakesItsEarlierApplicationBackFirst) {
    RaidPartyStats party;
    party.liCharacterStatuses[1] = {.attack = 100, .rewardBuffAddAttack = 100, .criticalRate = 10};
    // Both lists start equal, so a difference later shows which buffs reach the pets' copy.
    party.liAttackPetUserStatuses[1] = party.liCharacterStatuses[1];
    // Cast twice, 50% gives 150. Stacking would give 200 or 225.
    party.ApplyBuff(eRaidBuffSource::PartyBuff, 1, eBuffStatusType::Attack_Up_Mul, 50);
    party.ApplyBuff(eRaidBuffSource::PartyBuff, 1, eBuffStatusType::Attack_Up_Mul, 50);
    // The two sources are tracked apart: casting the pet's buff does not take the party's back,
    // and the attack stays at 150.
    party.ApplyBuff(eRaidBuffSource::PetBuff, 1, eBuffStatusType::CriticalRate_Up_Val, 20);
    party.ApplyBuff(eRaidBuffSource::PetBuff, 1, eBuffStatusType::CriticalRate_Up_Val, 20);
    EXPECT_EQ(party.liCharacterStatuses[1].attack, 150);
    EXPECT_EQ(party.liAttackPetUserStatuses[1].attack, 150) << "the pets' copy takes attack buffs";
    EXPECT_EQ(party.liCharacterStatuses[1].criticalRate, 30);
    EXPECT_EQ(party.liAttackPetUserStatuses[1].criticalRate, 10);

    party.RemoveBuff(eRaidBuffSource::PartyBuff, 1);
    // A second removal finds nothing to take back; subtracting again would push the attack below
    // its start.
    party.RemoveBuff(eRaidBuffSource::PartyBuff, 1);
    party.RemoveBuff(eRaidBuffSource::PetBuff, 1);
    EXPECT_EQ(party.liCharacterStatuses[1],
              (CharacterStatus{.attack = 100, .rewardBuffAddAttack = 100, .criticalRate = 10}));
}

TEST(RaidParty, AStyleMovesToWhereItIsChosenAndLeavesItsOldPlaceEmpty) {
    RaidCharacterOrderData order{{"Axe", "Sword", "-1", "Mace"}};
    // The result is the place that the style left, here 0, which now holds "-1". Without this a
    // style could stand in two places.
    EXPECT_EQ(ChooseRaidCharacter(order, 2, "Axe"), 0);
    EXPECT_EQ(order.liRaidChracterOrder, (std::vector<std::string>{"-1", "Sword", "Axe", "Mace"}));
    EXPECT_EQ(ChooseRaidCharacter(order, 1, "Sword"), 1) << "chosen where it stands";
    // Spear stood nowhere before, so no place was vacated.
    EXPECT_EQ(ChooseRaidCharacter(order, 0, "Spear"), std::nullopt);
    EXPECT_EQ(order.liRaidChracterOrder, (std::vector<std::string>{"Spear", "Sword", "Axe", "Mace"}));

    EXPECT_TRUE(ClearRaidCharacter(order, 1));
    EXPECT_FALSE(ClearRaidCharacter(order, 1)) << "an empty place is left alone";
    // Place 1 was cleared above; the others are listed in ascending order.
    EXPECT_EQ(GetEnablePlayerOrders(order), (std::vector<int>{0, 2, 3}));
}

TEST(RaidRankReset, ComesOneSecondIntoTheNextMondayAndAMondayWaitsAWholeWeek) {
    // March 9, 2026 is a Monday. The first time tried is half past midnight on the Monday before,
    // just after that week's reset, and still has to wait for this one.
    const DateTime reset = DateTime::Parse("2026-03-09T00:00:01Z");
    for (const char* now : {"2026-03-02T00:30:00Z", "2026-03-04T12:00:00Z", "2026-03-08T23:00:00Z"}) {
        EXPECT_EQ(GetRaidRankResetTime(DateTime::Parse(now)), reset) << now;
    }
    // From 23:00:00 to 00:00:01 is one hour and one second, so the days and minutes stay at zero.
    const TimeSpan left = reset - DateTime::Parse("2026-03-08T23:00:00Z");
    EXPECT_EQ(left.Days(), 0);
    EXPECT_EQ(left.Hours(), 1);
    EXPECT_EQ(left.Minutes(), 0);
}

TEST(RaidBest, ReadsTheStageAndTheHealthTakenBackFromTheScore) {
    // The score is built from the percent left, but the percent taken is read back. Half hides a
    // mix-up of the two; the cleared stage below, 0 left and 100 taken, would reveal it.
    const RaidBest half = ReadRaidBest(GetRaidRankScore(3, 50));
    EXPECT_EQ(half.raidStageId, 3);
    EXPECT_DOUBLE_EQ(half.takenPercent, 50);
    // A full 100% must not spill over into the next stage: this reads as stage 2 cleared, not as
    // stage 3 untouched.
    const RaidBest cleared = ReadRaidBest(GetRaidRankScore(2, 0));
    EXPECT_EQ(cleared.raidStageId, 2);
    EXPECT_DOUBLE_EQ(cleared.takenPercent, 100);
    EXPECT_EQ(ReadRaidBest(0).raidStageId, 0) << "no score this week";
}

} // namespace
} // namespace varnok
