/*
 * Works stats, damage, prices and draws through on charts of a few rows and compares them with
 * sums done by hand. The tests fill CDataManager's static charts and its current player, directly
 * or through Grant, Wear and TrainForce, and then call the calculators, most of which also take a
 * weapon name. Where chance matters, a scripted or fixed source puts the rolls exactly on a
 * boundary; the spread test seeds the shared source instead. Scripted rolls are read in order, so
 * adding or moving a call shifts those after it.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "base/Rand.h"
#include "data/CDataManager.h"
#include "rules/combat/HitFormulas.h"
#include "rules/combat/StatModifiers.h"
#include "rules/draws/Draws.h"
#include "rules/stats/Calculators.h"
#include "state/UserData.h"
#include "tests/base/ScriptedSource.h"

namespace varnok {
namespace {

using Charts = CDataManager;
using Calculator_Common::GetBasicValue;

/// A player with nothing, and charts small enough to work with by hand.
class StatsTest : public testing::Test {
protected:
    // The member data is built before this body runs, and the body then installs an empty player
    // and the constants. Later sums rest on these numbers, such as 400 hp, a move speed of 1500
    // and the 25 percent of an attribute fight.
    StatsTest() {
        CDataManager::SetUserData(std::make_shared<UserData>());
        const std::pair<const char*, int> constants[] = {
            {"Char_HP", 400},
            {"Char_MP", 100},
            {"Char_Attack_Speed", 1000},
            {"Char_Move_Speed", 1500},
            {"Defalut_Critical_Chance", 150},
            {"Reward_Value_Attack_Up_Per", 100},
            {"Attribute_Win", 25},
            {"Attribute_Draw", 0},
        };
        for (const auto& [name, value] : constants) {
            Charts::dicConstTable[name].constValue = value;
        }
    }

    static UserData& user() { return CDataManager::userData(); }

    /// Through a mind stat of its own.
    static void Grant(const std::string& passiveId, float value) {
        // The count is read before the row is added, so the ids run 0, 1, 2 and a new grant does
        // not overwrite an earlier one. This holds only while the chart has no gaps, so a test
        // should not mix Grant with mind rows under ids of its own.
        const int id = Charts::dicMindTable.Count();
        MindTable& row = Charts::dicMindTable[id];
        row.passiveSkill_Id = passiveId;
        row.increasePassiveValue = value;
        row.dataRound = 1;
        user().dicMindStatDatas[id] = {id, 1};
    }

    /// Wears a new piece with the sword. Its rarity is its grade.
    static EquipmentStatTable& Wear(const std::string& slot, int grade = 1, int level = 1) {
        // The piece is recorded as worn with the sword, so a calculation for the axe leaves it
        // out. Its row is returned by reference, to be filled before anything is calculated.
        const int id = Charts::dicEquipmentStatTable.Count();
        user().AddItemData(MakeItem({.itemId = id, .grade = grade, .itemLevel = level, .equipmentState = "Sword"}));
        EquipmentStatTable& row = Charts::dicEquipmentStatTable[id].emplace_back();
        row.equipment_MainType = slot;
        row.minGrade = grade;
        return row;
    }

    /// A rock force of three levels of ten steps, worth 1, 2 and 3 a step; at level 3, step 5 it has earned 45.
    static std::vector<ForceStatTable>& TrainForce() {
        std::vector<ForceStatTable>& levels = Charts::dicForceStatTable[1];
        for (int level = 1; level <= 3; ++level) {
            // Another emplace_back may move the vector's elements, so each row is filled within
            // its own turn.
            ForceStatTable& row = levels.emplace_back();
            row.forceAttribute = "Rock";
            row.damagePerTraning = level;
            row.maxTraningCount = 10;
        }
        // The two finished levels count in full and the third by its steps: 10 x 1 + 10 x 2 + 5 x
        // 3 = 45.
        user().dicForceStatDatas[1] = {.forceNameId = 1, .forceLevel = 3, .forceStep = 5};
        return levels;
    }

    CDataManager data;
};

TEST_F(StatsTest, AttackTakesFlatPartsThenPercentsThenWhatIsAdded) {
    // At level 3 the rate is applied twice: 101 x 1.5 x 1.5.
    EquipmentStatTable& weapon = Wear("Weapon", 1, 3);
    weapon.attack = 101;
    weapon.attackMultyRate = 1.5f; // 227.25, rounded up.
    ForceStatTable& firstLevel = TrainForce().front();
    firstLevel.passiveSkill_Id = "Force_Rock_Attack_Up_Val";
    // 50 percent of the earned 45 is 22.5, and the fraction is dropped.
    firstLevel.passiveSkill_Value = 50; // Adds 22.
    // The two flat grants lose their fractions one by one, 10 + 20 = 30. Summed first, they would
    // give 31.
    Grant("Attack_Up_Val", 10.9f);
    Grant("Sword_Attack_Up_Val", 20.9f);
    Grant("Attack_Up_Per", 20);
    Grant("Sword_Attack_Up_Per", 30);
    Grant("Attack_Up_AddVal", 1000);

    using enum eCalculator_AttackType;
    using Calculator_Attack::GetAllAttack_View;
    // 303 is the weapon's 228, the force's 45 and the grants' 30. The 1022 is the granted 1000 and
    // the force's 22, which join after the percents and so are not multiplied.
    EXPECT_EQ(GetAllAttack_View(user(), false, AllAttack, "Sword"), 454 + 1022);       // 303 x 1.5
    // The second argument brings in the 100 of Reward_Value_Attack_Up_Per: 20 + 30 + 100 percent
    // make the factor 2.5, and 757.5 drops to 757.
    EXPECT_EQ(GetAllAttack_View(user(), true, AllAttack, "Sword"), 757 + 1022);        // 303 x 2.5
    // 273 is 228 + 45, and the 75 of the next case is 45 + 30. The force is in both parts, so the
    // two do not add up to the whole.
    EXPECT_EQ(GetAllAttack_View(user(), false, OnlyWeapon, "Sword"), 409 + 1022);      // 273 x 1.5
    EXPECT_EQ(GetAllAttack_View(user(), false, OnlyBasicAttack, "Sword"), 112 + 1022); // 75 x 1.5
    // With the first level's unlock raised to 2, neither the 45 nor the 22 of the force is left.
    // The axe also loses the weapon and both sword grants, which leaves 10 x 1.2 + 1000.
    firstLevel.unLockLevel = 2;
    EXPECT_EQ(GetAllAttack_View(user(), false, AllAttack, "Axe"), 12 + 1000);
}

TEST_F(StatsTest, OnlyWhatIsOwnedOpenOrCompleteAddsItsPassive) {
    // The sources are worth 1, 2, 4, 8, 16, 32 and 64, so a wrong sum tells which of them was
    // missed or counted by mistake. Id 1 meets each condition, and id 2 falls just short of it.
    for (const int id : {1, 2}) {
        const bool counts = id == 1;
        CostumeTable& costume = Charts::dicCostumeTable[id];
        costume.passiveSkillId = costume.potential_PassiveSkillId = "P";
        costume.passiveSkillValue = 1;
        user().dicCostumeDatas[id] = {.costumeId = id, .isPurchase = counts, .potentialValue = 2};
        // The set's passive asks for 3 costumes; the second record below has only 2.
        Charts::dicCostumeSetTable[id].liCostumeSetPassiveSkills = {{3, "P", 4, "", 0}};
        user().dicCostumeSetDatas[id] = {id, counts ? 3 : 2};
        CollectionTable& group = Charts::dicCollectionTable[id];
        group.collectionPassiveId = "P";
        group.collectionPassiveValue = 8;
        group.collectionNeedCount = 2;
        // The group needs two entries. The second one is 0 for id 2, which leaves that group
        // incomplete.
        user().dicCollectionDatas[id] = {id, {1, counts}};
        Charts::dicVarnokTitleTable[id].passiveId = "P";
        Charts::dicVarnokTitleTable[id].passiveValue = 16;
        user().dicVarnokTitleDatas[id] = {.varnokTitleId = id, .isOpen = counts};
        VarnokLegacyStatTable& legacy = Charts::dicVarnokLegacyStatTable[id];
        legacy.passiveSkillId = "P";
        legacy.passiveSkillStartValue = 30;
        // Level 1 gives the start value and each further level adds 1.25: 30 + 2 x 1.25.
        legacy.passiveIncreasePerValue = 1.25f; // 32.5 at level 3, rounded to even.
        user().dicVarnokLegacyData[id] = {id, counts ? 3 : 0};
    }
    Wear("Ring");
    user().liItemDatas[0]->liLimitUpPassiveType[2] = "P";
    user().liItemDatas[0]->liLimitUpPassiveValues[2] = 64;

    // 127 is all seven sources of id 1. The axe loses only the ring's 64, since the other six do
    // not depend on the weapon.
    EXPECT_EQ(GetBasicValue(user(), "P", "Sword"), 127);
    EXPECT_EQ(GetBasicValue(user(), "P", "Axe"), 63);
}

TEST_F(StatsTest, RecordsWithoutChartRowsAddNothing) {
    const CharacterStatus bare = CharacterStatus::Calculate(user(), "Sword");
    EXPECT_EQ(bare.hp, 400);
    EXPECT_EQ(bare.forceSkillAddAttack, 1);

    // Only the constants are charted in this test, so none of these records finds a row. Each
    // lookup has to pass over the gap, and the status must stay equal to the bare one.
    user().dicCostumeDatas[9] = {.costumeId = 9, .isPurchase = true};
    user().dicCostumeSetDatas[9] = {9, 5};
    user().dicVarnokTitleDatas[9] = {.varnokTitleId = 9, .isOpen = true};
    user().dicVarnokLegacyData[9] = {9, 3};
    user().dicCollectionDatas[9] = {9, {1}};
    user().dicMindStatDatas[9] = {9, 3};
    user().dicForceStatDatas[9] = {.forceNameId = 9, .forceLevel = 3};
    user().dicBuffStatDatas[9] = {.buffNameId = 9, .buffLevel = 3};
    user().dicPetDatas[PetData::KeyPetMiho] = {PetData::KeyPetMiho, 3, true};
    user().AddItemData(MakeItem({.itemId = 9, .equipmentState = "Sword"}));
    EXPECT_EQ(CharacterStatus::Calculate(user(), "Sword"), bare);
}

TEST_F(StatsTest, ASetOpensAStepForEachPieceAndLimitUpsRaiseTheStepsTheyReach) {
    TrainForce();
    for (const char* slot : {"Weapon", "Ring", "Armor", "Shoes"}) {
        EquipmentStatTable& row = Wear(slot, 8); // Eight limit-ups together: the first tier.
        // Each piece carries the whole set definition, yet the steps are counted once for the set
        // and not once for each piece.
        row.setGroupId = 1;
        row.dicSetPassiveParts = {
            {2, {"P", 0, 10}}, {3, {"P", 0, 100}}, {4, {"Force_All_Sum_Attack_Up_Per", 0, 2}}, {5, {"P", 0, 1000}}};
        row.dicSetPassivePartsLimitCounts = {{2, 5}, {3, 10}, {4, 15}, {5, 20}};
        row.dicSetPassivePartsLimitValues = {{2, {1, 2}}, {3, {4, 8}}};
    }
    // Four pieces open the steps of 10 and 100 but not the fifth's 1000. Eight limit-ups reach the
    // 5 but not the 10, so only the 1 from the first list is added.
    EXPECT_EQ(GetBasicValue(user(), "P", "Sword"), 111);
    EXPECT_EQ(GetBasicValue(user(), "P", "Axe"), 0);
    // The four-piece step's 2 is taken three times, in line with the force level of 3 that
    // TrainForce records.
    EXPECT_EQ(Calculator_Attack::GetAllAttackUpPer_View(user(), "Sword"), 6);
}

TEST_F(StatsTest, TheFoxNeedsOwningForAttackButNotForCriticalDamage) {
    for (int level = 1; level <= 3; ++level) {
        PetTable& row = Charts::dicPetTable[PetData::KeyPetMiho].emplace_back();
        row.petLevel = level;
        // The second value opens at level 2 and the third at level 3; a value of 0 stands for a
        // skill still closed.
        row.petSkillTypes.liPetSkillValues = {10, level < 2 ? 0.f : 2.f, level < 3 ? 0.f : 5.f};
    }
    Charts::dicPetTable[PetData::KeyPetDusty].emplace_back();
    user().dicPetDatas[PetData::KeyPetDusty] = {PetData::KeyPetDusty, 1, false};
    PetData& fox = user().dicPetDatas[PetData::KeyPetMiho] = {PetData::KeyPetMiho, 3, false};
    EXPECT_EQ(Calculator_Attack::GetAllAttackUpPer_View(user(), "Sword"), 0);
    // The 4 is the sum of the pet levels, 3 for the fox and 1 for the other pet, although neither
    // is owned.
    EXPECT_EQ(Calculator_CriticalDamage::GetAllCriticalDamage_View(user(), "Sword"), 150 + 5 * 4);
    fox.isPurchase = true;
    EXPECT_EQ(Calculator_Attack::GetAllAttackUpPer_View(user(), "Sword"), 10 + 2 * 4);
}

TEST_F(StatsTest, SpeedsHaveTheirLimits) {
    Charts::dicFlyMoveTable[0].moveSpeed = 1499;
    Charts::dicFlyMoveTable[1].moveSpeed = 1500;
    // A row fits when its speed is at least the hero's: 1499 is too slow for 1500, and 1500 just
    // fits. At 1501 no row is left and the result is null, which a caller has to expect.
    EXPECT_EQ(Calculator_MoveSpeed::GetCurrentMoveSpeedTable(user(), "Sword"), &Charts::dicFlyMoveTable[1]);
    Grant("Move_Speed_Val", 1);
    EXPECT_EQ(Calculator_MoveSpeed::GetCurrentMoveSpeedTable(user(), "Sword"), nullptr);

    Wear("Weapon").attackSpeed = 12;
    EXPECT_FLOAT_EQ(CharacterStatus::Calculate(user(), "Sword").attackSpeed, 1.2f);
    // 9000 on top of the base 1000 would go far beyond the limit, so the speed stops at 6.
    Grant("Attack_Speed_Val", 9000);
    EXPECT_EQ(CharacterStatus::Calculate(user(), "Sword").attackSpeed, 6);
}

TEST_F(StatsTest, TheBattleScoreWeighsAttackBodyAndCoolTimes) {
    for (const char* id :
         {"Attack_Bonus_Rate", "BattleScore_Defense", "BattleScore_Hp", "BattleScore_Mp", "BattleScore_CoolDown_Val",
          "BattleScore_Force_Rock_CoolDown_Down_Val", "BattleScore_Force_Paper_CoolDown_Down_Val",
          "BattleScore_Force_Scissors_CoolDown_Down_Val", "Upgrade_Critical_Damage_Rate", "Sword_Equip_Rate"}) {
        // One rate of 0.5 for all ten rows keeps the sum short, but it also means that two swapped
        // rates would go unnoticed here.
        Charts::dicBattleScoreTable[id].rateValue = 0.5;
    }
    EquipmentStatTable& weapon = Wear("Weapon");
    weapon.attack = 800;
    weapon.attackSpeed = 10;
    weapon.criticalProbability = 50;
    weapon.upgradeCriticalProbability = 50;
    Grant("Attack_Up_Val", 100);
    Grant("CoolDown_Val", 50);
    // The weapon gives (150 + 1400) / 2 and the passives 175: 950 x 1.25 + (20 + 10) x the root of 950 is 2112.2.
    EXPECT_EQ(Calculator_BattleScore::GetBattleScore(user(), "Sword"), 2113);
}

TEST_F(StatsTest, PricesRiseByTheirCurvesAndAreNeverFree) {
    MindTable& mind = Charts::dicMindTable[1];
    mind.traing_Formula_A = 0.5f;
    mind.traing_Formula_B = 1;
    mind.traing_Formula_C = 2;
    // Both calls price the same untrained record, so only the second argument moves the price from
    // 1 to 11.
    EXPECT_EQ(Calculator_Common::GetMindStatTraingPoint({1, 0}, 0), 1);
    EXPECT_EQ(Calculator_Common::GetMindStatTraingPoint({1, 0}, 3), 11);

    // The row is filled by position, so reordering the table's fields would change what these
    // numbers mean without an error here.
    const VarnokLegacyTypeTable gold{"Legacy_Gold", "Increase", "Gold", 0, 100, -1, 1, 5};
    user().varnokLegacyUserData.goldStep = 2;
    EXPECT_EQ(Calculator_Common::GetVarnokLegacyPriceValue_IncreasePerTraining(user(), gold, 1), (100 * 4 + 5) * 3);
}

TEST_F(StatsTest, ABlowDropsItsFractionAtEveryStep) {
    const CharacterStatus hero{.attack = 103.9f,
                               .rewardBuffAddAttack = 200,
                               .defense = 10.9f,
                               .criticalDamage = 150,
                               .upgradeCriticalDamage = 100,
                               .reflectionRate = 1.5f};
    // The attack drops to 103. A won fight makes it 128.75, cut to 128, the critical makes that
    // 192, and the spread of 10 comes last. Dropping the fraction only at the end would give 1931.
    EXPECT_EQ(GetHeroHitPower(hero, false, Define::GetAttributeFight("Rock", "Scissors"), {true, false}, 10), 1920);
    // A lost fight takes 25 percent: 77.25 is cut to 77, and both criticals multiply by 2.5 to
    // 192.5, cut to 192.
    EXPECT_EQ(GetHeroHitPower(hero, false, Define::GetAttributeFight("Rock", "Paper"), {true, true}, 10), 1920);
    // With the flag set, the reward buff's 200 is used in place of the attack and not on top of
    // it.
    EXPECT_EQ(GetHeroHitPower(hero, true, Define::GetAttributeFight("None", "Paper"), {}, 10), 2000);
    // 50 percent twice is the full 103; times 1.5 that is 154.5, cut to 154, then times 10.
    // Cutting after the 50 percent would lose a point before the doubling.
    EXPECT_EQ(GetPetHitPower(hero, false, {50, 2, 10, {true, false}, 1.5f}), 1540);

    // The defense counts as 10, so 5 gets through, and 1.5 times that is 7.5, reflected as 7.
    EXPECT_EQ(GetHitTaken(hero, 15).damage, 5);
    EXPECT_EQ(GetHitTaken(hero, 15).reflected, 7);
    // A hit below the defense still costs 1. A status without a reflection rate gives no value at
    // all, as the last case shows, and not a 0.
    EXPECT_EQ(GetHitTaken(hero, 3).damage, 1);
    EXPECT_EQ(GetHitTaken(hero, 3).reflected, 1);
    EXPECT_EQ(GetHitTaken({}, 3).reflected, std::nullopt);
}

TEST_F(StatsTest, OnlyTheAttackBuffReachesThePetsAndResistanceSoftensADebuff) {
    CharacterStatus hero{.attack = 100, .criticalRate = 30, .hpAbsorptionRate = 10};
    CharacterStatus pets = hero;
    // Both statuses are handed in, but the pets follow only the attack: they reach 150 and keep
    // their critical rate of 30.
    ApplyStatModifier(hero, pets, eBuffStatusType::Attack_Up_Mul, 50, true);
    ApplyStatModifier(hero, pets, eBuffStatusType::CriticalRate_Up_Val, 20, true);
    EXPECT_EQ(pets, (CharacterStatus{.attack = 150, .criticalRate = 30, .hpAbsorptionRate = 10}));
    // The last argument takes the modifier back, so the hero is at attack 100 again while his
    // critical rate stays at 50.
    ApplyStatModifier(hero, pets, eBuffStatusType::Attack_Up_Mul, 50, false);

    // The two lists belong together by position: 20 goes with the critical chance and 30 with the
    // absorption.
    Charts::dicThiefStageTable[1].liDebuffSkillList = {"Reduced_Critical_Chance", "Reduced_Enemy_Hp_Absorption"};
    Charts::dicThiefStageTable[1].liDebuffSkillValue = {20, 30};
    Grant("WantedStage_Debuff_Critical_Chance", 15.9f);
    ApplyStageDebuff(user(), hero, eStageBattleType::ThiefStage, 1, "Sword");
    // The resistance counts as 15 and leaves 5 of the 20, so 50 falls to 45. The absorption of 10
    // cannot pay the full 30 and ends at its default instead of going below zero.
    EXPECT_EQ(hero, (CharacterStatus{.attack = 100, .criticalRate = 45}));
}

TEST_F(StatsTest, ARollOnABoundaryDropsTheLaterItemButDrawsTheEarlierLegacy) {
    // Ignores the bounds it is given, so each roll lands exactly where the first entry ends and
    // the second begins.
    struct AlwaysThirty : RandomSource {
        int64_t RangeLong(int64_t, int64_t) override { return 30; }
    } thirty;
    // The last number is the running sum. A roll of 30 is no longer below the first row's 30, so
    // item 22 drops.
    Charts::dicDropBoxTable[1] = {{30, 1, 11, 30}, {70, 1, 22, 100}};
    Charts::dicDropBoxAllRate[1] = 100;
    EXPECT_THAT(DropItemRandom::GetItemList(1, 2, thirty), testing::ElementsAre(22, 22));

    // Here the end of an entry belongs to it: 30 still draws legacy 1. Using one comparison for
    // both draws would change one of them.
    Charts::dicVarnokLegacyRateTable["Legacy_Gem"] = {{1, 30}, {2, 100}};
    for (const int id : {1, 2}) {
        Charts::dicVarnokLegacyStatTable[id].legacyMaxLevel = 5;
        Charts::dicVarnokLegacyStatTable[id].legacyPercent = 70;
    }
    EXPECT_EQ(VarnokLegacyGachaRandom::GetVarnokLegacyGacha_One(user(), "Legacy_Gem", thirty), 1);
    user().dicVarnokLegacyData[1] = {1, 5};
    // Legacy 1 is now at its highest level, and drawing it gives -1. The same call then gives 2,
    // so something is kept between the calls and their order matters.
    EXPECT_EQ(VarnokLegacyGachaRandom::GetVarnokLegacyGacha_One(user(), "Legacy_Gem", thirty), -1);
    EXPECT_EQ(VarnokLegacyGachaRandom::GetVarnokLegacyGacha_One(user(), "Legacy_Gem", thirty), 2);
}

TEST_F(StatsTest, TheUpgradeCriticalIsRolledOnlyAfterACriticalAndPetsRollTheHerosChances) {
    ScriptedSource pool({2500, 1000, 2501, 0, 1001, 0, 0, 7777, 100, 9000}, 5000);
    Rand::Refill(pool);
    const CharacterStatus hero{
        .criticalRate = 25, .criticalDamage = 150, .upgradeCriticalRate = 10, .upgradeCriticalDamage = 100};
    const CharacterStatus unlucky{.criticalRate = 0, .criticalDamage = 150};
    struct Case {
        const CharacterStatus& status;
        bool isCritical;
        bool isUpgradeCritical;
        float factor;
    };
    // The four cases read 2 + 1 + 2 + 2 = 7 entries, so the direct read after the loop must find
    // the eighth, 7777. One roll too many or too few would show there.
    const Case cases[] = {
        {hero, true, true, 2.5f},    // 2500 and 1000: both chances are met to the hundredth.
        {hero, false, false, 1},     // 2501: no critical, and no entry is read for the upgrade.
        {hero, true, false, 1.5f},   // 0, then 1001.
        {unlucky, true, true, 1.5f}, // No chance still passes on an entry of 0, once for each roll.
    };
    for (const Case& expected : cases) {
        const CriticalRoll roll = RollCritical(expected.status);
        EXPECT_EQ(roll.isCritical, expected.isCritical);
        EXPECT_EQ(roll.isUpgradeCritical, expected.isUpgradeCritical);
        EXPECT_FLOAT_EQ(GetCriticalFactor(expected.status, roll), expected.factor);
    }
    EXPECT_EQ(Rand::Random(), 7777);

    // With equal bounds the spread is 10 whatever is rolled. The pet's criticals take the next two
    // entries: 100 is within the hero's 25 percent, and 9000 misses his 10.
    Charts::dicConstTable["Damage_Per_Attack_Min"].constValue = 10;
    Charts::dicConstTable["Damage_Per_Attack_Max"].constValue = 10;
    const PetHit pet = RollPetHit(hero, 50, 2);
    EXPECT_TRUE(pet.critical.isCritical);
    EXPECT_FALSE(pet.critical.isUpgradeCritical);
    EXPECT_FLOAT_EQ(pet.criticalFactor, 1.5f);
    EXPECT_EQ(pet.spread, 10);
}

TEST_F(StatsTest, TheHerosSpreadIsChartedAsItIsAndTheFoesInTenths) {
    // A fixed seed makes the shared source give the same sequence in each run.
    RandomSource::Shared().Seed(1);
    struct Case {
        const char* prefix;
        float (*roll)();
        int min;
        int max;
        float low;
        float high;
    };
    const Case cases[] = {
        {"", RollDamageSpread, 9, 11, 9, 11},
        {"Enemy_", RollEnemyDamageSpread, 9, 11, 0.9f, 1.1f},
        {"", RollDamageSpread, 12, 12, 12, 12},
        {"Enemy_", RollEnemyDamageSpread, 12, 12, 1.2f, 1.2f},
    };
    for (const Case& spread : cases) {
        Charts::dicConstTable[fmt::format("{}Damage_Per_Attack_Min", spread.prefix)].constValue = spread.min;
        Charts::dicConstTable[fmt::format("{}Damage_Per_Attack_Max", spread.prefix)].constValue = spread.max;
        // Each extreme starts at the opposite end, so the draws themselves have to bring it
        // across.
        float lowest = spread.high;
        float highest = spread.low;
        for (int draw = 0; draw < 1000; ++draw) {
            const float factor = spread.roll();
            lowest = std::min(lowest, factor);
            highest = std::max(highest, factor);
        }
        // A thousand draws must come within a twentieth of both ends: for 9 to 11, at most 9.1 and
        // at least 10.9. Where the bounds are equal, the reach is 0 and the value must be exact.
        const float reach = (spread.high - spread.low) * 0.05f;
        EXPECT_GE(lowest, spread.low) << spread.prefix << spread.min;
        EXPECT_LE(lowest, spread.low + reach) << spread.prefix << spread.min;
        EXPECT_LE(highest, spread.high) << spread.prefix << spread.max;
        EXPECT_GE(highest, spread.high - reach) << spread.prefix << spread.max;
    }
}

TEST_F(StatsTest, ALimitUpPickTakesTheFirstBandThatHoldsItsRollAndTheLastTakesWhatIsLeft) {
    const auto limits = [](std::initializer_list<int> runningPercents) {
        std::vector<EquipmentLimitTable> rows;
        for (const int percent : runningPercents) {
            rows.push_back({.limitPassiveSkillPercent = percent});
        }
        return rows;
    };
    const std::vector<EquipmentLimitTable> full = limits({50, 80, 100});
    const std::vector<EquipmentLimitTable> partial = limits({50, 80});
    struct Case {
        const std::vector<EquipmentLimitTable>& rows;
        int roll;
        int index;
    };
    // A band ends just below its running percent, so 49 is in the first and 50 in the second. When
    // the percents stop at 80, rolls of 80 and 99 still go to the last row.
    const Case cases[] = {
        {full, 0, 0},  {full, 49, 0},    {full, 50, 1},    {full, 79, 1},    {full, 80, 2},
        {full, 99, 2}, {partial, 79, 1}, {partial, 80, 1}, {partial, 99, 1},
    };
    for (const Case& pick : cases) {
        ScriptedSource roll({pick.roll});
        EXPECT_EQ(Rand_SectionRate::GetLimitUpRateIndex(pick.rows, roll), pick.index) << pick.roll;
        EXPECT_EQ(roll.lastRange, (std::pair<int64_t, int64_t>{0, 100}));
    }
    ScriptedSource roll({0});
    // Without rows there is no last one to fall back on; the -1 must be checked before it is used
    // as an index.
    EXPECT_EQ(Rand_SectionRate::GetLimitUpRateIndex({}, roll), -1);
}

TEST_F(StatsTest, ThePandaGivesItsOpenSkillsToGoldAndTrainingOwnedOrNotAndWithoutThePetLevels) {
    for (int level = 1; level <= 6; ++level) {
        PetTable& row = Charts::dicPetTable[PetData::KeyPetPanda].emplace_back();
        row.petLevel = level;
        // The training skill opens at level 3 and the gold skill at level 5. At level 5 they are
        // worth 12.5 and 7.5.
        row.petSkillTypes.liPetSkillValues = {50, level < 3 ? 0.f : 2.5f * level, level < 5 ? 0.f : 1.5f * level};
    }
    Charts::dicPetTable[PetData::KeyPetDusty].emplace_back();
    // This reference is used after the panda has been added, so it relies on the dictionary
    // keeping its elements in place.
    PetData& dusty = user().dicPetDatas[PetData::KeyPetDusty] = {PetData::KeyPetDusty, 1, false};
    PetData& panda = user().dicPetDatas[PetData::KeyPetPanda] = {PetData::KeyPetPanda, 1, false};
    Grant("Gold_Up_Val", 10);
    struct Case {
        int pandaLevel;
        int otherLevel;
        bool isOwned;
        float gold;
        float training;
        float goldRate;
        float trainingPointRate;
    };
    // Gold is the granted 10 plus the third value, 10 + 9 = 19 at level 6, and the rates are 1
    // plus a hundredth of each sum. Ownership alternates without effect, and the other pet's level
    // 9 does not count either.
    const Case cases[] = {
        {2, 1, true, 10, 0, 1.1f, 1},       {3, 1, false, 10, 7.5f, 1.1f, 1.075f},
        {4, 1, true, 10, 10, 1.1f, 1.1f},   {5, 1, false, 17.5f, 12.5f, 1.175f, 1.125f},
        {6, 9, true, 19, 15, 1.19f, 1.15f},
    };
    for (const Case& expected : cases) {
        panda.petLevel = expected.pandaLevel;
        panda.isPurchase = expected.isOwned;
        dusty.petLevel = expected.otherLevel;
        EXPECT_EQ(Calculator_GoldRate::GetAllGoldRate_View(user(), "Sword"), expected.gold) << expected.pandaLevel;
        EXPECT_EQ(Calculator_TrainingPointRate::GetAllTrainingPointRate_View(user(), "Sword"), expected.training)
            << expected.pandaLevel;
        const CharacterStatus status = CharacterStatus::Calculate(user(), "Sword");
        EXPECT_FLOAT_EQ(status.goldRate, expected.goldRate) << expected.pandaLevel;
        EXPECT_FLOAT_EQ(status.trainingPointRate, expected.trainingPointRate) << expected.pandaLevel;
    }
    // Below level 5 the panda gives no gold, and clearing the mind stats removes the grant, so the
    // rate returns to a plain 1.
    panda.petLevel = 2;
    user().dicMindStatDatas.Clear();
    EXPECT_EQ(CharacterStatus::Calculate(user(), "Sword").goldRate, 1);
}

} // namespace
} // namespace varnok
