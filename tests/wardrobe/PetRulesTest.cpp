/*
 * Checks the rules that decide what a pet's skill lines show, when a pet may be bought or
 * levelled, and how saved pets are matched to the chart. The checks answer with a refusal, or with
 * nothing when the step is allowed, and only then do BuyPet and LevelUpPet change the pet and the
 * wallet. Both read the shared chart in CDataManager, so a case that edits it must put it back.
 */
#include "data/CDataManager.h"
#include "data/TextIds.h"
#include "rules/costumes/Pets.h"
#include "tests/wardrobe/WardrobeTest.h"

namespace varnok {
namespace {

// Chart pets have 20 levels; their skills open at levels 1, 5 and 10. The first is bought for 8,000 coins before its
// stage, and its level 2 costs 5,000 coins.
constexpr int kDusty = PetData::KeyPetDusty;
// Rows count from 0, so level 20 reads row 19.
constexpr size_t kLastRow = 19;

class PetRules : public WardrobeTest {
protected:
    static PetData& Pet(int id) { return user().dicPetDatas.At(id); }
};

TEST_F(PetRules, SkillLinesShowTheRowThatOpensThemUntilThePetReachesItAndTheOwnedLevelAfter) {
    PetData pet{.petId = kDusty, .petLevel = 1, .isPurchase = false};
    // Each line holds the opening level, the row shown and whether the skill is active. A closed
    // skill shows its opening row, so level 5 gives row 4.
    EXPECT_EQ(GetPetSkillLines(pet), (std::array<PetSkillLine, 3>{{{1, 0, false}, {5, 4, false}, {10, 9, false}}}));
    pet.isPurchase = true;
    EXPECT_EQ(GetPetSkillLines(pet), (std::array<PetSkillLine, 3>{{{1, 0, true}, {5, 4, false}, {10, 9, false}}}));
    pet.petLevel = 7;
    // At level 7 both open skills move to the pet's own row, 7 - 1 = 6, while the third still
    // waits at row 9.
    EXPECT_EQ(GetPetSkillLines(pet), (std::array<PetSkillLine, 3>{{{1, 6, true}, {5, 6, true}, {10, 9, false}}}));
    pet.petLevel = 20;
    EXPECT_EQ(GetPetSkillLines(pet)[2], (PetSkillLine{10, kLastRow, true}));
}

TEST_F(PetRules, ASkillThatIsWorthNothingInTheLastRowShowsThatRowInactive) {
    std::vector<PetTable>& rows = CDataManager::dicPetTable.At(kDusty);
    const std::vector<PetTable> kept = rows;
    for (PetTable& row : rows) {
        row.petSkillTypes.liPetSkillValues[1] = 0;
    }
    const PetSkillLine line = GetPetSkillLines({.petId = kDusty, .petLevel = 20, .isPurchase = true})[1];
    // The chart is static, so it is restored before the check; otherwise later tests would read
    // the zeroed skill.
    rows = kept;
    // Level 21 lies one past the last, so no pet can reach it.
    EXPECT_EQ(line, (PetSkillLine{21, kLastRow, false}));
}

TEST_F(PetRules, APetIsBoughtOnceForItsFirstRowsPriceAndLevelledRowByRowUpToItsLastAndTheShopsPetIsNotSoldHere) {
    EXPECT_EQ(CheckPetPurchase(user(), Pet(PetData::KeyPetMiho)), Refusal{TextId::PetFromShop});
    PetData& pet = Pet(kDusty);
    // A pet not yet bought gets the same refusal as one at its last level.
    EXPECT_EQ(CheckPetLevelUp(user(), pet), Refusal{TextId::PetAtMax});

    user().coinData.gold = 7'999;
    EXPECT_EQ(CheckPetPurchase(user(), pet)->textId, TextId::NeedMoreB);
    user().coinData.gold = 8'000;
    ASSERT_FALSE(CheckPetPurchase(user(), pet));
    BuyPet(user(), pet, "Dusty");
    EXPECT_TRUE(pet.isPurchase);
    EXPECT_EQ(user().coinData.gold, 0);
    EXPECT_EQ(pet.petLevel, 1);
    EXPECT_EQ(LastCoinLog(), "Dusty 펫 구매");
    EXPECT_EQ(TakeWrites(), (std::vector<std::string>{"DB_UPDATE_BATCH CoinData PetData"}));
    EXPECT_TRUE(CheckPetPurchase(user(), pet));

    user().coinData.gold = 4'999;
    EXPECT_EQ(CheckPetLevelUp(user(), pet)->textId, TextId::NeedMoreB);
    user().coinData.gold = 5'000;
    ASSERT_FALSE(CheckPetLevelUp(user(), pet));
    LevelUpPet(user(), pet, "Dusty");
    EXPECT_EQ(pet.petLevel, 2);
    EXPECT_EQ(user().coinData.gold, 0);
    EXPECT_EQ(LastCoinLog(), "Dusty Lv.2 펫 강화");
    EXPECT_EQ(TakeWrites(), (std::vector<std::string>{"DB_UPDATE_BATCH CoinData PetData"}));

    pet.petLevel = 20;
    user().coinData.gold = 1'000'000'000;
    EXPECT_EQ(CheckPetLevelUp(user(), pet), Refusal{TextId::PetAtMax});
}

TEST_F(PetRules, TheLoadMakesAPetThatTheChartAddedAndLeavesOutOneThatItDropped) {
    LogInNewPlayer();
    // The columns run in parallel: pet 1000 has level 4, and 9999 is not in the chart.
    Store("PetData", R"({"petId":[1000,9999],"petLevel":[4,7],"isPurchase":[1,1]})");
    ASSERT_TRUE(LoadPlayer());
    EXPECT_EQ(user().dicPetDatas.Keys(), (std::vector<int>{1000, 2000, 3000, 4000}));
    EXPECT_EQ(Pet(kDusty), (PetData{.petId = kDusty, .petLevel = 4, .isPurchase = true}));
    EXPECT_EQ(Pet(PetData::KeyPetPanda), (PetData{.petId = PetData::KeyPetPanda, .petLevel = 1, .isPurchase = false}));
}

} // namespace
} // namespace varnok
