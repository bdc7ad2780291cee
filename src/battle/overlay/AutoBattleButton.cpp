/*
 * Keeps the auto battle switch in step with the player's level and two stored preferences: whether
 * auto battle is on, and whether the button was ever pressed. The set-up call draws the lock and,
 * once the level is reached, the switch and its guide finger. A press writes the preference first,
 * then redraws from it and passes the result to the battle selection, so the stored value is the
 * one source for all three.
 */
#include "battle/overlay/AutoBattleButton.h"

#include "base/Format.h"
#include "core/popups/CommonTextPopup.h"
#include "data/CDataManager.h"
#include "data/TextIds.h"
#include "engine/Engine.h"
#include "engine/Tween.h"
#include "engine/services/Preferences.h"
#include "rules/preferences/PreferenceKeys.h"
#include "rules/unlock/ContentsUnlockKey.h"
#include "state/UserData.h"

namespace varnok {
namespace {

// Also the number put into the lock's caption and the refusal toast, so the level shown is the
// level tested.
int GetUnlockLevel() {
    return CDataManager::GetConst(ContentsUnlockKey::Unlock_Level_AutoBattle);
}

bool IsLocked() {
    return CDataManager::userData().playerData.level < GetUnlockLevel();
}

bool IsSwitchedOn() {
    return Prefs().GetInt(PreferenceKey::kAutoBattle) != 0;
}

} // namespace

void AutoBattleButton::SetAutoBattleButton() {
    contentsLock->SetContsLock(IsLocked(),
                               Format(CDataManager::GetStrExTableLocale(TextId::OpensAtLevel), GetUnlockLevel()));
    autoButton.SetFlag("locked", IsLocked());
    if (!IsLocked()) {
        SetAutoBattle();
        autoBattleGuideFinger->SetActive(Prefs().GetInt(PreferenceKey::kAutoBattleFirstClicked) == 0);
    }
}

void AutoBattleButton::SetAutoBattle() {
    constexpr float kClockwiseTurn = -360;
    constexpr float kTurnSeconds = 1;
    // A turn that is still running has to end first, or a second endless one would be started on
    // the same icon; the reset lets each start from upright.
    tween::Kill(autoIcon);
    autoIcon.SetRotation(0);
    autoButton.SetSelected(IsSwitchedOn());
    if (IsSwitchedOn()) {
        tween::Rotate(*this, autoIcon, kClockwiseTurn, kTurnSeconds).SetEase(Ease::Linear).SetLoops(Tween::kForever);
    }
}

void AutoBattleButton::OnClickAutoBattle() {
    if (IsLocked()) {
        constexpr float kRefusalSeconds = 0.6f;
        ShowToast(Format(CDataManager::GetStrExTableLocale(TextId::AutoBattleLocked), GetUnlockLevel()),
                  kRefusalSeconds, eCommonTextPopupType::ClickUnlockType_SizeBig);
        return;
    }
    autoBattleGuideFinger->SetActive(false);
    Prefs().SetInt(PreferenceKey::kAutoBattleFirstClicked, 1);
    // From here IsSwitchedOn() gives the new state: with 0 stored, 1 is written, the icon starts
    // to spin and the selection receives true.
    Prefs().SetInt(PreferenceKey::kAutoBattle, IsSwitchedOn() ? 0 : 1);
    SetAutoBattle();
    BattleSelection::Instance().SetAutoBattle(IsSwitchedOn());
}

} // namespace varnok
