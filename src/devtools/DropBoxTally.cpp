/*
 * Draws from one drop box many times over and counts how often each item id comes up.
 */
#include "devtools/DropBoxTally.h"

#include "base/Text.h"
#include "data/CDataManager.h"
#include "rules/draws/Draws.h"

namespace varnok::DropBoxTally {

std::map<int, int> Run(std::string_view typedBoxId, RandomSource& random, int draws) {
    std::map<int, int> counts;
    const std::optional<int> box = ParseInt(typedBoxId);
    const auto* rows = box ? CDataManager::dicDropBoxTable.Find(*box) : nullptr;
    if (!rows) {
        return counts;
    }
    // Starts every item at 0, so one that is never drawn still appears in the result instead of
    // being absent.
    for (const DropBoxTable& row : *rows) {
        counts[row.dropBoxItemId] = 0;
    }
    for (int draw = 0; draw < draws; ++draw) {
        for (const int id : DropItemRandom::GetItemList(*box, 1, random)) {
            ++counts[id];
        }
    }
    return counts;
}

} // namespace varnok::DropBoxTally
