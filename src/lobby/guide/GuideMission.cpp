/*
 * Runs the guide's card in the lobby. SetGuideMission fetches the current step and
 * UpdateGuideMission draws it; a claim pays the step and goes through SetGuideMission again, which
 * brings up the next one. The fold state lives in isOpentState and, together with the step's
 * completion, decides whether the pointing fingers show. The drawing and the go-to read
 * guideMissionTable without a test, which holds because the card is hidden when there is no step.
 */
#include "lobby/guide/GuideMission.h"

#include "base/Format.h"
#include "core/CSoundManager.h"
#include "core/CSpriteManager.h"
#include "core/define/Numbers.h"
#include "core/popups/CPopupManager.h"
#include "data/CDataManager.h"
#include "data/TextIds.h"
#include "engine/Tween.h"
#include "lobby/guide/GuideRoutes.h"
#include "rules/guide/CGuideMissionManager.h"
#include "rules/guide/GuideSteps.h"
#include "state/UserData.h"

namespace varnok {
namespace {

constexpr float kFoldSeconds = 0.25f;
constexpr Vec2 kUnfolded{1, 1};
// Only the width shrinks, so the card folds sideways.
constexpr Vec2 kFolded{0, 1};

struct Look {
    const char* medal;
    const char* emblem;
    const char* card;
    const char* rewardFrame;
};

constexpr Look kProgressLook{"Kit/Medal", "Icon_Quest", "Kit/Card", "Item_Slot_Rare_0"};
constexpr Look kCompleteLook{"Kit/MedalOn", "Icon_Gift", "Kit/CardSelected", "Item_Slot_Legend_0"};

// The comparison is strict: with a constant of 10, step 10 still counts as guided and step 11 is
// the first one past it.
bool IsPastCloseStep() {
    return CGuideMissionManager::guideMissionData().guideMissionNumber >
           CDataManager::GetConst(GuideMission::kCloseStepKey);
}

bool IsStepComplete() {
    return CGuideMissionManager::Instance().IsCompleteGuideMission();
}

} // namespace

void GuideMission::SetGuideMission(bool isInit) {
    isOpentState = true;
    guideMissionTable = CGuideMissionManager::Instance().GetCurrentGuideMissionTable();
    SetActive(guideMissionTable != nullptr);
    if (guideMissionTable) {
        // Claims are allowed again only when there is a step to claim; after the last one the flag
        // stays off.
        isPossibleClick = true;
        UpdateGuideMission(isInit);
    }
}

void GuideMission::UpdateGuideMission(bool isInit) {
    // At the lobby's start a player past the closing step finds the card already folded, with no
    // animation. Later updates skip this.
    if (isInit && IsPastCloseStep()) {
        clickGuideRoot.SetActive(false);
        isOpentState = false;
    }
    SetGuideMissionInfo();
}

void GuideMission::SetGuideMissionInfo() {
    const GuideMissionTable& step = *guideMissionTable;
    guideNumberText.SetText(Format(CDataManager::GetStrExTableLocale(TextId::GuideNumber), step.sortingIndex));
    guideText.SetText(CDataManager::GetStrTableLocale(step.missionDesc));
    rewardTypeImage.SetSprite(CSpriteManager::GetDynamicSprites(step.rewardType));
    rewardValueText.SetText(Define::GetThousandCutValue(step.rewardValue));

    const bool isComplete = IsStepComplete();
    const int progress = CGuideMissionManager::guideMissionData().activateCount;
    guideCountText.SetText(isComplete ? CDataManager::GetStrExTableLocale(TextId::Complete)
                                      : Format("({0} / {1})", progress, step.missionObjectValue));
    // Progress 3 of 10 fills 0.3 of the bar; the casts keep the division from rounding down to 0.
    // A complete step fills it whatever the count says.
    guideCountBar.SetFill(isComplete ? 1 : static_cast<float>(progress) / static_cast<float>(step.missionObjectValue));

    const Look& look = isComplete ? kCompleteLook : kProgressLook;
    smallGuideBgImage.SetSprite(look.medal);
    smallGuideMainImage.SetSprite(look.emblem);
    clickGuideBgImage.SetSprite(look.card);
    rewardBgImage.SetSprite(look.rewardFrame);
    claimMark.SetActive(isComplete);
    guideDirectPopupMove.SetActive(!isComplete && HasGuideRoute(step));
    SetGuideFingers();
}

void GuideMission::SetGuideFingers() {
    guideFingers->SetActive(isOpentState && !IsPastCloseStep() && IsStepComplete());
}

void GuideMission::OnClickOpenToggle() {
    // A fold still under way would otherwise finish later and switch off a card that has just been
    // opened again.
    tween::Kill(clickGuideRoot);
    if (isOpentState) {
        clickGuideRoot.SetScale(kUnfolded);
        tween::Scale(*this, clickGuideRoot, kFolded, kFoldSeconds).OnComplete([this] {
            clickGuideRoot.SetActive(false);
        });
    } else {
        clickGuideRoot.SetScale(kFolded);
        clickGuideRoot.SetActive(true);
        tween::Scale(*this, clickGuideRoot, kUnfolded, kFoldSeconds);
    }
    // Flips at once, not when the animation ends, so a tap halfway through a fold opens the card
    // again.
    isOpentState = !isOpentState;
    SetGuideFingers();
}

void GuideMission::OnClickComplete() {
    if (!isPossibleClick || !IsStepComplete()) {
        return;
    }
    PlaySound(eSound::Common_Normal_Touch);
    // Cleared before paying, so that another tap cannot pay the same step twice; SetGuideMission
    // sets it again for the next step.
    isPossibleClick = false;
    PayGuideStep(CDataManager::userData(), CDataManager::dicGuideMissionTable);
    // Has to follow the payment, since it looks up the current step afresh.
    SetGuideMission(false);
    CPopupManager::Instance().UpdateGameBasicCoins();
}

void GuideMission::OnClickGuideDirectMove() {
    FollowGuideRoute(*guideMissionTable);
}

} // namespace varnok
