/*
 * Fits the preferences stored on the device to the player. At login, missing ones get defaults and
 * stage choices beyond his progress are pulled back; at sign-out, the account's own are deleted.
 * The two meet at the next login, where a deleted key counts as missing and is filled in for the
 * new player. A key with a default that the account list leaves out, such as the title switch,
 * keeps its value from one account to the next.
 */
#include "rules/preferences/GameCache.h"

#include <algorithm>

#include "base/Format.h"
#include "data/CDataManager.h"
#include "engine/Engine.h"
#include "engine/services/Preferences.h"
#include "rules/preferences/PreferenceKeys.h"
#include "rules/stages/StageKinds.h"
#include "rules/unlock/ContentsUnlockKey.h"
#include "state/UserData.h"

namespace varnok {
namespace {

using namespace PreferenceKey;

constexpr std::pair<std::string_view, int> kDefaults[] = {
    {kNormalStageRepeat, 0}, {kVarnokTitleOnOff, 1},    {kAutoBattle, 0},     {kAutoBattleFirstClicked, 0},
    {kRewardBuffGuide, 0},   {kInGameLockChatState, 1}, {kNaverCafeClick, 0}, {kNoticeFirstClick, 0},
    {kStageRepeatGuide, 0},  {kGachaDirectionState, 0},
};

/// With the weapon stages and the equipment filters, these are the account's.
constexpr std::string_view kAccountKeys[] = {
    kLoginType,           kDevId,
    kSelectedNormalStage, kSelectedHardStage,
    kSelectedRiftStage,   kSelectedRiftHardStage,
    kStageModeType,       kNormalStageRepeat,
    kAutoBattle,          kAutoBattleFirstClicked,
    kRewardBuffGuide,     kNaverCafeClick,
    kNoticeFirstClick,    kInGameLockChatState,
    kGachaDirectionState,
};
constexpr std::string_view kAccountFilters[] = {"LevelUpgradeSetting", "GradeUpgradeSetting", "SellSetting"};
constexpr int kFilterGrades = 6;

// A stored 0 counts as present, so a choice the player has made is not overwritten by a default of
// 1.
void SetIfMissing(std::string_view key, int value) {
    if (!Prefs().HasKey(key)) {
        Prefs().SetInt(key, value);
    }
}

/// A player who has cleared the last stage has a possible stage that does not exist.
void RepairSelection(const StageKind& kind, const StageKind::Selection& selection) {
    // With 50 stages all cleared, the possible stage is 51 and the playable one is 50.
    const int playable =
        selection.possibleStage > selection.lastStage ? selection.possibleStage - 1 : selection.possibleStage;
    if (!Prefs().HasKey(selection.key)) {
        // Some kinds start one stage behind the possible one, but not below 1: a possible stage of
        // 8 selects 7, and 1 selects 1.
        Prefs().SetInt(selection.key, kind.firstSelectionBehind ? std::max(selection.possibleStage - 1, 1) : playable);
    } else if (Prefs().GetInt(selection.key) > selection.possibleStage) {
        Prefs().SetInt(selection.key, playable);
    }
}

void RepairStageSelections(const StageData& stages) {
    for (const StageKind& kind : StageKinds()) {
        for (const StageKind::Selection& selection : kind.Selections(stages)) {
            RepairSelection(kind, selection);
        }
    }
}

} // namespace

void InitGameCacheData() {
    InitGameCacheData(CDataManager::userData());
}

void InitGameCacheData(const UserData& user) {
    RepairStageSelections(user.stageData);
    for (const auto& [key, value] : kDefaults) {
        SetIfMissing(key, value);
    }
    if (!Prefs().HasKey(kStageModeType)) {
        Prefs().SetString(kStageModeType, "NormalStage");
    }
    // Comes after the defaults and overwrites a stored 1 as well, so auto battle is off at each
    // login below the unlock level.
    if (user.playerData.level < CDataManager::GetConst(ContentsUnlockKey::Unlock_Level_AutoBattle)) {
        Prefs().SetInt(kAutoBattle, 0);
    }
}

void ResetPreferenceCache() {
    for (const std::string_view key : kAccountKeys) {
        Prefs().DeleteKey(key);
    }
    for (const std::string_view weaponType : kWeaponTypes) {
        Prefs().DeleteKey(SelectedWeaponStage(weaponType));
    }
    for (const std::string_view filter : kAccountFilters) {
        // Each filter has two keys a grade, such as "SellSetting_MinGrade_1" and
        // "SellSetting_Grade_1", which makes 36 keys for three filters and six grades.
        for (int grade = 1; grade <= kFilterGrades; ++grade) {
            Prefs().DeleteKey(Format("{0}_MinGrade_{1}", filter, grade));
            Prefs().DeleteKey(Format("{0}_Grade_{1}", filter, grade));
        }
    }
}

} // namespace varnok
