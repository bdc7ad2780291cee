#include "stages/results/StageFailPopup.h"

#include "core/popups/CommonTextPopup.h"
#include "data/CDataManager.h"
#include "data/TextIds.h"
#include "platform/InGameLogAnalytics.h"
#include "rules/stages/Road.h"

namespace varnok {
namespace {

using enum eStageBattleType;

bool IsRetryRefused(const StageKind& kind, int stageId) {
    if (kind.type == NormalStage || kind.type == HardStage) {
        return Road(kind.type).IsBarred(stageId);
    }
    return kind.type == DailyWeaponStage && kind.IsOutOfTickets();
}

} // namespace

void StageFailPopup::SetStageFailPopup() {
    SetStageClearBase(false);
    stageNameText.SetText(CDataManager::GetStrTableLocale(CurrentStageRow().stageNameDescId));
    Continue(Continuation::ToLobby());

    const StageKind& kind = CurrentStageKind();
    const int stageId = BattleSelection::Instance().currentStage;
    if (kind.type == NormalStage || kind.type == HardStage || kind.type == DailyWeaponStage) {
        InGameLogAnalytics::Analytics::SendStageFail(kind.type, stageId, kind.ChapterAttribute(stageId));
    }
}

void StageFailPopup::OnClickCurrentStage() {
    if (IsRetryRefused(CurrentStageKind(), BattleSelection::Instance().currentStage)) {
        ShowToast(CDataManager::GetStrExTableLocale(TextId::NoRepeatLeft), kToastSeconds,
                  eCommonTextPopupType::ClickUnlockType_SizeBig);
    } else {
        StageClearBase::OnClickCurrentStage();
    }
}

} // namespace varnok
