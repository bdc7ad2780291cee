/*
 * Passes title checks on to the rules in Titles.h with the player's state and the loaded title
 * chart, and keeps no state of its own.
 */
#include "rules/titles/CVarnokTitleManager.h"

#include "data/CDataManager.h"
#include "rules/titles/Titles.h"
#include "state/StateSlots.h"

namespace varnok {

void CVarnokTitleManager::CheckVarnokTitleOpen(std::string_view checkType, int64_t varnokTitleObjectId,
                                               float varnokTitmeObjectValue, bool isFirstData) {
    OpenReachedTitles(CDataManager::userData(), CDataManager::dicVarnokTitleTable, checkType, varnokTitleObjectId,
                      varnokTitmeObjectValue, isFirstData);
}

void CVarnokTitleManager::CheckFirstData() {
    OpenFirstTitles(CDataManager::userData(), CDataManager::dicVarnokTitleTable);
}

void CVarnokTitleManager::CheckEntryLobby() {
    OpenUnreportedTitles(CDataManager::userData(), CDataManager::dicVarnokTitleTable);
}

void CVarnokTitleManager::OnCreated() {
    KeepAcrossScenes();
    // Creation only registers the catch-up. It runs when the slot is called, so this object has to
    // be created before that.
    StateSlots::actCheckFirstTitles.Set(*this, [this] { CheckFirstData(); });
}

} // namespace varnok
