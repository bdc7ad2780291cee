/*
 * Decides from the player's current data whether each badge is waiting, asking the collection
 * rules afresh every time and storing no answer here.
 */
#include "collections/CollectionBadges.h"

#include "data/CDataManager.h"
#include "rules/LobbyRefresh.h"
#include "rules/collections/CollectionRules.h"
#include "rules/collections/ItemBookRules.h"
#include "rules/collections/MissionRules.h"

namespace varnok {

bool Collection_Once::IsWaiting() const {
    return IsCollectionBadgeLit(CDataManager::userData());
}

bool Book_Once::IsWaiting() const {
    return HasClaimableItemBookEntry(CDataManager::userData());
}

void VarnokMission_Once::SetContentUpdateState() {
    // The base update runs first; the lobby's left icons are then refreshed whatever its outcome.
    ContentUpdateState_Once::SetContentUpdateState();
    LobbyRefresh::actUpdateLobbyLeftIcons();
}

bool VarnokMission_Once::IsWaiting() const {
    return IsCurrentVarnokMissionComplete(CDataManager::userData());
}

} // namespace varnok
