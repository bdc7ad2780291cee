/*
 * Fills one mission row and handles its two buttons, go-to and claim. Filling decides whether the
 * reward can be claimed, and the claim handler passes that stored answer to the rules. After a
 * claim the row shows the gain, calls back to its owner to refill the rows, and then updates the
 * lobby state for missions.
 */
#include "collections/VarnokMissionInfo.h"

#include "base/Format.h"
#include "core/CSoundManager.h"
#include "core/define/Grades.h"
#include "core/define/Numbers.h"
#include "core/popups/CPopupManager.h"
#include "core/popups/CommonTextPopup.h"
#include "data/CDataManager.h"
#include "rules/badges/CContentUpdateStateManager.h"
#include "rules/collections/MissionRules.h"
#include "rules/stages/StageKinds.h"
#include "stages/entry/BattleEntryPopup.h"
#include "stages/normal/Battle_NormalStage.h"
#include "state/UserData.h"
#include "widgets/rewards/ContentsGainPopup.h"

namespace varnok {
namespace {

/// A coin reward sits in the frame of this rarity.
constexpr int kCoinRewardGrade = 3;

} // namespace

void VarnokMissionInfo::SetVarnokMissionInfo(const VarnokMissionTable& mission, bool isComplete, bool isCurrentMission,
                                             Action refresh) {
    varnokMissionTable = &mission;
    actRefreshUi = std::move(refresh);
    const UserData& user = CDataManager::userData();
    // Completion is tested only for the current link, so a later mission whose goal is already met
    // cannot be claimed early.
    isPossibleReceive = isCurrentMission && IsVarnokMissionComplete(user.stageData, mission);
    missionTitleText.SetText(CDataManager::GetStrTableLocale(mission.missionTitleDescId));
    // The mission's key names its picture too: the kind of stage that it sends the player to.
    missionImage.SetSprite(mission.missionExplainDescId);
    missionDescText.SetText(CDataManager::GetStrTableLocale(mission.missionExplainDescId));
    ShowReward();

    // Exactly one state shows: locked, complete or current. The current flag wins, whatever
    // `isComplete` says.
    lockRoot.SetActive(!isCurrentMission && !isComplete);
    completeRoot.SetActive(!isCurrentMission && isComplete);
    directMoveContentsButton.SetActive(isCurrentMission);
    rewardReceiveButton.SetActive(isCurrentMission && isPossibleReceive);
}

void VarnokMissionInfo::ShowReward() {
    const VarnokMissionTable& mission = *varnokMissionTable;
    // For equipment `rewardValue` is an item id; for any other type it is an amount, and the type
    // doubles as the sprite name. An id without a name row shows "None" and an empty name, and one
    // without a stat row gets the frame of grade 0.
    if (mission.rewardType == "Equipment") {
        const EquipmentStatTable* row = ItemData{.itemId = mission.rewardValue}.FindBaseTable();
        const EquimentNameTable* name = CDataManager::dicEquipmentNameTable.Find(mission.rewardValue);
        rewardBgImage.SetSprite(Define::GetGradeBg(row ? row->minGrade : 0, -1));
        rewardMainImage.SetSprite(name ? name->resourceName : "None");
        rewardNameText.SetText(name ? CDataManager::GetStrTableLocale(name->equipmentName_TitleId) : "");
        return;
    }
    rewardBgImage.SetSprite(Define::GetGradeBg(kCoinRewardGrade, -1));
    rewardMainImage.SetSprite(mission.rewardType);
    rewardNameText.SetText(Define::GetThousandCutValue(mission.rewardValue));
}

void VarnokMissionInfo::OnClickDirectMoveContents() {
    PlaySound(eSound::Common_Normal_Touch);
    const std::optional<eStageBattleType> kind = FindMissionStageKind(*varnokMissionTable);
    if (!kind) {
        return;
    }
    if (const std::optional<GoToRefusal> refusal = FindStageGoToRefusal(CDataManager::userData(), *kind)) {
        ShowToast(refusal->refusal.GetMessage(), refusal->seconds);
        return;
    }
    // The entry popup is opened first in both cases, so that the stage's own screen comes on top
    // of it.
    OpenPopup<BattleEntryPopup>().SetBattleEntryPopup();
    if (*kind == eStageBattleType::NormalStage) {
        OpenPopup<Battle_NormalStage>().SetBattleStage(eStageBattleType::NormalStage);
    } else {
        DescriptionOf(*kind).screens().openTab();
    }
}

void VarnokMissionInfo::OnClickReceiveReward() {
    PlaySound(eSound::Common_Normal_Touch);
    UserData& user = CDataManager::userData();
    if (const std::optional<Refusal> refusal = FindMissionClaimRefusal(user, isPossibleReceive)) {
        ShowToast(refusal->GetMessage());
        return;
    }
    const MissionReward reward = ClaimVarnokMission(user);
    // The gain popup takes a list, and a mission gives a single reward: an item if the claim
    // returned one, otherwise coins.
    std::vector<ContentInfo> gains(1);
    if (reward.item) {
        gains.front().contentDataBase = *reward.item;
    } else {
        gains.front().contentDataBase = CoinGain{reward.coinType, reward.value};
    }
    OpenPopup<ContentsGainPopup>().SetContentsProductGain(gains);
    // The callback ends in `SetVarnokMissionInfo`, which assigns `actRefreshUi`. Calling a copy
    // keeps the running callable from being replaced under itself.
    const Action refresh = actRefreshUi; // It fills this row anew.
    refresh();
    CContentUpdateStateManager::Instance().UpdateContentUpdateState_NonSpreadOnces(
        eLobbyContentStateType_Once::VarnokMission);
}

} // namespace varnok
