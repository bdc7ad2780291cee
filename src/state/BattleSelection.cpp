/*
 * Reaches the selection through the user data, which owns it.
 */
#include "state/BattleSelection.h"

#include "data/CDataManager.h"
#include "state/UserData.h"

namespace varnok {

BattleSelection& BattleSelection::Instance() {
    return CDataManager::userData().battleSelection;
}

} // namespace varnok
