/*
 * Describes the player's force, mind stat and buff tables for `TableSync`, each as a `RecordSet`
 * with one record for each chart row. The sets differ in how a fresh record is completed, in
 * whether rows new to the chart are added on load, and in what is derived afterwards. `KeysOf`
 * keeps a reference to its chart and reads the keys only when records are made or completed, so
 * the charts must outlive these tables.
 */
#include "data/CDataManager.h"
#include "state/tables/TableShapes.h"

namespace varnok {
namespace {

constexpr int kFirstForceSlot = 1;

// Runs for fresh records only, so a stored `equipNumber` is not overwritten. A force that is no
// weapon type's default keeps the number it was created with.
void EquipDefaultForce(ForceStatData& force) {
    for (const std::string_view weaponType : kWeaponTypes) {
        if (force.forceNameId == CDataManager::GetConst("Default_Force_" + std::string(weaponType))) {
            force.equipNumber = kFirstForceSlot;
        }
    }
}

UserTable Forces() {
    const RecordSet<int, ForceStatData> forces{
        .records = &UserData::dicForceStatDatas,
        .key = &ForceStatData::forceNameId,
        .chartKeys = KeysOf(CDataManager::dicForceStatTable),
        .columns = {{"forceNameId", &ForceStatData::forceNameId},
                    {"forceLevel", &ForceStatData::forceLevel},
                    {"forceStep", &ForceStatData::forceStep},
                    {"isActivating", &ForceStatData::isActivating},
                    {"upgradeEndTime", &ForceStatData::upgradeEndTime},
                    {"equipNumber", &ForceStatData::equipNumber}},
        .fill = EquipDefaultForce,
    };
    UserTable table = forces.Table("ForceStatData", NewChartRows::Ignored);
    table.onLoaded = [](UserData& user) {
        // The list points into `dicForceStatDatas`, whose records a load clears and makes anew, so
        // it has to be rebuilt each time or it would keep dangling pointers.
        user.liEquipForceStatDatas.clear();
        for (auto& [id, force] : user.dicForceStatDatas) {
            if (force.IsEquipped()) {
                user.liEquipForceStatDatas.push_back(&force);
            }
        }
        // Reorders the shared chart itself, by the first entry of each force; a force without
        // entries would make `at(0)` fail.
        CDataManager::dicForceStatTable.Sort(
            [](const auto& a, const auto& b) { return a.second.at(0).sortingIndex < b.second.at(0).sortingIndex; });
    };
    return table;
}

UserTable MindStats() {
    const RecordSet<int, MindStatData> stats{
        .records = &UserData::dicMindStatDatas,
        .key = &MindStatData::mindStatId,
        .chartKeys = KeysOf(CDataManager::dicMindTable),
        .columns = {{"mindStatId", &MindStatData::mindStatId}, {"mindLevel", &MindStatData::mindLevel}},
    };
    // If the row holds ids 1 and 2 and the chart has 1, 2 and 3, a fresh record for 3 is added and
    // the load answers `Repair::Save`, which writes the row back.
    UserTable table = stats.Table("MindStatData", NewChartRows::AddedAndSaved);
    table.onLoaded = [](UserData& user) { user.dicMindGainValues.Clear(); };
    return table;
}

UserTable Buffs() {
    const RecordSet<int, BuffStatData> buffs{
        .records = &UserData::dicBuffStatDatas,
        .key = &BuffStatData::buffNameId,
        .chartKeys = KeysOf(CDataManager::dicBuffStatTable),
        .columns = {{"buffNameId", &BuffStatData::buffNameId},
                    {"buffLevel", &BuffStatData::buffLevel},
                    {"buffStep", &BuffStatData::buffStep},
                    {"isActivating", &BuffStatData::isActivating},
                    {"isEquipment", &BuffStatData::isEquipment},
                    {"upgradeEndTime", &BuffStatData::upgradeEndTime}},
        .fill =
            [](BuffStatData& buff) { buff.isEquipment = buff.buffNameId == CDataManager::GetConst("Default_Buff"); },
    };
    // With `Ignored`, a load adds no records, so `fill` runs only when a new player's records are
    // made.
    return buffs.Table("BuffStatData", NewChartRows::Ignored);
}

} // namespace

std::vector<UserTable> TrainingTables() {
    return {Forces(), MindStats(), Buffs()};
}

} // namespace varnok
