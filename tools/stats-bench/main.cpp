// Times the stat snapshot of a player who has everything: 600 items, and every system in use.

#include <chrono>

#include <fmt/format.h>

#include "data/Charts.h"
#include "rules/stats/CharacterStatus.h"
#include "tools/playtest/Veteran.h"

namespace {

using namespace varnok;

constexpr int kRuns = 500;
constexpr double kAllowedMilliseconds = 1;

/// Gives him a record of every row of a chart.
template <class Record, class Row>
void AddRecords(OrderedMap<int, Record>& records, const OrderedMap<int, Row>& chart, int Record::*id) {
    // The member pointer names the field that holds the id in this record type, so one template
    // serves charts whose records call it differently.
    for (const int key : chart.Keys()) {
        records[key].*id = key;
    }
}

void GiveEverything(UserData& user) {
    AddRecords(user.dicForceStatDatas, CDataManager::dicForceStatTable, &ForceStatData::forceNameId);
    AddRecords(user.dicBuffStatDatas, CDataManager::dicBuffStatTable, &BuffStatData::buffNameId);
    AddRecords(user.dicMindStatDatas, CDataManager::dicMindTable, &MindStatData::mindStatId);
    AddRecords(user.dicItemBooksDatas, CDataManager::dicEquipmentStatTable, &ItemBookData::itemId);
    AddRecords(user.dicCostumeDatas, CDataManager::dicCostumeTable, &CostumeData::costumeId);
    AddRecords(user.dicCostumeSetDatas, CDataManager::dicCostumeSetTable, &CostumeSetData::costumeSetId);
    AddRecords(user.dicPetDatas, CDataManager::dicPetTable, &PetData::petId);
    AddRecords(user.dicVarnokTitleDatas, CDataManager::dicVarnokTitleTable, &VarnokTitleData::varnokTitleId);
    AddRecords(user.dicVarnokLegacyData, CDataManager::dicVarnokLegacyStatTable, &VarnokLegacyData::varnokLegacyId);
    for (const auto& [id, group] : CDataManager::dicCollectionTable) {
        // Each collection gets one zero per equipment id in its group, so a group of three ids
        // starts as {0, 0, 0}.
        user.dicCollectionDatas[id] = {id, std::vector<int>(group.liEquipmentIds.size())};
    }
    user.playerData.level = CDataManager::dicLevelTable.Count();
    veteran::Train(user, DateTime(2026, 1, 1, 0));
    veteran::Equip(user);
    veteran::Collect(user);
    // Runs last, so these levels replace any set by the steps above. A chart row with 5 entries
    // gives level 5.
    for (auto& [id, force] : user.dicForceStatDatas) {
        force.forceLevel = static_cast<int>(CDataManager::dicForceStatTable.At(id).size());
    }
}

} // namespace

int main() {
    const CDataManager data;
    // The charts must be loaded before GiveEverything, which walks their rows; from empty charts
    // it would add no records.
    LoadBuiltCharts();
    CDataManager::SetUserData(std::make_shared<UserData>());
    GiveEverything(CDataManager::userData());

    std::vector<double> times;
    float attack = 0;
    for (int run = 0; run < kRuns; ++run) {
        const auto start = std::chrono::steady_clock::now();
        // Printing attack after the loop keeps the result in use, so the call cannot be dropped as
        // dead code.
        attack = CharacterStatus::Calculate(CDataManager::userData(), "Spear").attack;
        // The clock is read before push_back runs, so growth of the vector is not timed.
        times.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    std::ranges::sort(times);
    // With 500 sorted runs this is index 250, the upper of the two middle values. A few slow runs
    // barely move it.
    const double median = times[kRuns / 2];
    fmt::print("snapshot with attack {:.0f}: median {:.3f} ms (allowed {} ms)\n", attack, median, kAllowedMilliseconds);
    // A median of exactly 1 ms fails. The printed figure is rounded, so 0.9996 shows as 1.000 yet
    // passes.
    return median < kAllowedMilliseconds ? 0 : 1;
}
