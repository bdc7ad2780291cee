/*
 * Drives the hero's bars, the repeat switch, the boosts and the enemy bar of a battle.
 * SetTopViewer comes first: it keeps the status pointer, fills the slots through which enemy
 * health reaches the monster bar, and draws everything once. The repeat mode lives in the
 * preferences, and a click changes it there before the button is redrawn. What is visible depends
 * on the kind of stage in the battle selection.
 */
#include "battle/overlay/Ui_Game_TopViewer.h"

#include "battle/overlay/BattleCaptions.h"
#include "battle/overlay/BattleHints.h"
#include "battle/popups/BurnInPreventionPopup.h"
#include "battle/popups/ReturnLobbyPopup.h"
#include "core/define/Colors.h"
#include "core/define/Numbers.h"
#include "core/popups/CPopupManager.h"
#include "data/CDataManager.h"
#include "data/TextIds.h"
#include "engine/Engine.h"
#include "engine/services/Preferences.h"
#include "rules/define/Formulas.h"
#include "rules/stages/StageKinds.h"
#include "state/UserData.h"

namespace varnok {
namespace {

/// Off, repeat, next stage.
constexpr int kRepeatModes = 3;

bool IsOnTheRoad() {
    const eStageBattleType type = BattleSelection::Instance().stageBattleType;
    return type == eStageBattleType::NormalStage || type == eStageBattleType::HardStage;
}

/// The present battle included. Nothing for a kind that is not fought in runs.
std::optional<int> GetBattlesLeft() {
    const BattleSelection& selection = BattleSelection::Instance();
    const StageKind* kind = FindStageKind(selection.stageBattleType);
    // A kind can be unknown, or known but without a run counter; both give no value, which is
    // different from zero battles left.
    if (!kind || !kind->repeatCount) {
        return std::nullopt;
    }
    // The kind stores which member of the selection counts its runs, and that member is read here
    // from the present selection.
    return selection.*kind->repeatCount;
}

} // namespace

void Ui_Game_TopViewer::SetTopViewer(const CharacterStatus& status) {
    // Kept for the status panel, which OnClickTestStatus opens by dereferencing this pointer; it
    // is null until this call.
    characterStatus = &status;
    actSetMonsterHp.Set(*this, [this](std::string_view monsterName, int hpLineCount) {
        monsterHpAllRoot->SetMonsterHpState(monsterName, hpLineCount);
    });
    actUpdateMonsterHp.Set(*this,
                           [this](const EnemyHealth& health) { monsterHpAllRoot->UpdateMonsterHpState(health); });

    userNickname.SetText(CDataManager::nickName());
    portraitImage.SetSprite(GetHeroPortraitSprite());
    // The battle opens with full bars, so the current and the maximum figure are the same value.
    UpdateHpMpState(1, 1, Define::OutOf<double>(status.hp, status.hp), Define::OutOf<double>(status.mp, status.mp));
    stageRepeatGuideRoot.SetActive(IsBattleHintDue(PreferenceKey::kStageRepeatGuide));
    UpdateStageRepeatButton();
    UpdateBeginnerBuff();
    // Tested once, here: filling the slot later does not bring up the button until the viewer is
    // set up again.
    stageClearButton.SetActive(static_cast<bool>(actClearStage));
}

void Ui_Game_TopViewer::UpdateHpMpState(float hpFill, float mpFill, std::string_view hp, std::string_view mp) {
    hpFillAmountImage.SetFill(hpFill);
    mpFillAmountImage.SetFill(mpFill);
    hpText.SetText(hp);
    mpText.SetText(mp);
}

// Counts from the old to the new mana and derives bar and text from the same intermediate value,
// so they move together. From 80 to 40 of 100, the bar goes from 0.8 to 0.4. A maximum of zero
// gives an empty bar instead of a division by zero.
void Ui_Game_TopViewer::UpdateMpStateDirection(int64_t startMp, int64_t endMp, int64_t maxMp) {
    constexpr float kDrainSeconds = 0.4f;
    tween::Count(*this, startMp, endMp, kDrainSeconds, [this, maxMp](int64_t mp) {
        mpFillAmountImage.SetFill(maxMp > 0 ? static_cast<float>(mp) / static_cast<float>(maxMp) : 0);
        mpText.SetText(Define::OutOf(mp, maxMp));
    });
}

void Ui_Game_TopViewer::UpdateStageRepeatButton() {
    const std::optional<int> battlesLeft = GetBattlesLeft();
    dailyStageRepeatRoot.SetActive(battlesLeft.has_value());
    if (battlesLeft) {
        // The count includes the battle being fought, so one is taken off: 3 shows 2 still to
        // come, and both 1 and 0 show 0.
        dailyStageRepeatCountText.SetText(std::to_string(std::max(*battlesLeft - 1, 0)));
    }

    stageRepeatRoot.SetActive(IsOnTheRoad());
    // The mode is added to a text id below, so a stored value outside 0 to 2 would pick an
    // unrelated text; 5 is treated as 2.
    const int mode = std::clamp(Prefs().GetInt(PreferenceKey::kNormalStageRepeat), 0, kRepeatModes - 1);
    stageRepeatRoot.SetSelected(mode != 0);
    // The modes' names follow one another: no repeat, repeat, next stage.
    repeatTitleText.SetText(CDataManager::GetStrExTableLocale(TextId::NoRepeat + mode));
    repeatTitleText.SetColor(mode != 0 ? kWhite : Define::deActivate_GrayColor);
}

void Ui_Game_TopViewer::UpdateBeginnerBuff() {
    // The position in the list is the boost type, so the views must be bound in the order of
    // eBeginnerBuffType.
    for (size_t index = 0; index < beginnerBuffViews.size(); ++index) {
        const auto type = static_cast<eBeginnerBuffType>(index);
        // Experience alone can be outgrown: at a rate of 1 or less it multiplies nothing and its
        // view is hidden.
        const bool isOutgrown =
            type == eBeginnerBuffType::Exp && Define::GetBeginnerEXPRate(CDataManager::userData()) <= 1;
        beginnerBuffViews[index]->SetBeginnerBuffView(type);
        beginnerBuffViews[index]->SetActive(IsOnTheRoad() && !isOutgrown);
    }
}

void Ui_Game_TopViewer::OnClickStageRepeat() {
    const int mode = Prefs().GetInt(PreferenceKey::kNormalStageRepeat);
    // Goes round from 0 to 1 to 2 and back to 0. It must be stored before the redraw, which reads
    // the mode from the preferences.
    Prefs().SetInt(PreferenceKey::kNormalStageRepeat, (mode + 1) % kRepeatModes);
    UpdateStageRepeatButton();
    // Pressing the button is what the hint asked for, so it is marked as seen and hidden at once.
    DismissBattleHint(PreferenceKey::kStageRepeatGuide, stageRepeatGuideRoot);
}

void Ui_Game_TopViewer::OnClickReturnLobby() {
    OpenPopup<ReturnLobbyPopup>();
}

void Ui_Game_TopViewer::OnClickBurninPrevention() {
    CPopupManager::Instance().OpenBrunInPreventionPopup(eBurninPreventionState::LightMode);
}

} // namespace varnok
