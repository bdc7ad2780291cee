/*
 * Checks the rules of limit-ups, potentials and set bonuses without a screen. A limit-up goes
 * through an Order: the Check functions return a Refusal, or nothing if the step is allowed, the
 * caller adds tickets or copies, and Apply then pays, raises the grade and saves wallet and bag in
 * one batch. Potentials follow the same pattern of a check before the change. The fixture gives
 * the player known coins and puts changed charts back, so a test may edit chart rows freely.
 */
#include "base/Rand.h"
#include "data/TextIds.h"
#include "rules/upgrades/LimitUp.h"
#include "rules/upgrades/Potentials.h"
#include "rules/upgrades/SetBonusPreview.h"
#include "tests/state/ChartItems.h"
#include "tests/state/PlayerTest.h"

namespace varnok {
namespace {

using Writes = std::vector<std::string>;

constexpr char kGold[] = "Gold";
constexpr char kTicket[] = "LimitUpgradeTicket";
constexpr char kShards[] = "RiftHardPoint";
// One batch request that carries both tables, so the payment and the changed item are saved
// together.
const Writes kWalletThenBag{"DB_UPDATE_BATCH CoinData InventoryData"};

/// Fills the percent pool with one entry.
class FlatPool : public RandomSource {
public:
    explicit FlatPool(int64_t entry) : entry(entry) {}
    // Ignores the range it is asked for, so an entry can lie wherever a test needs it.
    int64_t RangeLong(int64_t, int64_t) override { return entry; }

private:
    int64_t entry;
};

/// A player with an epic sword, coins and tickets. Charts that a test changes are put back after it.
class LimitUpRules : public PlayerTest {
protected:
    LimitUpRules() {
        user().liItemDatas.clear();
        user().coinData.SetCurrentCoin(kGold, 1000);
        user().coinData.SetCurrentCoin(kTicket, 3);
        user().coinData.SetCurrentCoin(kShards, 100);
    }

    // Runs even when an ASSERT has ended the test early. It restores these two charts only; a test
    // that changes another one has to put it back itself.
    ~LimitUpRules() override {
        CDataManager::dicEquipmentStatTable.At(kEpicSword) = savedGrades;
        CDataManager::dicEquipmentLimitTable = savedPotentials;
    }

    // Returns the chart row itself, not a copy, so a test can change it. The index is the distance
    // from the first row's minGrade, which needs one row per grade without gaps; a grade outside
    // the chart makes at throw.
    static EquipmentStatTable& GradeRow(int grade) {
        std::vector<EquipmentStatTable>& grades = CDataManager::dicEquipmentStatTable.At(kEpicSword);
        return grades.at(static_cast<size_t>(grade - grades.front().minGrade));
    }

    static int GroupOf(int grade, int limitGrade) {
        return GradeRow(grade).dicLimitUpParts.at(limitGrade).limitUpPassiveGroupId;
    }
    static const std::vector<EquipmentLimitTable>& Candidates(int group) {
        return CDataManager::dicEquipmentLimitTable.At(group);
    }

    // Searches from the newest request backwards and looks at plain updates only, so a table saved
    // in a batch is not found. The log may arrive as JSON text or as an object; both come back as
    // an object, and an empty Json means that there was no such request.
    Json LastLog(std::string_view table) const {
        for (auto request = requests.rbegin(); request != requests.rend(); ++request) {
            if (request->table == table && request->command == "DB_UPDATE") {
                const Json& log = request->data["log"];
                return log.IsString() ? Json::Parse(log.AsString()) : log;
            }
        }
        return {};
    }

    // These copies are made before the constructor's body and the test run, so they hold the
    // charts as they were before any change.
    const std::vector<EquipmentStatTable> savedGrades = CDataManager::dicEquipmentStatTable.At(kEpicSword);
    const OrderedMap<int, std::vector<EquipmentLimitTable>> savedPotentials = CDataManager::dicEquipmentLimitTable;
};

TEST_F(LimitUpRules, OnlyAFullyLevelledItemOfALimitRarityBelowTheTopGradeIsOffered) {
    // Grade 6 is judged by its experience and grade 8 by its level, so the full value comes from a
    // different chart for each.
    const int fullExp = CDataManager::dicGradeUpTable.At(6).At(GradeRow(6).minGrade).back().levelExp;
    const int topLevel = CDataManager::dicEnchantmentTable.At(8).At(GradeRow(8).minGrade).front().maxLevel;
    struct Case {
        ItemData item;
        bool isOffered;
    };
    // The pairs differ in one value, a single point of experience or a single level, to pin the
    // exact limit. The others fail by a grade that is too low, by the top grade 12, and by an item
    // whose rarity has no limit-up.
    const std::vector<Case> cases{
        {{.itemId = kEpicSword, .grade = 6, .itemLevel = 70, .itemExp = fullExp}, true},
        {{.itemId = kEpicSword, .grade = 6, .itemLevel = 70, .itemExp = fullExp - 1}, false},
        {{.itemId = kEpicSword, .grade = 5, .itemLevel = 70, .itemExp = fullExp}, false},
        {{.itemId = kEpicSword, .grade = 8, .itemLevel = topLevel}, true},
        {{.itemId = kEpicSword, .grade = 8, .itemLevel = topLevel - 1}, false},
        {{.itemId = kEpicSword, .grade = 12, .itemLevel = 200}, false},
        {{.itemId = kCommonSword, .grade = 6, .itemLevel = 70, .itemExp = fullExp}, false},
    };
    for (const Case& test : cases) {
        EXPECT_EQ(LimitUp::IsOffered(test.item), test.isOffered)
            << test.item.itemId << " grade " << test.item.grade << " level " << test.item.itemLevel;
    }
}

TEST_F(LimitUpRules, AGradeSixItemTakesOneTicketAndItsGoldKeepsItsLevelAndOpensItsFirstPotential) {
    const ItemPtr sword = AddToBag(user(), {.itemId = kEpicSword, .grade = 6, .itemLevel = 70, .itemExp = 12});
    LimitUp::Order order;
    // An order without tickets or copies is short, even though the wallet could pay for the step.
    EXPECT_EQ(LimitUp::Check(user(), *sword, order), Refusal{TextId::LimitUpShort});
    ASSERT_EQ(LimitUp::CheckTicket(user(), *sword, order), std::nullopt);
    ++order.tickets;
    // Grade 6 needs one piece, so a second ticket is refused although the player owns three.
    EXPECT_EQ(LimitUp::CheckTicket(user(), *sword, order), Refusal{TextId::LimitUpNeedMet});
    ASSERT_EQ(LimitUp::Check(user(), *sword, order), std::nullopt);
    // Drops what was sent while the bag was filled, so that only the writes of Apply are compared.
    requests.clear();

    LimitUp::Apply(user(), sword, order);
    EXPECT_EQ(TakeWrites(), kWalletThenBag);
    EXPECT_EQ(sword->grade, 7);
    EXPECT_EQ(sword->itemLevel, 70);
    // The item started with 12 experience, so the reset to 0 can be seen while the level stays at
    // 70.
    EXPECT_EQ(sword->itemExp, 0);
    EXPECT_EQ(user().coinData[kGold], 1000 - CDataManager::GetConst("Epic_Equipment_Limit_Price_Value_7"));
    EXPECT_EQ(user().coinData[kTicket], 2);
    const std::vector<EquipmentLimitTable>& rows = Candidates(GroupOf(7, 7));
    // The type is drawn at random, so the check accepts any row of the group whose range holds the
    // value.
    EXPECT_TRUE(std::ranges::any_of(rows, [&](const EquipmentLimitTable& row) {
        return row.limitPassiveSkillId == sword->liLimitUpPassiveType[0] &&
               sword->liLimitUpPassiveValues[0] >= static_cast<float>(row.limitPassiveSkill_MinValue) &&
               sword->liLimitUpPassiveValues[0] <= static_cast<float>(row.limitPassiveSkill_MaxValue);
    })) << sword->liLimitUpPassiveType[0];
    // Grade 7 opens the first slot only.
    EXPECT_EQ(sword->liLimitUpPassiveType[1], ItemData::kEmptyLimitUp);
}

TEST_F(LimitUpRules, CopiesAndTicketsMixUpToTheNeedAndReachingNineWritesOnlyTheSecondSlot) {
    ItemData start{.itemId = kEpicSword, .grade = 8, .itemLevel = 90};
    // The first and third slots are filled and locked beforehand, so a write to the wrong slot
    // would show.
    start.liLimitUpPassiveType = {"Attack_Up_Per", ItemData::kEmptyLimitUp, "Kept"};
    start.liLimitUpPassiveValues = {7, 0, 3};
    start.liLimitUpLocks = {true, false, true};
    const ItemPtr sword = AddToBag(user(), start);
    const ItemPtr copyA = AddToBag(user(), {.itemId = kEpicSword, .grade = 6});
    const ItemPtr copyB = AddToBag(user(), {.itemId = kEpicSword, .grade = 6});
    const ItemPtr kept = AddToBag(user(), {.itemId = kEpicSword, .grade = 6});
    LimitUp::Order order;
    for (const ItemPtr& copy : {copyA, copyB}) {
        ASSERT_EQ(LimitUp::CheckMaterial(*sword, order), std::nullopt);
        order.materials.push_back(copy);
    }
    ASSERT_EQ(LimitUp::CheckTicket(user(), *sword, order), std::nullopt);
    ++order.tickets;
    // Grade 8 needs three pieces. Two copies and one ticket fill the order together, so a further
    // copy is refused.
    EXPECT_EQ(LimitUp::CheckMaterial(*sword, order), Refusal{TextId::LimitUpNeedMet});
    requests.clear();

    LimitUp::Apply(user(), sword, order);
    EXPECT_EQ(TakeWrites(), kWalletThenBag);
    // The two copies in the order are used up, while a third one of the same kind stays in the
    // bag.
    EXPECT_EQ(user().liItemDatas, (ItemList{sword, kept}));
    // Apply empties the order's list of copies, so it does not hold on to the items that were used
    // up.
    EXPECT_TRUE(order.materials.empty());
    EXPECT_EQ(sword->grade, 9);
    EXPECT_EQ(sword->liLimitUpPassiveType[0], "Attack_Up_Per");
    EXPECT_EQ(sword->liLimitUpPassiveType[2], "Kept");
    EXPECT_EQ(sword->liLimitUpPassiveValues[2], 3);
    EXPECT_EQ(sword->liLimitUpLocks, (std::array{true, false, true}));
    EXPECT_NE(sword->liLimitUpPassiveType[1], ItemData::kEmptyLimitUp);
}

TEST_F(LimitUpRules, TicketsStopAtThoseOwnedAndTheStepWaitsForItsGold) {
    const ItemPtr sword = AddToBag(user(), {.itemId = kEpicSword, .grade = 10, .itemLevel = 90});
    LimitUp::Order order;
    // CheckTicket alone does not end this loop at the tickets owned: grade 10 needs more than the
    // three in the wallet, and HasTicketLeft is what stops it there.
    while (LimitUp::CheckTicket(user(), *sword, order) == std::nullopt && LimitUp::HasTicketLeft(user(), order)) {
        ++order.tickets;
    }
    EXPECT_EQ(order.tickets, 3);
    user().coinData.SetCurrentCoin(kTicket, 0);
    EXPECT_EQ(LimitUp::CheckTicket(user(), *sword, order), Refusal{TextId::NoLimitUpTicket});
    // Five tickets fill the need, so the gold, one below its price, becomes the reason for the
    // refusal.
    order.tickets = 5;
    user().coinData.SetCurrentCoin(kGold, CDataManager::GetConst("Epic_Equipment_Limit_Price_Value_11") - 1);
    EXPECT_EQ(LimitUp::Check(user(), *sword, order), Refusal{TextId::NotEnoughMaterialGold});
}

TEST_F(LimitUpRules, AGradeWithoutAPotentialGroupOpensNoSlotAndTheStepStillCompletes) {
    // Group 0 stands for no potential. The fixture puts the row back afterwards.
    GradeRow(9).dicLimitUpParts.at(9).limitUpPassiveGroupId = 0;
    const ItemPtr sword = AddToBag(user(), {.itemId = kEpicSword, .grade = 8, .itemLevel = 90});
    LimitUp::Order order{.tickets = 3};
    ASSERT_EQ(LimitUp::Check(user(), *sword, order), std::nullopt);
    requests.clear();
    LimitUp::Apply(user(), sword, order);
    EXPECT_EQ(TakeWrites(), kWalletThenBag);
    EXPECT_EQ(sword->grade, 9);
    // The grade is paid for and raised as usual; the second slot simply stays empty.
    EXPECT_EQ(sword->liLimitUpPassiveType[1], ItemData::kEmptyLimitUp);
}

TEST_F(LimitUpRules, WhenNoTypeWinsItsOwnRollTheFirstRowIsTaken) {
    std::vector<EquipmentLimitTable>& rows = CDataManager::dicEquipmentLimitTable.At(GroupOf(7, 7));
    for (EquipmentLimitTable& row : rows) {
        // With the same percent in each row, no row wins against a roll of 9999, and the choice
        // falls back to the first one.
        row.limitPassiveSkillPercent = 50;
    }
    FlatPool pool(9999);
    Rand::Refill(pool);
    ItemData sword{.itemId = kEpicSword, .grade = 7};
    LimitUp::CheckLimitUpFirstOpen(sword, 7);
    EXPECT_EQ(sword.liLimitUpPassiveType[0], rows.front().limitPassiveSkillId);
    EXPECT_GE(sword.liLimitUpPassiveValues[0], static_cast<float>(rows.front().limitPassiveSkill_MinValue));
    // Replaces the flat entries, which would otherwise decide the rolls of later tests.
    Rand::Refill(RandomSource::Shared());
}

TEST_F(LimitUpRules, ALockIsFreeAndSavedEachTimeAndAClosedSlotTakesNeitherLockNorReroll) {
    ItemData start{.itemId = kEpicSword, .grade = 7};
    start.liLimitUpPassiveType[0] = Candidates(GroupOf(7, 7)).front().limitPassiveSkillId;
    const ItemPtr sword = AddToBag(user(), start);
    // Grade 7 has opened slot 0 but not slot 1, so slot 1 refuses both actions.
    EXPECT_EQ(Potentials::CheckLock(*sword, 1), Refusal{TextId::PotentialClosed});
    EXPECT_EQ(Potentials::CheckReroll(user(), *sword, 1), Refusal{TextId::PotentialClosed});
    ASSERT_EQ(Potentials::CheckLock(*sword, 0), std::nullopt);
    requests.clear();
    Potentials::ToggleLock(user(), sword, 0);
    EXPECT_TRUE(sword->liLimitUpLocks[0]);
    // The unlock text begins with the whole lock text and adds a word, so only a comparison of the
    // ending tells the two apart.
    EXPECT_TRUE(LastLog("InventoryData")["desc"].AsString().ends_with("돌파 효과 잠금"));
    Potentials::ToggleLock(user(), sword, 0);
    EXPECT_FALSE(sword->liLimitUpLocks[0]);
    EXPECT_TRUE(LastLog("InventoryData")["desc"].AsString().ends_with("돌파 효과 잠금 해제"));
    // Each toggle sends its own update of the bag, without the wallet, because no shards are
    // spent.
    EXPECT_EQ(TakeWrites(), (Writes{"DB_UPDATE InventoryData", "DB_UPDATE InventoryData"}));
    EXPECT_EQ(user().coinData[kShards], 100);
}

TEST_F(LimitUpRules, ALockedRerollKeepsItsTypeAtTheLockedPriceAndStopsAtTheTopValue) {
    const LimitUpParts& prices = GradeRow(7).dicLimitUpParts.at(7);
    const EquipmentLimitTable& row = Candidates(prices.limitUpPassiveGroupId).back();
    ItemData start{.itemId = kEpicSword, .grade = 7};
    start.liLimitUpPassiveType[0] = row.limitPassiveSkillId;
    start.liLimitUpPassiveValues[0] = static_cast<float>(row.limitPassiveSkill_MinValue);
    start.liLimitUpLocks[0] = true;
    const ItemPtr sword = AddToBag(user(), start);
    // Exactly enough for three rerolls at the locked price; any other charge would leave shards
    // over or stop the loop early.
    user().coinData.SetCurrentCoin(kShards, 3 * prices.limitUpPassive_SelectedRepriceValue);
    for (int reroll = 0; reroll < 3; ++reroll) {
        ASSERT_EQ(Potentials::CheckReroll(user(), *sword, 0), std::nullopt);
        requests.clear();
        Potentials::Reroll(user(), sword, 0);
        EXPECT_EQ(TakeWrites(), kWalletThenBag);
        // The lock keeps the type, so a reroll changes no more than the value.
        EXPECT_EQ(sword->liLimitUpPassiveType[0], row.limitPassiveSkillId);
    }
    EXPECT_EQ(user().coinData[kShards], 0);
    // Only the text is compared here, not the whole refusal.
    EXPECT_EQ(Potentials::CheckReroll(user(), *sword, 0)->textId, TextId::NeedMoreA);

    user().coinData.SetCurrentCoin(kShards, prices.limitUpPassive_PriceValue);
    sword->liLimitUpPassiveValues[0] = static_cast<float>(row.limitPassiveSkill_MaxValue);
    // A locked slot at its highest value has nothing to gain, so the reroll is refused. Without
    // the lock the same value may be rolled again.
    EXPECT_EQ(Potentials::CheckReroll(user(), *sword, 0), Refusal{TextId::PotentialAtTop});
    sword->liLimitUpLocks[0] = false;
    ASSERT_EQ(Potentials::CheckReroll(user(), *sword, 0), std::nullopt);
    Potentials::Reroll(user(), sword, 0);
    // The wallet held exactly the unlocked price, so reaching 0 shows that this price was taken
    // and not the locked one.
    EXPECT_EQ(user().coinData[kShards], 0);
    EXPECT_FALSE(sword->liLimitUpLocks[0]);
}

TEST_F(LimitUpRules, SetStepsGrowWithEachLimitCountReachedAndAStepWithoutACountIsAlwaysReached) {
    EquipmentStatTable row;
    for (int step = 2; step <= 5; ++step) {
        row.dicSetPassiveParts[step] = {"Step" + std::to_string(step), step, static_cast<float>(10 * step)};
        // A step's bonus is the sum of its first values, as many as there are limit counts
        // reached.
        row.dicSetPassivePartsLimitValues[step] = {1, 2, 3, 4};
    }
    row.dicSetPassivePartsLimitCounts = {{2, 3}, {3, 6}, {4, 9}, {5, 12}};
    EXPECT_EQ(SetBonusPreview::GetCounts(row), (std::vector{3, 6, 9, 12}));
    const std::vector<SetBonusPreview::Line> atSix = SetBonusPreview::GetLines(row, 6);
    ASSERT_EQ(atSix.size(), 4);
    // Six limit-ups reach the counts 3 and 6, so two values are added: 1 + 2 = 3.
    EXPECT_EQ(atSix[0].bonus, 3);
    EXPECT_EQ(atSix[1].bonus, 3);
    // This step's own count is 9, so it has no bonus yet, which is not the same as a bonus of 0.
    EXPECT_EQ(atSix[2].bonus, std::nullopt);
    const std::vector<SetBonusPreview::Line> atThree = SetBonusPreview::GetLines(row, 3);
    EXPECT_EQ(atThree[0].bonus, 1);
    // Three limit-ups reach the first count alone. Step 2 gets its first value, while step 3 still
    // waits for 6.
    EXPECT_EQ(atThree[1].bonus, std::nullopt);

    // A count of 0 is left out of GetCounts but is reached from the start.
    row.dicSetPassivePartsLimitCounts = {{2, 3}, {3, 6}, {4, 0}, {5, 0}};
    row.dicSetPassiveParts[5].setPassiveParts_Value = 0;
    EXPECT_EQ(SetBonusPreview::GetCounts(row), (std::vector{3, 6}));
    const std::vector<SetBonusPreview::Line> withoutCounts = SetBonusPreview::GetLines(row, 3);
    // The step whose value is 0 gets no line, so three of the four remain.
    ASSERT_EQ(withoutCounts.size(), 3);
    // Three counts are reached: the 3 of step 2 and the two zeros. Step 5 counts although it has
    // no line. The values are taken from the front, not by the position of the reached counts, so
    // the sum is 1 + 2 + 3 and not 1 + 3 + 4.
    EXPECT_EQ(withoutCounts[0].bonus, 1 + 2 + 3);
    EXPECT_EQ(withoutCounts[2].bonus, 1 + 2 + 3);
}

} // namespace
} // namespace varnok
