/*
 * Plays an experience gain as a chain of bar animations and ends it with a closing sound. The
 * derived popups fill in their labels and pass their bar segments to CountExperience, which runs
 * one tween per segment. Closing early kills the chain and stops the sound before the popup goes,
 * and only then runs the opener's callback.
 */
#include "growth/equipment/UpgradeResultPopups.h"

#include "base/Format.h"
#include "core/CSoundManager.h"
#include "rules/LobbyRefresh.h"
#include "rules/upgrades/EquipmentGrade.h"

namespace varnok {
namespace {

constexpr float kSecondsPerBar = 1;

} // namespace

void UpgradeResultPopup::CountExperience(const std::vector<ExpSegment>& segments, eSound runningSound) {
    // The sound is not started here: each derived popup names the same one as its opening sound.
    // It is kept so that the end of the count or an early close can stop it.
    countSound = runningSound;
    if (segments.empty()) {
        OnCountComplete();
        return;
    }
    ShowCount(segments.front().fromExp, segments.front().needExp);
    Tween last;
    for (const ExpSegment& segment : segments) {
        // Each step captures its own need, as the need may change from bar to bar. Segments 80 to
        // 100 of 100 and 0 to 130 of 200 run as two bars in two seconds.
        const int need = segment.needExp;
        Tween step = tween::Count(*this, segment.fromExp, segment.toExp, kSecondsPerBar, [this, need](int64_t value) {
                         ShowCount(value, need);
                     }).SetEase(Ease::Linear);
        if (last.IsActive()) {
            last.Then(step);
        } else {
            // Only the first tween is stored, as the later ones hang on it through Then.
            sequence = step;
        }
        last = step;
    }
    last.OnComplete([this] { OnCountComplete(); });
}

void UpgradeResultPopup::ShowCount(int64_t value, int needExp) {
    expText.SetText(Format("{0} / {1}", value, needExp));
    // A need of zero shows a full bar and avoids the division.
    expGageImage.SetFill(needExp > 0 ? static_cast<float>(value) / static_cast<float>(needExp) : 1);
}

void UpgradeResultPopup::OnCountComplete() {
    CSoundManager::Instance().StopSound(countSound);
    PlaySound(eSound::Equipment_Enchantment_Complete);
}

void UpgradeResultPopup::OnClickClose() {
    // Killing the first bar kills the bars that wait for it.
    sequence.Kill();
    CSoundManager::Instance().StopSound(countSound);
    LobbyRefresh::actUpdateGuideMission();
    CPopupBase::OnClickClose();
    // Comes last, so a callback that opens or closes other popups runs after this one has closed.
    OnClosed();
}

void LevelUpgradeCompletePopup::SetLevelUpgradeCompletePopup(const ItemPtr& item, int currentLevel, int currentExp,
                                                             int afterLevel, int allExp, Action closeAction) {
    onClose = std::move(closeAction);
    itemHeader->SetItemHeader(*item);
    currentLevelText.SetText(std::to_string(currentLevel));
    afterLevelText.SetText(std::to_string(afterLevel));
    itemStatInfos->SetUpgradeStatLines(*item, currentLevel, afterLevel);
    // Walks from the level and experience passed in, not from the item, which the opener changes
    // right after this call.
    CountExperience(WalkExperience(FindLevelRows(*item), currentLevel, currentExp, allExp).segments,
                    eSound::Equipment_Enchantment_Progress);
}

void LevelUpgradeCompletePopup::OnClosed() {
    if (onClose) {
        onClose();
    }
}

void GradeAddMaterialCompletePopup::SetGRadeAddMaterial(const ItemPtr& item, int currentExp, int allExp) {
    itemHeader->SetItemHeader(*item);
    const int need = FinalBarNeed(*item);
    CountExperience({{item->itemLevel, currentExp, allExp, need}}, eSound::Equipment_Enchantment_Start);
}

} // namespace varnok
