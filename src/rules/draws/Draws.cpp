/*
 * Makes weighted random draws from chart rows with a caller's random source. Each function rolls a
 * number and walks the rows in their stored order, so the order of rows and totals decides the
 * odds. The limit pick returns an index, the box draw a list of ids, the legacy draw one id or
 * kNoLegacy. The legacy draw alone looks at the player's state.
 */
#include "rules/draws/Draws.h"

#include "data/CDataManager.h"
#include "state/UserData.h"

namespace varnok {

int Rand_SectionRate::GetLimitUpRateIndex(std::span<const EquipmentLimitTable> liEquipmentLimitTables,
                                          RandomSource& random) {
    const int roll = random.Range(0, 100);
    // The cast comes before the subtraction, so an empty span gives -1 instead of a wrapped
    // unsigned value. With one row the loop does not run and index 0 is returned.
    const int last = static_cast<int>(liEquipmentLimitTables.size()) - 1;
    for (int index = 0; index < last; ++index) {
        if (roll < liEquipmentLimitTables[index].limitPassiveSkillPercent) {
            return index;
        }
    }
    return last;
}

std::vector<int> DropItemRandom::GetItemList(int dropBoxTypeId, int count, RandomSource& random) {
    std::vector<int> liItems;
    for (int draw = 0; draw < count; ++draw) {
        const std::vector<DropBoxTable>& rows = CDataManager::dicDropBoxTable.At(dropBoxTypeId);
        const int roll = random.Range(0, CDataManager::dicDropBoxAllRate.At(dropBoxTypeId));
        // The binary search needs rows sorted by rising getDropPercent, read as running totals. It
        // takes the first total above the roll: with totals 30 and 100, a roll of 29 gives the
        // first row and 30 the second. A roll that no total exceeds adds nothing, so the list can
        // be shorter than `count`.
        const auto drawn = std::ranges::upper_bound(rows, roll, {}, &DropBoxTable::getDropPercent);
        if (drawn != rows.end()) {
            liItems.push_back(drawn->dropBoxItemId);
        }
    }
    return liItems;
}

int VarnokLegacyGachaRandom::GetVarnokLegacyGacha_One(const UserData& user, std::string_view legacyType,
                                                      RandomSource& random) {
    const std::vector<VarnokLegacyRate>& rates = CDataManager::dicVarnokLegacyRateTable.At(legacyType);
    if (rates.empty()) {
        return kNoLegacy;
    }
    // A roll that equals a running total belongs to the earlier legacy.
    const int roll = random.Range(0, rates.back().varnokLegacyResultRate);
    const auto isReached = [roll](const VarnokLegacyRate& rate) { return roll <= rate.varnokLegacyResultRate; };
    // Stopping one short of the end makes the last row the fallback, so `drawn` can be
    // dereferenced. With totals 10 and 25, a roll of 10 gives the first legacy and 11 the second.
    const auto drawn = std::find_if(rates.begin(), rates.end() - 1, isReached);
    const int legacyId = drawn->varnokLegacyId;

    const VarnokLegacyData* legacy = user.dicVarnokLegacyData.Find(legacyId);
    // A legacy that the player has no record of skips this test and can be drawn.
    if (legacy && legacy->varnokLegacyLevel >= CDataManager::dicVarnokLegacyStatTable.At(legacyId).legacyMaxLevel) {
        user.UpdateVarnokLegacyRate(legacyType);
        return kNoLegacy;
    }
    return legacyId;
}

} // namespace varnok
