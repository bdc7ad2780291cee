#include "rules/badges/Badges.h"

#include "engine/Engine.h"
#include "engine/services/Preferences.h"
#include "rules/missions/CMissionManager.h"
#include "rules/preferences/PreferenceKeys.h"
#include "rules/titles/CVarnokTitleManager.h"

namespace varnok {

bool NaverCafe_Once::IsWaiting() const {
    return Prefs().GetInt(PreferenceKey::kNaverCafeClick) == 0;
}

bool Rank_Once::IsWaiting() const {
    return Prefs().GetInt(PreferenceKey::kRankClick) == 0;
}

bool Notice_Once::IsWaiting() const {
    return Prefs().GetInt(PreferenceKey::kNoticeFirstClick) == 0;
}

bool Mission_Once::IsWaiting() const {
    return CMissionManager::IsPossibleRewardMission();
}

bool VarnokTitle_Once::IsWaiting() const {
    return CVarnokTitleManager::IsFirstGainVarnokTitle();
}

} // namespace varnok
