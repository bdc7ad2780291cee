/*
 * Builds a row for each mind that has both a user record and a table row. A purchase in one row
 * fires the static slot, which redraws them all. Closing saves the training before the lobby
 * refreshes.
 */
#include "growth/mind/MindCenterPopup.h"

#include "data/CDataManager.h"
#include "rules/LobbyRefresh.h"
#include "state/UserData.h"

namespace varnok {

void MindCenterPopup::SetMindCenterPopup() {
    UpdateGameBasicCoins(false, false, false, false);
    actUpdateMindLevelState.Set(*this, [this] { UpdateMindLevelState(); });
    for (auto& [id, record] : CDataManager::userData().dicMindStatDatas) {
        if (CDataManager::dicMindTable.Contains(id)) {
            liMindStatInfos.push_back(&Spawn<MindStatInfo>(mindStatList.Content()));
            // The row keeps pointers to the record and to this popup's training, so both must
            // outlive it.
            liMindStatInfos.back()->SetMindStatInfo(record, training);
        }
    }
}

void MindCenterPopup::UpdateMindLevelState() {
    for (MindStatInfo* row : liMindStatInfos) {
        row->UpdateMindLevelUpState();
    }
}

void MindCenterPopup::OnClickClose() {
    training.Save();
    LobbyRefresh::actUpdateLobbyInfo();
    LobbyRefresh::actUpdateGuideMission();
    CPopupBase::OnClickClose();
}

} // namespace varnok
