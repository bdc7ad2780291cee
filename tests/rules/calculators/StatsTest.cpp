#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "data/CDataManager.h"
#include "rules/combat/HitFormulas.h"
#include "rules/combat/StatModifiers.h"
#include "rules/draws/Draws.h"
#include "rules/stats/Calculators.h"
#include "state/UserData.h"

namespace varnok {
namespace {

using Charts = CDataManager;
using Calculator_Common::GetBasicValue;

/// A player with nothing, and charts small enough to work with by hand.
class StatsTest : public testing::Test {
protected:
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
        const int id = Charts::dicMindTable.Count();
        MindTable& row = Charts::dicMindTable[id];
        row.passiveSkill_Id = passiveId;
        row.increasePassiveValue = value;
        row.dataRound = 1;
        user().dicMindStatDatas[id] = {id, 1};
    }

    /// Wears a new piece with the sword. Its rarity is its grade.
    static EquipmentStatTable& Wear(const std::string& slot, int grade = 1, int level = 1) {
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
            ForceStatTable& row = levels.emplace_back();
            row.forceAttribute = "Rock";
            row.damagePerTraning = level;
            row.maxTraningCount = 10;
        }
        user().dicForceStatDatas[1] = {.forceNameId = 1, .forceLevel = 3, .forceStep = 5};
        return levels;
    }

    CDataManager data;
};

TEST_F(StatsTest, AttackTakesFlatPartsThenPercentsThenWhatIsAdded) {
    EquipmentStatTable& weapon = Wear("Weapon", 1, 3);
    weapon.attack = 101;
    weapon.attackMultyRate = 1.5f; // 227.25, rounded up.
    ForceStatTable& firstLevel = TrainForce().front();
    firstLevel.passiveSkill_Id = "Force_Rock_Attack_Up_Val";
    firstLevel.passiveSkill_Value = 50; // Adds 22.
    Grant("Attack_Up_Val", 10.9f);
    Grant("Sword_Attack_Up_Val", 20.9f);
    Grant("Attack_Up_Per", 20);
    Grant("Sword_Attack_Up_Per", 30);
    Grant("Attack_Up_AddVal", 1000);

    using enum eCalculator_AttackType;
    using Calculator_Attack::GetAllAttack_View;
    EXPECT_EQ(GetAllAttack_View(false, AllAttack, "Sword"), 454 + 1022);       // 303 x 1.5
    EXPECT_EQ(GetAllAttack_View(true, AllAttack, "Sword"), 757 + 1022);        // 303 x 2.5
    EXPECT_EQ(GetAllAttack_View(false, OnlyWeapon, "Sword"), 409 + 1022);      // 273 x 1.5
    EXPECT_EQ(GetAllAttack_View(false, OnlyBasicAttack, "Sword"), 112 + 1022); // 75 x 1.5
    firstLevel.unLockLevel = 2;
    EXPECT_EQ(GetAllAttack_View(false, AllAttack, "Axe"), 12 + 1000);
}

TEST_F(StatsTest, OnlyWhatIsOwnedOpenOrCompleteAddsItsPassive) {
    for (const int id : {1, 2}) {
        const bool counts = id == 1;
        CostumeTable& costume = Charts::dicCostumeTable[id];
        costume.passiveSkillId = costume.potential_PassiveSkillId = "P";
        costume.passiveSkillValue = 1;
        user().dicCostumeDatas[id] = {.costumeId = id, .isPurchase = counts, .potentialValue = 2};
        Charts::dicCostumeSetTable[id].liCostumeSetPassiveSkills = {{3, "P", 4, "", 0}};
        user().dicCostumeSetDatas[id] = {id, counts ? 3 : 2};
        CollectionTable& group = Charts::dicCollectionTable[id];
        group.collectionPassiveId = "P";
        group.collectionPassiveValue = 8;
        group.collectionNeedCount = 2;
        user().dicCollectionDatas[id] = {id, {1, counts}};
        Charts::dicVarnokTitleTable[id].passiveId = "P";
        Charts::dicVarnokTitleTable[id].passiveValue = 16;
        user().dicVarnokTitleDatas[id] = {.varnokTitleId = id, .isOpen = counts};
        VarnokLegacyStatTable& legacy = Charts::dicVarnokLegacyStatTable[id];
        legacy.passiveSkillId = "P";
        legacy.passiveSkillStartValue = 30;
        legacy.passiveIncreasePerValue = 1.25f; // 32.5 at level 3, rounded to even.
        user().dicVarnokLegacyData[id] = {id, counts ? 3 : 0};
    }
    Wear("Ring");
    user().liItemDatas[0]->liLimitUpPassiveType[2] = "P";
    user().liItemDatas[0]->liLimitUpPassiveValues[2] = 64;

    EXPECT_EQ(GetBasicValue("P", "Sword"), 127);
    EXPECT_EQ(GetBasicValue("P", "Axe"), 63);
}

TEST_F(StatsTest, RecordsWithoutChartRowsAddNothing) {
    const CharacterStatus bare = CharacterStatus::Calculate("Sword");
    EXPECT_EQ(bare.hp, 400);
    EXPECT_EQ(bare.forceSkillAddAttack, 1);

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
    EXPECT_EQ(CharacterStatus::Calculate("Sword"), bare);
}

TEST_F(StatsTest, ASetOpensAStepForEachPieceAndLimitUpsRaiseTheStepsTheyReach) {
    TrainForce();
    for (const char* slot : {"Weapon", "Ring", "Armor", "Shoes"}) {
        EquipmentStatTable& row = Wear(slot, 8); // Eight limit-ups together: the first tier.
        row.setGroupId = 1;
        row.dicSetPassiveParts = {
            {2, {"P", 0, 10}}, {3, {"P", 0, 100}}, {4, {"Force_All_Sum_Attack_Up_Per", 0, 2}}, {5, {"P", 0, 1000}}};
        row.dicSetPassivePartsLimitCounts = {{2, 5}, {3, 10}, {4, 15}, {5, 20}};
        row.dicSetPassivePartsLimitValues = {{2, {1, 2}}, {3, {4, 8}}};
    }
    EXPECT_EQ(GetBasicValue("P", "Sword"), 111);
    EXPECT_EQ(GetBasicValue("P", "Axe"), 0);
    EXPECT_EQ(Calculator_Attack::GetAllAttackUpPer_View("Sword"), 6);
}

TEST_F(StatsTest, TheFoxNeedsOwningForAttackButNotForCriticalDamage) {
    for (int level = 1; level <= 3; ++level) {
        PetTable& row = Charts::dicPetTable[PetData::KeyPetMiho].emplace_back();
        row.petLevel = level;
        row.petSkillTypes.liPetSkillValues = {10, level < 2 ? 0.f : 2.f, level < 3 ? 0.f : 5.f};
    }
    Charts::dicPetTable[PetData::KeyPetDusty].emplace_back();
    user().dicPetDatas[PetData::KeyPetDusty] = {PetData::KeyPetDusty, 1, false};
    PetData& fox = user().dicPetDatas[PetData::KeyPetMiho] = {PetData::KeyPetMiho, 3, false};
    EXPECT_EQ(Calculator_Attack::GetAllAttackUpPer_View("Sword"), 0);
    EXPECT_EQ(Calculator_CriticalDamage::GetAllCriticalDamage_View("Sword"), 150 + 5 * 4);
    fox.isPurchase = true;
    EXPECT_EQ(Calculator_Attack::GetAllAttackUpPer_View("Sword"), 10 + 2 * 4);
}

TEST_F(StatsTest, SpeedsHaveTheirLimits) {
    Charts::dicFlyMoveTable[0].moveSpeed = 1499;
    Charts::dicFlyMoveTable[1].moveSpeed = 1500;
    EXPECT_EQ(Calculator_MoveSpeed::GetCurrentMoveSpeedTable("Sword"), &Charts::dicFlyMoveTable[1]);
    Grant("Move_Speed_Val", 1);
    EXPECT_EQ(Calculator_MoveSpeed::GetCurrentMoveSpeedTable("Sword"), nullptr);

    Wear("Weapon").attackSpeed = 12;
    EXPECT_FLOAT_EQ(CharacterStatus::Calculate("Sword").attackSpeed, 1.2f);
    Grant("Attack_Speed_Val", 9000);
    EXPECT_EQ(CharacterStatus::Calculate("Sword").attackSpeed, 6);
}

TEST_F(StatsTest, TheBattleScoreWeighsAttackBodyAndCoolTimes) {
    for (const char* id :
         {"Attack_Bonus_Rate", "BattleScore_Defense", "BattleScore_Hp", "BattleScore_Mp", "BattleScore_CoolDown_Val",
          "BattleScore_Force_Rock_CoolDown_Down_Val", "BattleScore_Force_Paper_CoolDown_Down_Val",
          "BattleScore_Force_Scissors_CoolDown_Down_Val", "Upgrade_Critical_Damage_Rate", "Sword_Equip_Rate"}) {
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
    EXPECT_EQ(Calculator_BattleScore::GetBattleScore("Sword"), 2113);
}

TEST_F(StatsTest, PricesRiseByTheirCurvesAndAreNeverFree) {
    MindTable& mind = Charts::dicMindTable[1];
    mind.traing_Formula_A = 0.5f;
    mind.traing_Formula_B = 1;
    mind.traing_Formula_C = 2;
    EXPECT_EQ(Calculator_Common::GetMindStatTraingPoint({1, 0}, 0), 1);
    EXPECT_EQ(Calculator_Common::GetMindStatTraingPoint({1, 0}, 3), 11);

    const VarnokLegacyTypeTable gold{"Legacy_Gold", "Increase", "Gold", 0, 100, -1, 1, 5};
    user().varnokLegacyUserData.goldStep = 2;
    EXPECT_EQ(Calculator_Common::GetVarnokLegacyPriceValue_IncreasePerTraining(gold, 1), (100 * 4 + 5) * 3);
}

TEST_F(StatsTest, ABlowDropsItsFractionAtEveryStep) {
    const CharacterStatus hero{.attack = 103.9f,
                               .rewardBuffAddAttack = 200,
                               .defense = 10.9f,
                               .criticalDamage = 150,
                               .upgradeCriticalDamage = 100,
                               .reflectionRate = 1.5f};
    EXPECT_EQ(GetHeroHitPower(hero, false, Define::GetAttributeFight("Rock", "Scissors"), {true, false}, 10), 1920);
    EXPECT_EQ(GetHeroHitPower(hero, false, Define::GetAttributeFight("Rock", "Paper"), {true, true}, 10), 1920);
    EXPECT_EQ(GetHeroHitPower(hero, true, Define::GetAttributeFight("None", "Paper"), {}, 10), 2000);
    EXPECT_EQ(GetPetHitPower(hero, false, {50, 2, 10, {true, false}, 1.5f}), 1540);

    EXPECT_EQ(GetHitTaken(hero, 15).damage, 5);
    EXPECT_EQ(GetHitTaken(hero, 15).reflected, 7);
    EXPECT_EQ(GetHitTaken(hero, 3).damage, 1);
    EXPECT_EQ(GetHitTaken(hero, 3).reflected, 1);
    EXPECT_EQ(GetHitTaken({}, 3).reflected, std::nullopt);
}

TEST_F(StatsTest, OnlyTheAttackBuffReachesThePetsAndResistanceSoftensADebuff) {
    CharacterStatus hero{.attack = 100, .criticalRate = 30, .hpAbsorptionRate = 10};
    CharacterStatus pets = hero;
    ApplyStatModifier(hero, pets, eBuffStatusType::Attack_Up_Mul, 50, true);
    ApplyStatModifier(hero, pets, eBuffStatusType::CriticalRate_Up_Val, 20, true);
    EXPECT_EQ(pets, (CharacterStatus{.attack = 150, .criticalRate = 30, .hpAbsorptionRate = 10}));
    ApplyStatModifier(hero, pets, eBuffStatusType::Attack_Up_Mul, 50, false);

    Charts::dicThiefStageTable[1].liDebuffSkillList = {"Reduced_Critical_Chance", "Reduced_Enemy_Hp_Absorption"};
    Charts::dicThiefStageTable[1].liDebuffSkillValue = {20, 30};
    Grant("WantedStage_Debuff_Critical_Chance", 15.9f);
    ApplyStageDebuff(hero, eStageBattleType::ThiefStage, 1, "Sword");
    EXPECT_EQ(hero, (CharacterStatus{.attack = 100, .criticalRate = 45}));
}

TEST_F(StatsTest, ARollOnABoundaryDropsTheLaterItemButDrawsTheEarlierLegacy) {
    struct AlwaysThirty : RandomSource {
        int64_t RangeLong(int64_t, int64_t) override { return 30; }
    } thirty;
    Charts::dicDropBoxTable[1] = {{30, 1, 11, 30}, {70, 1, 22, 100}};
    Charts::dicDropBoxAllRate[1] = 100;
    EXPECT_THAT(DropItemRandom::GetItemList(1, 2, thirty), testing::ElementsAre(22, 22));

    Charts::dicVarnokLegacyRateTable["Legacy_Gem"] = {{1, 30}, {2, 100}};
    for (const int id : {1, 2}) {
        Charts::dicVarnokLegacyStatTable[id].legacyMaxLevel = 5;
        Charts::dicVarnokLegacyStatTable[id].legacyPercent = 70;
    }
    EXPECT_EQ(VarnokLegacyGachaRandom::GetVarnokLegacyGacha_One("Legacy_Gem", thirty), 1);
    user().dicVarnokLegacyData[1] = {1, 5};
    EXPECT_EQ(VarnokLegacyGachaRandom::GetVarnokLegacyGacha_One("Legacy_Gem", thirty), -1);
    EXPECT_EQ(VarnokLegacyGachaRandom::GetVarnokLegacyGacha_One("Legacy_Gem", thirty), 2);
}

} // namespace
} // namespace varnok
