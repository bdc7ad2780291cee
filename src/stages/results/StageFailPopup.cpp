/*
 * Opens the result of a lost stage, which counts down to the lobby, and reports the loss if the
 * stage's kind asks for it.
 */
#include "stages/results/StageFailPopup.h"

#include "core/popups/CommonTextPopup.h"
#include "data/CDataManager.h"
#include "platform/InGameLogAnalytics.h"
#include "rules/stages/StageKinds.h"

namespace varnok {

void StageFailPopup::SetStageFailPopup() {
    // Passing false keeps `isClear` false, so Leave skips SaveResult.
    SetStageClearBase(false);
    stageNameText.SetText(CDataManager::GetStrTableLocale(CurrentStageRow().stageNameDescId));
    Continue(Continuation::ToLobby());

    const StageKind& kind = CurrentStageKind();
    const int stageId = BattleSelection::Instance().currentStage;
    if (kind.reportsLoss) {
        InGameLogAnalytics::Analytics::SendStageFail(kind.type, stageId, kind.ChapterAttribute(stageId));
    }
}

void StageFailPopup::OnClickCurrentStage() {
    // Asked at the tap, not when the popup opens, so the answer fits the player's state at that
    // moment.
    if (const auto refusal =
            CurrentStageKind().RefuseRetry(CDataManager::userData(), BattleSelection::Instance().currentStage)) {
        ShowToast(refusal->GetMessage(), kToastSeconds, eCommonTextPopupType::ClickUnlockType_SizeBig);
    } else {
        StageClearBase::OnClickCurrentStage();
    }
}

} // namespace varnok
