/*
 * Decides for each badge whether something waits: three read a stored click value, and two ask the
 * mission and title rules about the game's player.
 */
#include "rules/badges/Badges.h"

#include "data/CDataManager.h"
#include "engine/Engine.h"
#include "engine/services/Preferences.h"
#include "rules/missions/Missions.h"
#include "rules/preferences/PreferenceKeys.h"
#include "rules/titles/Titles.h"

namespace varnok {

bool NaverCafe_Once::IsWaiting() const {
    // A stored 0 shows the badge and any other value hides it, so whatever handles the click must
    // store a non-zero value.
    return Prefs().GetInt(PreferenceKey::kNaverCafeClick) == 0;
}

bool Rank_Once::IsWaiting() const {
    return Prefs().GetInt(PreferenceKey::kRankClick) == 0;
}

bool Notice_Once::IsWaiting() const {
    return Prefs().GetInt(PreferenceKey::kNoticeFirstClick) == 0;
}

bool Mission_Once::IsWaiting() const {
    // Goes through the public static, so the badge and outside callers get the same answer.
    return IsPossibleRewardMission();
}

bool Mission_Once::IsPossibleRewardMission() {
    return IsRewardWaiting(CDataManager::userData(), CDataManager::dicMissionTable);
}

bool VarnokTitle_Once::IsWaiting() const {
    return IsFirstGainVarnokTitle();
}

bool VarnokTitle_Once::IsFirstGainVarnokTitle() {
    return HasUnseenTitle(CDataManager::userData());
}

} // namespace varnok
