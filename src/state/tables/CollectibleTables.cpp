/*
 * Describes how costumes, costume sets, pets, cut scenes, titles and legacies are saved and
 * loaded. Each function ties a group of user records to its chart and its columns through a
 * RecordSet, then replaces the steps of the resulting UserTable that need more than the common
 * behaviour. The steps are lambdas that work on the UserData passed to them. They hold their
 * record sets and columns by value, because those are locals that end when the function returns.
 */
#include "data/CDataManager.h"
#include "state/StateSlots.h"
#include "state/tables/TableShapes.h"

namespace varnok {
namespace {

constexpr int kFirstTitleId = 1001;

template <class Row>
void SortForDisplay(OrderedMap<int, Row>& chart) {
    chart.Sort([](const auto& a, const auto& b) { return a.second.sortingIndex < b.second.sortingIndex; });
}

/// The oldest rows knew only whether a costume was worn. It goes to the weapon style in use.
void ConvertWornFlags(std::vector<CostumeData>& costumes, const Json& row, const std::string& weaponType) {
    // Flag i belongs to costume i as stored in the row, so this must run on the list as read,
    // before it is assigned to the user. Throws JsonError when the row has no such list.
    const std::vector<bool> isWorn = ReadList<bool>(row, "isEquipment");
    for (size_t i = 0; i < std::min(isWorn.size(), costumes.size()); ++i) {
        costumes[i].equipmentState = isWorn[i] ? weaponType : kNotEquipped;
    }
}

UserTable Costumes() {
    const RecordSet<int, CostumeData> costumes{
        .records = &UserData::dicCostumeDatas,
        .key = &CostumeData::costumeId,
        .chartKeys = KeysOf(CDataManager::dicCostumeTable),
        .columns = {{"costumeId", &CostumeData::costumeId},
                    {"rewardAdsCount", &CostumeData::rewardAdsCount},
                    {"isPurchase", &CostumeData::isPurchase},
                    {"EquipmentState", &CostumeData::equipmentState, Presence::Optional},
                    {"PotentialValue", &CostumeData::potentialValue, Presence::Optional},
                    {"IsPotentialLock", &CostumeData::isPotentialLock, Presence::Optional}},
    };
    UserTable table = costumes.Table("CostumeData", NewChartRows::AddedAndSaved);
    table.makeDefault = [costumes](UserData& user) {
        costumes.MakeDefault(user);
        // The id comes from the constants, so the costume chart may lack it. Then no costume
        // starts out bought or worn.
        if (CostumeData* first = user.dicCostumeDatas.Find(CDataManager::GetConst("Default_Costume"))) {
            first->isPurchase = true;
            first->equipmentState = kDefaultWeaponType;
        }
    };
    table.read = [costumes](UserData& user, const Json& row) {
        // A row with every column takes the common path. One that lacks even a single optional
        // column is upgraded below.
        if (costumes.columns.AreAllIn(row)) {
            return costumes.Read(user, row, NewChartRows::AddedAndSaved);
        }
        std::vector<CostumeData> stored = costumes.columns.ReadMany(row);
        // A row needs its worn flags converted if it has no EquipmentState, or if it lacks
        // PotentialValue and still carries isEquipment. In the second case the flags overwrite the
        // EquipmentState just read. A row that lacks only IsPotentialLock keeps its states.
        if (!row.Contains("EquipmentState") || (!row.Contains("PotentialValue") && row.Contains("isEquipment"))) {
            // The style comes from currentEquipmentTypeData, which must hold the loaded value by
            // now, or the worn costumes go to the wrong style.
            ConvertWornFlags(stored, row, user.currentEquipmentTypeData.currentEquipmentType);
        }
        costumes.Assign(user, stored);
        // Saving writes all the columns, so the next load finds a complete row and skips the
        // conversion.
        return Repair::SaveAndReload;
    };
    table.onLoaded = [](UserData&) { SortForDisplay(CDataManager::dicCostumeTable); };
    return table;
}

UserTable CostumeSets() {
    const RecordSet<int, CostumeSetData> sets{
        .records = &UserData::dicCostumeSetDatas,
        .key = &CostumeSetData::costumeSetId,
        .chartKeys = KeysOf(CDataManager::dicCostumeSetTable),
        .columns = {{"costumeSetId", &CostumeSetData::costumeSetId}, {"setNumber", &CostumeSetData::purchaseSetNumber}},
    };
    UserTable table = sets.Table("CostumeSetData", NewChartRows::AddedAndSaved);
    table.onLoaded = [](UserData&) { SortForDisplay(CDataManager::dicCostumeSetTable); };
    return table;
}

UserTable Pets() {
    const RecordSet<int, PetData> pets{
        .records = &UserData::dicPetDatas,
        .key = &PetData::petId,
        .chartKeys = KeysOf(CDataManager::dicPetTable),
        .columns = {{"petId", &PetData::petId}, {"petLevel", &PetData::petLevel}, {"isPurchase", &PetData::isPurchase}},
    };
    UserTable table = pets.Table("PetData", NewChartRows::AddedInMemory);
    // A pet that the chart has dropped is looked up by nothing: its record is left out, and goes with the next save.
    table.read = [read = table.read](UserData& user, const Json& row) {
        // The capture took the common reader before table.read was replaced, so this call does not
        // lead back into the lambda.
        const Repair repair = read(user, row);
        for (const int id : user.dicPetDatas.Keys()) {
            if (!CDataManager::dicPetTable.Contains(id)) {
                user.dicPetDatas.Remove(id);
            }
        }
        // Passes on the common reader's answer unchanged: dropping a pet does not by itself ask
        // for a save.
        return repair;
    };
    return table;
}

UserTable CutScenes() {
    const RecordSet<std::string, CutSceneData> scenes{
        .records = &UserData::dicCutSceneDatas,
        .key = &CutSceneData::cutSceneId,
        .chartKeys = KeysOf(CDataManager::dicCutSceneTable),
        .columns = {{"cutSceneId", &CutSceneData::cutSceneId}, {"isCheck", &CutSceneData::isCheck}},
    };
    return scenes.Table("CutSceneData", NewChartRows::AddedAndSaved);
}

UserTable Titles() {
    const RecordSet<int, VarnokTitleData> titles{
        .records = &UserData::dicVarnokTitleDatas,
        .key = &VarnokTitleData::varnokTitleId,
        .chartKeys = KeysOf(CDataManager::dicVarnokTitleTable),
        .columns = {{"varnokTitleId", &VarnokTitleData::varnokTitleId},
                    {"isEquipState", &VarnokTitleData::isEquipState},
                    {"isOpen", &VarnokTitleData::isOpen},
                    {"isFirstGain", &VarnokTitleData::isFirstGain}},
    };
    UserTable table = titles.Table("VarnokTitleData", NewChartRows::AddedAndSaved);
    table.makeDefault = [titles](UserData& user) {
        titles.MakeDefault(user);
        // Replaces the whole record, so the first title starts open, worn and already gained.
        // Nothing is set when the chart lacks it.
        if (VarnokTitleData* first = user.dicVarnokTitleDatas.Find(kFirstTitleId)) {
            *first = {.varnokTitleId = kFirstTitleId, .isEquipState = true, .isOpen = true, .isFirstGain = true};
        }
        // Comes last, so that whoever answers the call finds the title records already filled. It
        // is called even when the first title was not found.
        StateSlots::actCheckFirstTitles();
    };
    return table;
}

UserTable Legacies() {
    const RecordSet<int, VarnokLegacyData> legacies{
        .records = &UserData::dicVarnokLegacyData,
        .key = &VarnokLegacyData::varnokLegacyId,
        .chartKeys = KeysOf(CDataManager::dicVarnokLegacyStatTable),
        .columns = {{"VarnokLegacyId", &VarnokLegacyData::varnokLegacyId},
                    {"Level", &VarnokLegacyData::varnokLegacyLevel}},
    };
    // These counters belong to the user as a whole, not to one legacy. They share the row with the
    // legacy lists, as single values beside them, which is why this table sets its own read and
    // write.
    const Columns<VarnokLegacyUserData> counters = {
        {"GoldStep", &VarnokLegacyUserData::goldStep, Presence::Optional},
        {"TrainingPointStep", &VarnokLegacyUserData::trainingPointStep, Presence::Optional},
    };
    UserTable table{"VarnokLegacyData"};
    table.makeDefault = [=](UserData& user) {
        legacies.MakeDefault(user);
        user.varnokLegacyUserData = {.goldStep = 1, .trainingPointStep = 1};
    };
    table.read = [=](UserData& user, const Json& row) {
        // A row without these columns gives the values of a fresh VarnokLegacyUserData, not the
        // steps of 1 that makeDefault sets.
        user.varnokLegacyUserData = counters.ReadOne(row);
        return legacies.Read(user, row, NewChartRows::AddedInMemory);
    };
    table.write = [=](const UserData& user) {
        Param row = legacies.Write(user);
        // Adds to the row that the legacies have just filled, so the counters' column names must
        // differ from theirs.
        counters.WriteOne(user.varnokLegacyUserData, row);
        return row;
    };
    // Waits until the levels have been loaded, since the update works on the user's data as a
    // whole.
    table.onLoaded = [](UserData& user) { user.UpdateVarnokLegacyRate("All"); };
    return table;
}

} // namespace

std::vector<UserTable> CollectibleTables() {
    return {Costumes(), CostumeSets(), Pets(), CutScenes(), Titles(), Legacies()};
}

} // namespace varnok
