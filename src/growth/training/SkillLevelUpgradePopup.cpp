/*
 * Follows one running upgrade frame by frame. SetSkill fills the fixed parts, and OnFrame then
 * redraws the video cooldown, the time left, the gem price and the bar until the time runs out and
 * the popup closes. Gems finish the upgrade after a confirmation, while a video grants its cut
 * through a callback that does not depend on this popup.
 */
#include "growth/training/SkillLevelUpgradePopup.h"

#include <algorithm>

#include "base/Numeric.h"
#include "core/define/Numbers.h"
#include "core/popups/CIndicatorManager.h"
#include "core/popups/CPopupManager.h"
#include "core/popups/CommonTextPopup.h"
#include "core/popups/ReconfirmTextPopup.h"
#include "data/CDataManager.h"
#include "data/TextIds.h"
#include "growth/training/SkillScreens.h"
#include "growth/training/TimedUpgrade.h"
#include "platform/CAdManager.h"
#include "state/UserData.h"

namespace varnok {
namespace {} // namespace

void SkillLevelUpgradePopup::SetSkill(const TrainableSkill& running) {
    skill.emplace(running);
    skillIcon->SetSkill(running);
    ShowSkillName(nameText, running);
    levelText.SetText(running.UpgradeText());
    const int videoCut = CDataManager::GetConst(running.kind.videoCutConst);
    videoButton.SetString("price", "- " + Define::GetClockTimeString_WithHour(videoCut));

    // Decided once, at opening: an upgrade whose time is already up is not counted down, so the
    // popup does not close itself at once.
    isCountingDown = GetRemainingSeconds(running) > 0;
    // Draws the first state now, so that no frame shows empty texts.
    OnFrame();
}

void SkillLevelUpgradePopup::OnFrame() {
    // Frames can come before SetSkill has filled `skill`, or after CloseThis has been asked for,
    // and neither may be drawn.
    if (!skill || !skill->isActivating || IsDestroyPending()) {
        return;
    }
    CheckRewardAdsCoolDownTime();
    if (isCountingDown) {
        UpdateForceUpgradeTime();
    }
}

void SkillLevelUpgradePopup::UpdateForceUpgradeTime() {
    const int remainIntTime = std::max(0, CutToInt(GetRemainingSeconds(*skill)));
    upgradeTimeText.SetText(Define::GetClockTimeString_WithHour(remainIntTime));
    gemButton.SetString("price", std::to_string(GetGemPrice(remainIntTime)));
    // With 600 seconds in all and 150 left, the bar shows 1 - 150/600 = 0.75. The lower bound of 1
    // keeps an upgrade of zero seconds from dividing by zero.
    upgradeBar.SetFill(1 - static_cast<float>(remainIntTime) / std::max(1.0f, skill->CurrentLevel().upgradeSeconds));
    if (remainIntTime == 0) {
        CloseThis();
    }
}

void SkillLevelUpgradePopup::CheckRewardAdsCoolDownTime() {
    const std::optional<double> cooldown = UpdateVideoCooldown(skill->kind);
    isVideoResting = cooldown.has_value();
    rewardAdsRemainTimeRoot.SetActive(isVideoResting);
    rewardAdsRemainTimeText.SetText(Define::GetClockTimeString_WithHour(cooldown.value_or(0)));
}

// Runs at the tap and again after the confirmation, because the price follows the countdown and
// the wallet is read afresh. A price of 0 means there is nothing left to skip, and the popup
// closes without a toast.
bool SkillLevelUpgradePopup::CheckConsumeGem() {
    const int64_t price = GetGemPrice(*skill);
    const bool isShort = CDataManager::userData().coinData.gem < price;
    if (price > 0 && !isShort) {
        return true;
    }
    CloseThis(); // First, or the toast would be this popup's child and go with it.
    if (isShort) {
        ShowToast(CDataManager::GetStrExTableLocale(TextId::NotEnoughGems));
    }
    return false;
}

void SkillLevelUpgradePopup::OnClickImmediateComplete() {
    if (CheckConsumeGem()) {
        OpenPopup<ReconfirmTextPopup>().SetReconfirmText(
            CDataManager::GetStrExTableLocale(TextId::FinishTrainingQuestion),
            WhileAlive([this] { FinishWithGems(); }));
    }
}

void SkillLevelUpgradePopup::FinishWithGems() {
    if (CheckConsumeGem() && FinishUpgradeWithGems(*skill)) {
        // The callback carries its own copy of the skill, since the member goes with the popup.
        CloseThis([finished = *skill] { OpenCompletedUpgrade(finished); });
    }
}

void SkillLevelUpgradePopup::OnClickRewardAdsForceConsumeTime() {
    if (isVideoResting) {
        return;
    }
    // Stays empty when no video is loaded, so the loading screen opens only together with an
    // action that closes it. Both endings of the ad get the same action.
    Action endWait;
    if (const CAdManager* ads = CAdManager::FindInstance(); ads && ads->isLoadedRewardVideo()) {
        CIndicatorManager::Instance().OpenLoading(true);
        endWait = [] { CIndicatorManager::Instance().CloseLoading(); };
    }
    // The reward may outlast this popup, which learns of it from the record at its next frame.
    CAdManager::ShowRewardedAd([watched = *skill] { GrantVideoCut(watched); }, endWait, endWait);
}

} // namespace varnok
