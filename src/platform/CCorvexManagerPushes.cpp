/*
 * Registers local pushes with the SDK and keeps a copy of each in the preferences, from which
 * RegisterAllSavedLocalPushes can register them again with the time that is left. Each notice id
 * has one saved slot, so a later push with the same id replaces the earlier record. The remote
 * push choices live in remotePushSetting, which is sent whole on each change and replaced by the
 * newest successful answer.
 */
#include "base/Format.h"
#include "base/JsonValueExtention.h"
#include "core/CTimeManager.h"
#include "data/CDataManager.h"
#include "engine/Engine.h"
#include "engine/services/Preferences.h"
#include "platform/CApplicationManager.h"
#include "platform/CCorvexManager.h"

namespace varnok {
namespace {

using LocalPushId = CCorvexManager::LocalPushId;

// The restore loop visits only these ids. A new LocalPushId has to be added here too, or its saved
// push is never registered again.
constexpr LocalPushId kLocalPushIds[] = {
    LocalPushId::None,
    LocalPushId::TimeReward_Gold,
    LocalPushId::TimeReward_TrainingPoint,
    LocalPushId::TimeReward_DemonSoul,
    LocalPushId::ForgeItemGacha_WeaponBox_Rare_Ad,
    LocalPushId::ForgeItemGacha_WeaponBox_Epic_Free,
    LocalPushId::ForgeItemGacha_DefenseBox_Rare_Ad,
    LocalPushId::ForgeItemGacha_DefenseBox_Epic_Free,
    LocalPushId::ForgeItemGacha_AccessoryBox_Rare_Ad,
    LocalPushId::ForgeItemGacha_AccessoryBox_Epic_Free,
    LocalPushId::ShopRewardAdsGem,
};

std::string SavedPushKey(int noticeId) {
    return Format("SavedLocalPush_{0}", noticeId);
}

void RegisterSavedPush(const std::string& key) {
    // A missing or unreadable record becomes an empty Json, which has no noticeTime and so ends
    // the restore of this push.
    const Json saved = Json::TryParse(Prefs().GetString(key)).value_or(Json());
    if (!saved.Contains("noticeTime")) {
        return;
    }
    const DateTime due = CDataManager::StringToDateTime(SafeGetString(saved, "noticeTime"));
    // Whole seconds, with the fraction cut towards zero: 90.7 seconds left give 90. A push less
    // than a second overdue gives 0 and is still registered; from a full second on it is deleted.
    const int64_t remainingSeconds = (due - CTimeManager::Now()).Ticks() / TimeSpan::kTicksPerSecond;
    if (remainingSeconds < 0) {
        Prefs().DeleteKey(key);
        return;
    }
    // This also saves the push anew with the shorter delay. One saved for 3600 seconds and
    // restored after 1000 is registered for 2600, so its due time stays the same to within a
    // second.
    CCorvexManager::RegisterLocalPush(static_cast<LocalPushId>(SafeGetInt(saved, "noticeID")),
                                      SafeGetString(saved, "title"), SafeGetString(saved, "msg"), remainingSeconds);
}

} // namespace

void CCorvexManager::RegisterLocalPush(LocalPushId noticeId, int titleId, int msgId, int64_t afterSeconds) {
    RegisterLocalPush(noticeId, CDataManager::GetStrDefTableLocale(titleId), CDataManager::GetStrDefTableLocale(msgId),
                      afterSeconds);
}

void CCorvexManager::RegisterLocalPush(LocalPushId noticeId, const std::string& title, const std::string& msg,
                                       int64_t afterSeconds) {
    const LocalPush push{.noticeID = static_cast<int>(noticeId),
                         .title = title,
                         .ticker = title,
                         .msg = msg,
                         .after = afterSeconds,
                         .type = std::string(PUSHTYPE_BOTH)};
    // Without the plugin, or with game notifications off, only the SDK call is skipped. The push
    // is still saved, so a later restore can register it.
    if (PluginInstance() && CApplicationManager::GetNotification(CApplicationManager::eNotifications::Game)) {
        Sdk().RegisterLocalPush(push);
    }
    SaveLocalPush(push);
}

void CCorvexManager::SaveLocalPush(const LocalPush& localPush) {
    if (localPush.after < 1) {
        return;
    }
    // The delay alone would lose its meaning once time passes, so noticeTime stores the due moment
    // itself. Restoring reads noticeTime, noticeID, title and msg.
    const Json saved = Json::Object({
        {"active", ""},
        {"after", localPush.after},
        {"bigmsg", ""},
        {"bigpicture", ""},
        {"broadcastAction", ""},
        {"bucketsize", 0},
        {"buckettype", 0},
        {"icon", ""},
        {"icon_color", ""},
        {"msg", localPush.msg},
        {"noticeID", localPush.noticeID},
        {"sound", ""},
        {"ticker", localPush.ticker},
        {"title", localPush.title},
        {"type", localPush.type},
        {"noticeTime", CTimeManager::Now().AddSeconds(static_cast<double>(localPush.after))},
    });
    Prefs().SetString(SavedPushKey(localPush.noticeID), saved.Dump());
    Prefs().Save();
}

void CCorvexManager::RegisterAllSavedLocalPushes() {
    for (const LocalPushId id : kLocalPushIds) {
        RegisterSavedPush(SavedPushKey(static_cast<int>(id)));
    }
}

void CCorvexManager::UnregisterAllLocalPushes() {
    Sdk().UnregisterAllLocalPushes();
}

void CCorvexManager::SetAgreeNotice(bool agrees) {
    // Changed before sending, because the request carries both switches: the other one goes along
    // with its current value.
    remotePushSetting.isAgreeNotice = agrees;
    SetRemotePush(remotePushSetting);
}

void CCorvexManager::SetAgreeNight(bool agrees) {
    remotePushSetting.isAgreeNight = agrees;
    SetRemotePush(remotePushSetting);
}

void CCorvexManager::SetRemotePush(RemotePush remotePush) {
    Sdk().SetRemotePush(remotePush, RemotePushKeeper());
}

void CCorvexManager::GetRemotePush() {
    Sdk().GetRemotePush(RemotePushKeeper());
}

// Only the newest request's answer counts: an older one would undo a switch that the player has flipped since.
SdkCallback<RemotePush> CCorvexManager::RemotePushKeeper() {
    // The counter rises as each callback is built, for reads as well as writes. With requests 4
    // and 5 open, answer 4 finds the counter at 5 and is ignored, whichever arrives first. A
    // failed answer leaves the setting as it is.
    return WhileAlive([this, request = ++remotePushRequests](const SdkAnswer<RemotePush>& answer) {
        if (answer.result.IsSuccess() && request == remotePushRequests) {
            remotePushSetting = answer.value;
        }
    });
}

} // namespace varnok
