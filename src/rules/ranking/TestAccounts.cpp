/*
 * Finds the id that belongs to the stored kind of sign-in and asks the settings data whether it is
 * a test account's.
 */
#include "rules/ranking/TestAccounts.h"

#include <string>

#include "data/CDataManager.h"
#include "engine/Engine.h"
#include "engine/services/Preferences.h"
#include "rules/preferences/PreferenceKeys.h"
#include "state/UserData.h"

namespace varnok {
namespace {

/// Empty for a kind of sign-in that has no such id.
std::string AccountId(const UserData& user) {
    const std::string loginType = Prefs().GetString(PreferenceKey::kLoginType);
    if (loginType == "Google") {
        return user.googleId;
    }
    if (loginType == "Guest") {
        return user.guestDeviceId;
    }
    // The developer id comes from the preferences, not from the user's data like the other two.
    return loginType == "Dev" ? Prefs().GetString(PreferenceKey::kDevId) : std::string();
}

} // namespace

bool IsCheckTestDevice() {
    return IsCheckTestDevice(CDataManager::userData());
}

bool IsCheckTestDevice(const UserData& user) {
    const std::string accountId = AccountId(user);
    // An empty id is turned away before the lookup, so a sign-in without one never counts as a
    // test account.
    return !accountId.empty() && CDataManager::IsTestAccount(accountId);
}

} // namespace varnok
