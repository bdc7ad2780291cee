/*
 * Fills one row of the mission list from its table entry and the player's counter, and pays the
 * reward when its button is pressed. After the payment the list's callback runs, which may hand
 * this same row another mission.
 */
#include "lobby/missions/Mission.h"

#include "base/Format.h"
#include "core/CSoundManager.h"
#include "core/define/Numbers.h"
#include "core/popups/CPopupManager.h"
#include "data/CDataManager.h"
#include "rules/missions/Missions.h"
#include "state/UserData.h"
#include "widgets/rewards/ContentsGainPopup.h"

namespace varnok {

void Mission::SetMission(const MissionTable& mission, Action onClaimed) {
    missionTable = &mission;
    actUpdateMissionList = std::move(onClaimed);
    missionTitleText.SetRichText(
        Format(CDataManager::GetStrTableLocale(mission.missionDescId), mission.missionObjectValue));
    rewardTypeImage.SetSprite(mission.rewardType);
    rewardValueText.SetText(Define::GetThousandCutValue(mission.rewardValue));
    UpdateMissionState();
}

void Mission::UpdateMissionState() {
    const UserData& user = CDataManager::userData();
    const int count = user.dicMissionDatas.At(missionTable->missionKeyId).currentCount;
    // Divided as floats, since whole numbers would give 0 until the goal is met; 3 of 4 fills
    // 0.75.
    missionProgressImage.SetFill(static_cast<float>(count) / static_cast<float>(missionTable->missionObjectValue));
    missionCountText.SetText(Format("{0} / {1}", count, missionTable->missionObjectValue));

    const MissionState state = GetMissionState(user, *missionTable);
    continueObj.SetActive(state == MissionState::InProgress);
    receiveButtonObj.SetActive(state == MissionState::Claimable);
    completeObj.SetActive(state == MissionState::Claimed);
}

void Mission::OnClickReceive() {
    PlaySound(eSound::Common_Normal_Touch);
    UserData& user = CDataManager::userData();
    // Checked afresh against the player's data, so a second tap after the payment pays nothing.
    if (GetMissionState(user, *missionTable) != MissionState::Claimable) {
        return;
    }
    PayMission(user, CDataManager::dicMissionTable, *missionTable);
    std::vector<ContentInfo> gains(1);
    // Read before the refresh below, which can point missionTable at a different mission.
    gains.front().contentDataBase = CoinGain{missionTable->rewardType, missionTable->rewardValue};
    OpenPopup<ContentsGainPopup>().SetContentsProductGain(gains);
    const Action refresh = actUpdateMissionList; // It fills this row anew.
    // Called through the copy, because SetMission replaces actUpdateMissionList while the call is
    // still running.
    refresh();
}

} // namespace varnok
