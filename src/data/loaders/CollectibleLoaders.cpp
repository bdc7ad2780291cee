/*
 * Loads costumes, costume sets, pets, titles, missions and cut scenes from their charts into the
 * static registries of CDataManager. Costumes, titles and cut scenes go through Register with a
 * key column, while costume sets and pets gather several rows under one id, and missions form a
 * plain list in chart order. Helpers in the unnamed namespace read the looks, potentials and pet
 * skills, and they run before the record is stored. Sort indexes are kept as data; nothing is
 * sorted here.
 */
#include <array>

#include "data/CDataManager.h"
#include "data/loaders/Loaders.h"
#include "data/loaders/ValueBands.h"

namespace varnok::loaders {
namespace {

// The position of a name is the part's index in the costume's lists: 0 is the head and 5 the right
// leg. When kWornParts grows, a name has to be added too, because a missing initializer still
// compiles and leaves an empty column name.
constexpr std::array<std::string_view, CostumeTable::kWornParts> kWornPartColumns{
    "Costume_Wear_Head",       "Costume_Wear_Body",     "Costume_Wear_Left_Hand",
    "Costume_Wear_Right_Hand", "Costume_Wear_Left_Leg", "Costume_Wear_Right_Leg"};

void ReadLook(const ChartRow& row, CostumeTable& costume) {
    costume.costumePortraitId = row.Text("Costume_Portrait");
    costume.costumeSubPortraitId = row.Text("Costume_Portrait_Sub");
    for (size_t part = 0; part < kWornPartColumns.size(); ++part) {
        costume.liResourceNames[part] = row.Text(kWornPartColumns[part]);
        // The layer column is the part's column plus a suffix, so part 2 reads
        // Costume_Wear_Left_Hand and then Costume_Wear_Left_Hand_Layer.
        costume.liResourceSortingIndex[part] = row.Int(fmt::format("{}_Layer", kWornPartColumns[part]));
    }
    costume.resName_Head_Skill = row.Text("Costume_Wear_Head_Skill");
    costume.costumeType = row.Text("Costume_Type");
    costume.costumeWearWeaponResName = row.Text("Costume_Wear_Weapon");
}

void ReadPotential(const ChartRow& row, CostumeTable& costume) {
    costume.potential_PriceType = row.Text("Potential_Price_Type");
    costume.potential_PriceValue = row.Int("Potential_Price_Value");
    costume.potential_RePriceValue = row.Int("Potential_Reprice_Value");
    costume.potential_DataRound = row.Int("Potential_Reprice_Value_Data_Round");
    costume.potential_PassiveSkillId = row.Text("Potential_Passive_Skill");
    costume.potential_PassiveSkill_MinValue = row.Int("Potential_Passive_Skill_Min_Value");
    costume.potential_PassiveSkill_MaxValue = row.Int("Potential_Passive_Skill_Max_Value");
    costume.potential_PassiveSkillDesc = row.Text("Potential_Passive_Skill_Desc");
    costume.isPotential_PassiveSkill_MarkPercent = row.Flag("Potential_Passive_Skill_Mark_Percent");
    // Despite its name this column holds a list, not one number. The raw list is kept beside the
    // sums, and it must be read first because the next line takes the field, not the row, as its
    // input.
    costume.potentialRatePercent_Original = row.IntList("Potential_Passive_Skill_Min_Value_Percent");
    costume.liPotential_PassiveSkill_RatePercents = SuffixSums(costume.potentialRatePercent_Original);
    // Both bounds must be set by now, since the width is taken from the costume's fields.
    costume.potential_PassiveSkill_ValueGap =
        BandWidth(costume.potential_PassiveSkill_MinValue, costume.potential_PassiveSkill_MaxValue);
}

PetSkillTypes ReadPetSkills(const ChartRow& row) {
    PetSkillTypes skills;
    for (size_t i = 0; i < PetSkillTypes::kSkills; ++i) {
        // Columns count skills from 1 and the lists from 0, so i = 0 reads Pet_Skill_1_Value and
        // fills slot 0.
        skills.liPetSkillValues[i] = row.Float(fmt::format("Pet_Skill_{}_Value", i + 1));
        skills.liPetSkillCooldowns[i] = row.Float(fmt::format("Pet_Skill_{}_Cooldown", i + 1));
        skills.liPetSkillDescriptions[i] = row.Text(fmt::format("Pet_Skill_{}_Desc", i + 1));
    }
    return skills;
}

} // namespace

// Fills a costume in three steps: the initializer takes the title, price and passive columns, then
// ReadLook and ReadPotential add theirs. The costume is stored after all three, so an exception in
// a helper leaves no partial costume behind.
void SetCostumeTable(const ChartReader& chart) {
    for (const ChartRow& row : chart) {
        CostumeTable costume{
            .costumeId = row.Int("CostumeTable_Id"),
            .costumeTitleId = row.Text("Costume_Title"),
            .costumeSetTitleId = row.Text("Costume_Set"),
            .costumeSetId = row.Int("Costume_Set_Id"),
            .priceType = row.Text("Price_Type"),
            .priceValue = row.Int("Price_Value"),
            .priceDescId = row.Text("Price_Desc"),
            .priceCategory = row.Text("Price_Category"),
            .passiveSkillId = row.Text("Passive_Skill"),
            .passiveSkillValue = row.Int("Passive_Skill_Value"),
            .passiveSkillDesc = row.Text("Passive_Skill_Desc"),
            .sortingIndex = row.Int("Sort_Index"),
        };
        ReadLook(row, costume);
        ReadPotential(row, costume);
        row.Register(CDataManager::dicCostumeTable, "CostumeTable_Id", std::move(costume));
    }
}

// Folds several rows into one set. With two rows for set 7, the first creates the set with its
// title and costume ids, and both append a step, so the set ends with two passive skills in chart
// order. Passive_Skill_Step is stored but does not order the list.
void SetCostumeSetTable(const ChartReader& chart) {
    for (const ChartRow& row : chart) {
        CostumeSetTable set{
            .costumeSetId = row.Int("CostumeSetTable_Id"),
            .costumeSetTitleId = row.Text("CostumeSet_Title"),
            .sortingIndex = row.Int("Sort_Index"),
        };
        row.Require("Costume_Id");
        const CostumeSet_PassiveSkills step{
            .passiveSkillStep = row.Int("Passive_Skill_Step"),
            .passiveSkillId = row.Text("Passive_Skill"),
            .passiveSkillValue = row.Int("Passive_Skill_Value"),
            .priceType = row.Text("Price_Type"),
            .priceValue = row.Int("Price_Value"),
        };
        // Only the first row of a set describes the set itself.
        if (!CDataManager::dicCostumeSetTable.Contains(set.costumeSetId)) {
            // Parsed before the set is stored, so a list that throws leaves no set without
            // costumes in the registry.
            set.liCostumeIds = row.IntList("Costume_Id");
            CDataManager::dicCostumeSetTable[set.costumeSetId] = set;
        }
        CDataManager::dicCostumeSetTable[set.costumeSetId].liCostumeSetPassiveSkills.push_back(step);
    }
}

void SetPetTable(const ChartReader& chart) {
    for (const ChartRow& row : chart) {
        const PetTable pet{
            .petId = row.Int("PetTable_Id"),
            .petNameTitleId = row.Text("Pet_Name"),
            .petLevel = row.Int("Pet_Lv"),
            .petUnlockStage = row.Int("Pet_Unlock_Stage"),
            .priceType = row.Text("Price_Type"),
            .priceValue = row.Int("Price_Value"),
            .petCutSceneId = row.Text("CutScene_Id"),
            .petSkillTypes = ReadPetSkills(row),
        };
        // One pet id can span several rows, such as one per level, so rows are appended and not
        // registered under a unique key. The list follows the chart: its first entry is level 1
        // only if that row comes first.
        CDataManager::dicPetTable[pet.petId].push_back(pet);
    }
}

void SetVarnokTitleTable(const ChartReader& chart) {
    for (const ChartRow& row : chart) {
        const VarnokTitleTable varnokTitle{
            .varnokTitleId = row.Int("VarnokTitleTable_Id"),
            .varnokTitleResName = row.Text("VarnokTitle_Name"),
            .varnokTitleDesc = row.Text("VarnokTitle_Desc"),
            .varnokTitleType = row.Text("VarnokTitle_Type"),
            .isDataInheritance = row.Flag("Data_Inheritance"),
            .varnokTitleObjectId = row.Long("VarnokTitle_Object_Id"),
            .varnokTitleObjectValue = row.Int("VarnokTitle_Object_Value"),
            .passiveId = row.Text("VarnokTitle_Passive"),
            .passiveValue = row.Int("VarnokTitle_Passive_Value"),
            .sortingIndex = row.Int("Sort_Index"),
        };
        row.Register(CDataManager::dicVarnokTitleTable, "VarnokTitleTable_Id", varnokTitle);
    }
}

void SetVarnokMissionTable(const ChartReader& chart) {
    for (const ChartRow& row : chart) {
        const VarnokMissionTable varnokMission{
            .missionTitleDescId = row.Text("Varnok_Main_Desc"),
            .missionExplainDescId = row.Text("Varnok_Sub_Desc"),
            .missionType = row.Text("Mission_Type"),
            .missionNumber = row.Int("Mission_Object_Id"),
            .rewardType = row.Text("Reward_Type"),
            .rewardValue = row.Int("Reward_Value"),
            .contentsType = row.Text("Guide_Target"),
            .sortingIndex = row.Int("Sort_Index"),
        };
        // Missions have no key here: each row is appended, repeats included, and sortingIndex is
        // stored without ordering the list.
        CDataManager::liVarnokMissionTable.push_back(varnokMission);
    }
}

void SetCutSceneTable(const ChartReader& chart) {
    for (const ChartRow& row : chart) {
        const CutSceneTable cutScene{
            .cutSceneId = row.Text("CutScene_Point"),
            .liCutSceneResNames = row.TextList("CutScene_Name"),
            .cutSceneFadeType = row.Text("CutScene_Type"),
            .cutScenePreviewResName = row.Text("CutScene_Thumbnail"),
            .cutSceneDescId = row.Text("CutScene_Desc"),
            .sortingIndex = row.Int("Sort_Index"),
        };
        row.Register(CDataManager::dicCutSceneTable, "CutScene_Point", cutScene);
    }
}

} // namespace varnok::loaders
