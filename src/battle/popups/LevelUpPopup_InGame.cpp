/*
 * Shows the new level on a banner that grows, holds and shrinks over 1.35 seconds, runs the title
 * check for levels, and closes the popup.
 */
#include "battle/popups/LevelUpPopup_InGame.h"

#include "data/CDataManager.h"
#include "engine/Tween.h"
#include "rules/titles/CVarnokTitleManager.h"
#include "state/UserData.h"

namespace varnok {

void LevelUpPopup_InGame::SetLevelUpPopup(int currentLevel, Action actLevelUpDirectionEnd) {
    constexpr float kGrowSeconds = 0.2f;
    constexpr float kHoldSeconds = 1;
    constexpr float kShrinkSeconds = 0.15f;

    levelUpDirectionRoot.SetScale({0, 0});
    currentLevelText.SetText(std::to_string(currentLevel));
    CVarnokTitleManager::Instance().CheckVarnokTitleOpen("Level_Complete", CDataManager::userData().playerData.level);

    // The end action is moved into the completion lambda because the tweens outlast this call;
    // CloseThis receives it there.
    tween::Scale(*this, levelUpDirectionRoot, {1, 1}, kGrowSeconds)
        .Then(tween::Scale(*this, levelUpDirectionRoot, {0, 0}, kShrinkSeconds).SetDelay(kHoldSeconds))
        .OnComplete([this, onEnd = std::move(actLevelUpDirectionEnd)] { CloseThis(onEnd); });
}

} // namespace varnok
