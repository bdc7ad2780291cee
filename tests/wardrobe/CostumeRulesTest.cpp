/*
 * Checks the rules for buying, wearing and rolling costumes, for locking a rolled potential and
 * for buying the steps of a costume set. The Check functions return a refusal, or nothing when the
 * action may go ahead, and change nothing themselves; the functions that act then pay, change the
 * record and save. Chart rows give prices and ranges, while the player's own records hold what is
 * owned, worn or rolled. The tests often set the wallet to an exact sum, so that what is left
 * shows the price.
 */
#include "data/CDataManager.h"
#include "data/TextIds.h"
#include "data/rows/EquipmentTables.h"
#include "rules/costumes/CostumeSets.h"
#include "rules/costumes/Costumes.h"
#include "rules/upgrades/PotentialBands.h"
#include "tests/state/ChartItems.h"
#include "tests/wardrobe/WardrobeTest.h"

namespace varnok {
namespace {

// Costume set 1, of five members.
constexpr int kFirstSet = 1;

class CostumeRules : public WardrobeTest {
protected:
    // Row is the chart's entry and read-only; Costume is the player's own record, which a test may
    // change directly to grant ownership without a purchase or a save.
    static const CostumeTable& Row(int id) { return CDataManager::dicCostumeTable.At(id); }
    static CostumeData& Costume(int id) { return user().dicCostumeDatas.At(id); }
};

TEST_F(CostumeRules, ACoinPriceIsRefusedWithoutTheGemsAndOtherwisePaysAndSavesTheWalletWithTheCostumes) {
    // The price is 1,000 gems: 999 is one short, and the 1,500 below leave 500.
    user().coinData.gem = 999;
    EXPECT_EQ(CheckCostumePurchase(user(), Row(kGemCostume))->textId, TextId::NeedMoreA);

    user().coinData.gem = 1'500;
    ASSERT_FALSE(CheckCostumePurchase(user(), Row(kGemCostume)));
    EXPECT_TRUE(BuyCostume(user(), Row(kGemCostume), "Jade Robe"));
    EXPECT_EQ(user().coinData.gem, 500);
    EXPECT_TRUE(Costume(kGemCostume).isPurchase);
    EXPECT_EQ(LastCoinLog(), "Jade Robe 의상 구매");
    // One batch holds both tables, so the gems cannot be stored as spent without the costume, nor
    // the costume without the payment.
    EXPECT_EQ(TakeWrites(), (std::vector<std::string>{"DB_UPDATE_BATCH CoinData CostumeData"}));
    // Nothing is bought twice.
    EXPECT_FALSE(BuyCostume(user(), Row(kGemCostume), "Jade Robe"));
    EXPECT_EQ(user().coinData.gem, 500);
}

TEST_F(CostumeRules, AnAdvertCostumeCountsAndSavesEveryTapAndIsOwnedOnTheLast) {
    EXPECT_EQ(PriceOf(Row(kAdvertCostume)), CostumePrice::Advert);
    for (int tap = 1; tap < 10; ++tap) {
        // False means that the costume is not owned yet, not that the tap was lost: the count
        // below has reached 9.
        EXPECT_FALSE(BuyCostume(user(), Row(kAdvertCostume), ""));
    }
    EXPECT_EQ(Costume(kAdvertCostume).rewardAdsCount, 9);
    EXPECT_TRUE(BuyCostume(user(), Row(kAdvertCostume), ""));
    EXPECT_TRUE(Costume(kAdvertCostume).isPurchase);
    // Ten taps make ten saves, so a player who leaves halfway keeps his count. No wallet is among
    // them, as an advert costs no coins.
    EXPECT_EQ(TakeWrites(), std::vector<std::string>(10, "DB_UPDATE CostumeData"));
}

TEST_F(CostumeRules, WearingMovesACostumeBetweenStylesAndTheChatLookFollowsThePlayersStyle) {
    ASSERT_EQ(user().currentEquipmentTypeData.currentEquipmentType, "Sword");
    // Set without a save, so that the writes counted at the end come from wearing alone.
    Costume(kGoldCostume).isPurchase = true;

    // Onto the player's style: the costume worn there comes off silently.
    EXPECT_EQ(WearCostume(user(), kGoldCostume, "Sword"), std::nullopt);
    // A costume that no style wears holds "-1" as its state.
    EXPECT_EQ(Costume(kFirstCostume).equipmentState, "-1");
    EXPECT_EQ(user().chatData.costumeId, kGoldCostume);

    // Away from it: the sword is left bare, and the chat look with it.
    EXPECT_EQ(WearCostume(user(), kGoldCostume, "Axe"), "Sword");
    // A costume has a single state and so is worn by one style at a time. WearCostume returned
    // "Sword" because the move left that style without a costume.
    EXPECT_EQ(Costume(kGoldCostume).equipmentState, "Axe");
    EXPECT_EQ(user().GetWornCostumeId("Sword"), ChatData::kNoCostumeId);
    EXPECT_EQ(user().chatData.costumeId, ChatData::kNoCostumeId);

    // The first costume had come off before, so putting it on leaves no style bare and there is
    // none to return.
    EXPECT_EQ(WearCostume(user(), kFirstCostume, "Mace"), std::nullopt);
    EXPECT_EQ(user().GetWornCostumeId("Axe"), kGoldCostume);
    // One save for each of the three calls; the change of the chat look adds no write of its own.
    EXPECT_EQ(TakeWrites(), std::vector<std::string>(3, "DB_UPDATE CostumeData"));
}

TEST_F(CostumeRules, ARollIsRefusedWhileLockedBeforeTheWalletIsAskedAndForBandsThatCannotWin) {
    CostumeData& costume = Costume(kFirstCostume);
    const CostumeTable& row = Row(kFirstCostume);
    // With no gems and a lock, two reasons to refuse hold at once, so the answer shows which is
    // checked first.
    user().coinData.gem = 0;
    costume.isPotentialLock = true;
    EXPECT_EQ(CheckCostumeRoll(user(), row, costume, row.potential_PriceValue),
              Refusal{TextId::CostumePotentialLocked});
    costume.isPotentialLock = false;
    EXPECT_EQ(CheckCostumeRoll(user(), row, costume, row.potential_PriceValue)->textId, TextId::NeedMoreA);

    // Enough gems, so that the refusals below can only come from the bands.
    user().coinData.gem = 1'000;
    for (const std::vector<int>& totals : {std::vector<int>{}, std::vector<int>{0, 0, 0, 0, 0}}) {
        // Changes a copy, since Row refers to the chart that other code reads.
        CostumeTable dead = row;
        dead.liPotential_PassiveSkill_RatePercents = totals;
        EXPECT_EQ(CheckCostumeRoll(user(), dead, costume, row.potential_PriceValue),
                  Refusal{TextId::CostumePotentialClosed});
    }
    EXPECT_EQ(user().coinData.gem, 1'000);
}

TEST_F(CostumeRules, TheFirstRollAndTheRerollPayTheirPricesAndLogThemselvesApart) {
    CostumeData& costume = Costume(kFirstCostume);
    const CostumeTable& row = Row(kFirstCostume);
    // Pays for the first roll and the reroll together, to the last gem, as the zero at the end
    // shows.
    user().coinData.gem = 250;
    EXPECT_FALSE(HasPotentialLock(costume));

    ASSERT_FALSE(CheckCostumeRoll(user(), row, costume, row.potential_PriceValue));
    RollCostumePotential(user(), row, costume, row.potential_PriceValue, "Plain Robe");
    EXPECT_EQ(LastCoinLog(), "Plain Robe 잠재력 개방");
    // A roll is not gathered into a batch: the wallet goes first and the costume follows in its
    // own request.
    EXPECT_EQ(TakeWrites(), (std::vector<std::string>{"DB_UPDATE CoinData", "DB_UPDATE CostumeData"}));
    // Min 1, Max 6, in whole numbers.
    EXPECT_GE(costume.potentialValue, 1);
    EXPECT_LE(costume.potentialValue, 6);
    EXPECT_EQ(costume.potentialValue, std::trunc(costume.potentialValue));
    EXPECT_TRUE(HasPotentialLock(costume));

    // Differs from the first call only in the price and in the costume already holding a value.
    RollCostumePotential(user(), row, costume, row.potential_RePriceValue, "Plain Robe");
    EXPECT_EQ(LastCoinLog(), "Plain Robe 잠재력 재개방");
    EXPECT_EQ(user().coinData.gem, 0);

    // Returns the new state: true once locked, false once open again.
    EXPECT_TRUE(ToggleCostumeLock(user(), costume));
    EXPECT_FALSE(ToggleCostumeLock(user(), costume));
}

TEST_F(CostumeRules, AnUnownedOrUnrolledCostumeHasNoLockToFlip) {
    // A lock needs both ownership and a rolled value. Here the value is there without ownership,
    // and below it is the other way round.
    CostumeData costume{.costumeId = kGemCostume, .potentialValue = 3};
    EXPECT_FALSE(HasPotentialLock(costume));
    costume.isPurchase = true;
    costume.potentialValue = 0;
    EXPECT_FALSE(HasPotentialLock(costume));
}

TEST_F(CostumeRules, TheCostumeBandsAreThoseOfTheEquipmentAndANarrowBandHoldsItsLowEnd) {
    CostumeTable row = Row(kFirstCostume);
    row.potential_PassiveSkill_MinValue = 10;
    row.potential_PassiveSkill_MaxValue = 20;
    row.potential_PassiveSkill_ValueGap = 2;
    // Five bands of width 2 cover 10 to 20. Each band after the first starts one above the end of
    // the band before, so no whole number falls in two: band 1 is 13 to 14, and band 4 is 19 to
    // 20.
    const EquipmentLimitTable range = PotentialRangeOf(row);
    EXPECT_EQ(GetPotentialBand(range, 0), (PotentialBand{10, 12}));
    EXPECT_EQ(GetPotentialBand(range, 1), (PotentialBand{13, 14}));
    EXPECT_EQ(GetPotentialBand(range, 4), (PotentialBand{19, 20}));

    // 10 to 12 in fifths: every band above the first would hold nothing.
    row.potential_PassiveSkill_MaxValue = 12;
    row.potential_PassiveSkill_ValueGap = 0.4F;
    for (int band = 1; band < 5; ++band) {
        // By the same sums band 1 would start at 11.4 and end at 10.8. A band whose start passes
        // its end is held to a single value instead, so a roll in it still has a result.
        const PotentialBand narrow = GetPotentialBand(PotentialRangeOf(row), band);
        EXPECT_EQ(narrow.low, narrow.high) << band;
    }
}

// Needs no player: the text depends on the row and the given line alone.
TEST(CostumePotentialRange, TwoDecimalEndsArePaddedOnlyWithThePercentMark) {
    struct Case {
        int decimals;
        bool isPercent;
        int min;
        int max;
        std::string_view range;
    };
    // Decimals show only together with the percent mark: 1 with two decimals is "1.00%" with it
    // and "1" without. Zero has no digit before the point and reads ".00%".
    const Case cases[] = {
        {0, false, 1000, 2000, "(1,000 - <color=#00F9FF>2,000</color>)"},
        {0, true, 1, 6, "(1% - <color=#00F9FF>6%</color>)"},
        {2, false, 1, 6, "(1 - <color=#00F9FF>6</color>)"},
        {2, false, 1000, 2000, "(1,000 - <color=#00F9FF>2,000</color>)"},
        {2, true, 1, 6, "(1.00% - <color=#00F9FF>6.00%</color>)"},
        {2, true, 0, 1234, "(.00% - <color=#00F9FF>1,234.00%</color>)"},
    };
    for (const Case& test : cases) {
        CostumeTable row;
        row.potential_DataRound = test.decimals;
        row.isPotential_PassiveSkill_MarkPercent = test.isPercent;
        row.potential_PassiveSkill_MinValue = test.min;
        row.potential_PassiveSkill_MaxValue = test.max;
        EXPECT_EQ(FormatCostumePotentialRange(row, "Attack +3"), "Attack +3\n" + std::string(test.range))
            << test.decimals << " " << test.isPercent << " " << test.min;
    }
}

TEST_F(CostumeRules, SetStepsAreBoughtFromThreeOwnedCostumesOneAfterAnotherUntilAllAre) {
    const CostumeSetTable& set = CDataManager::dicCostumeSetTable.At(kFirstSet);
    CostumeSetData& data = user().dicCostumeSetDatas.At(kFirstSet);
    // Steps are numbered by the costumes they need, from 3 to 5, so 2 means that none is bought
    // yet.
    ASSERT_EQ(data.purchaseSetNumber, 2);
    ASSERT_EQ(FindNextStep(set, data)->passiveSkillStep, kFirstSetStep);
    user().coinData.gold = 10'000'000;
    user().coinData.gem = 1'000;

    // Two owned costumes are one short of the first step; 700 makes the third.
    for (const int id : {500, 600}) {
        Costume(id).isPurchase = true;
    }
    EXPECT_EQ(CheckSetStepPurchase(user(), set, data)->textId, TextId::CostumeSetNeedsMore);
    Costume(700).isPurchase = true;
    ASSERT_FALSE(CheckSetStepPurchase(user(), set, data));
    BuySetStep(user(), set, data, "Iron Set");
    EXPECT_EQ(data.purchaseSetNumber, 3);
    EXPECT_EQ(user().coinData.gold, 9'000'000);
    EXPECT_EQ(LastCoinLog(), "Iron Set 3 의상 세트 구매");
    EXPECT_EQ(TakeWrites(), (std::vector<std::string>{"DB_UPDATE_BATCH CoinData CostumeSetData"}));

    // The next step needs a fourth costume.
    EXPECT_EQ(CheckSetStepPurchase(user(), set, data)->textId, TextId::CostumeSetNeedsMore);
    // These two complete the five members, so both remaining steps are open, yet each call buys
    // only one.
    Costume(800).isPurchase = true;
    Costume(900).isPurchase = true;
    BuySetStep(user(), set, data, "Iron Set");
    ASSERT_FALSE(CheckSetStepPurchase(user(), set, data));
    BuySetStep(user(), set, data, "Iron Set");
    EXPECT_EQ(data.purchaseSetNumber, 5);
    // The first step was paid in gold; the last two together use up the 1,000 gems.
    EXPECT_EQ(user().coinData.gem, 0);
    EXPECT_TRUE(IsEveryStepBought(set, data));

    // A number stored past the last step reads as all bought, not as a step beyond the list.
    for (const int stored : {5, 6, 40}) {
        data.purchaseSetNumber = stored;
        EXPECT_EQ(FindNextStep(set, data), nullptr) << stored;
        EXPECT_EQ(CheckSetStepPurchase(user(), set, data), Refusal{TextId::CostumeSetComplete}) << stored;
    }
}

} // namespace
} // namespace varnok
