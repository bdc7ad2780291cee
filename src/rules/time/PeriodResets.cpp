/*
 * Puts the player's records back to their starting values when a period turns, with the limits
 * taken from the charts in CDataManager. The shop, entry and mission resets walk the player's own
 * records and look up the chart row for each, so a record without a row gets no refill. Rows are
 * matched by the name of the one period passed in. The attendance resets need no chart, and share
 * one rule for moving a calendar on.
 */
#include "rules/time/PeriodResets.h"

#include <algorithm>

#include "base/Extention_Method.h"
#include "data/CDataManager.h"
#include "rules/LobbyRefresh.h"
#include "state/LogCategory.h"
#include "state/UserData.h"

namespace varnok {
namespace {

constexpr int kBeginnerDays = 7;
constexpr int kMonthlyDays = 28;
constexpr int kSeasonDays = 84;
constexpr int kFirstStage = 1;
constexpr int kUnranked = -1;

bool Lists(const std::vector<std::string>& resetDays, std::string_view entry) {
    return std::ranges::find(resetDays, entry) != resetDays.end();
}

bool IsPastResetTime(const PurchaseLimitTable& limit, DateTime now) {
    return Lists(limit.liPurchaseResetDays, "Period") && !limit.purchaseResetTime.IsNone() &&
           now > limit.purchaseResetTime;
}

// Changes the purchase records without saving them, so it has to run before the caller's save.
// Only the front row of each product is read, so the shop chart must hold no empty entry.
void CheckLobbyPackages(UserData& user) {
    for (const auto& [code, contents] : CDataManager::dicShopTable) {
        const ShopTable& product = contents.front();
        PurchaseLimitData* record = user.dicPurchaseLimitDatas.Find(product.storePurchaseCode);
        if (record && !IsNoneOrEmpty(product.dailyProductType)) {
            record->isDailyReceive = false;
        }
    }
    LobbyRefresh::actUpdateLobbyPackageIcons();
}

/// False when the player holds enough tickets already.
bool RefillTickets(const ContentsLimitTable& limit, CoinData& wallet) {
    // Without plus charge the wallet is topped up to the limit: with a limit of 5, holding 2 adds
    // 3, and holding 5 or more adds nothing. With plus charge, held counts as 0 and the full 5 are
    // added on top of whatever is there.
    const int64_t held = limit.isConnectCoinPlusCharge ? 0 : wallet.GetCurrentCoin(limit.connectCoinTableId);
    if (!limit.isConnectCoinPlusCharge && held >= limit.limitCount) {
        return false;
    }
    wallet.AddCoin(limit.connectCoinTableId, limit.limitCount - held);
    return true;
}

/// False for a kind of stage whose progress lasts.
bool RestartStages(const ContentsLimitTable& limit, StageData& stages) {
    // The result tells the caller whether stageData changed and needs saving. A new kind of stage
    // that restarts needs its own branch here.
    const std::string& name = limit.contentLimitNameId;
    if (name == "WantedStage") {
        // This one goes to the row's limit, while the kinds below go back to stage 1.
        stages.wantedPossibleStage = limit.limitCount;
    } else if (name == "RaidStage_Stage_Reset") {
        stages.raidPossibleStageType1 = kFirstStage;
    } else if (name == "ThiefStage") {
        stages.thiefPossibleStage = kFirstStage;
    } else if (name == "PrisonStage") {
        stages.prisonPossibleStage = kFirstStage;
    } else {
        return false;
    }
    return true;
}

/// The further entries to boss stages are given outright; any others are offered for sale.
void RefillExtraEntries(const ContentsLimitTable& limit, ContentsLimitData& record) {
    if (limit.contentLimitNameId == "NormalStage_Boss" || limit.contentLimitNameId == "HardStage_Boss") {
        // A limit of 3 with 2 for purchase gives 5 entries, and none are left to buy.
        record.currentCount = limit.limitCount + limit.purchaseLimitCount;
        record.purchaseCount = 0;
    } else {
        record.purchaseCount = limit.purchaseLimitCount;
    }
}

/// False when the calendar stays where it is.
bool AdvanceCalendar(AttendanceBaseData& calendar, int days) {
    if (!calendar.isReceive) {
        return false;
    }
    // The index counts from 0, so with 28 days it runs from 0 to 27, and 27 goes back to 0.
    calendar.dayIndex = calendar.dayIndex < days - 1 ? calendar.dayIndex + 1 : 0;
    calendar.isReceive = false;
    return true;
}

} // namespace

void ResetPurchaseLimitData(UserData& user, ResetPeriod limitResetType, DateTime now) {
    for (auto& [id, record] : user.dicPurchaseLimitDatas) {
        const PurchaseLimitTable* limit = CDataManager::dicPurchaseLimitTable.Find(id);
        // A row refills either because it lists the period or because its own reset time has
        // passed, whichever period is being reset.
        if (limit && (Lists(limit->liPurchaseResetDays, ToName(limitResetType)) || IsPastResetTime(*limit, now))) {
            record.currentCount = limit->purchaseLimitCount;
            record.isDailyReceive = false;
        }
    }
    CheckLobbyPackages(user);
    user.SetPurchaseLimitData(true);
}

void ResetContentsLimitData(UserData& user, ResetPeriod limitResetType) {
    for (auto& [id, record] : user.dicContentsLimitDatas) {
        const ContentsLimitTable* limit = CDataManager::dicContentsLimitTable.Find(id);
        if (!limit) {
            continue;
        }
        // A row refills once for each time that it names the period, and each kind of stage saves its ladder.
        for (const std::string& entry : limit->liContentsResetDays) {
            if (entry != ToName(limitResetType)) {
                continue;
            }
            // Entries are counted either in the record or as coins in the wallet. Only the first
            // kind can restart stages.
            if (!limit->isConnectCoinTable) {
                record.currentCount = limit->limitCount;
                if (RestartStages(*limit, user.stageData)) {
                    user.SetStageData(true);
                }
            } else if (!RefillTickets(*limit, user.coinData)) {
                // A wallet that is already full also skips the extra entries below, so its
                // purchaseCount stays as it was.
                continue;
            }
            RefillExtraEntries(*limit, record);
        }
    }
    // Both saves run once after the loop, even if no row named the period. Stage data is saved
    // inside the loop, since few rows touch it.
    user.SetContentsLimitData(true);
    user.SetCoinData(true, LogCategory::Log(eLogCategory::StageTicket, eLogCategory::ResetContentsLimitData),
                     ToName(limitResetType));
}

void ResetRaidEnemyHp(UserData& user) {
    user.rankData.rankRaidStage.score = 0;
    user.rankData.rankRaidStage.rank = kUnranked;
    // If the chart has no first stage, the enemy keeps the HP it had.
    if (const RaidStageTable* first = CDataManager::dicRaidStageTable.Find(kFirstStage)) {
        user.raidData.currentEnemyHp = first->enemyHp;
    }
    user.SetRaidData(true);
}

void ResetBeginnerAttendanceData(UserData& user) {
    BeginnerAttendanceData& calendar = user.beginnerAttendanceData;
    // The first test stops the calendar at index 6, the seventh day, so the wrap to 0 in
    // AdvanceCalendar is never reached from here.
    if (calendar.dayIndex < kBeginnerDays - 1 && AdvanceCalendar(calendar, kBeginnerDays)) {
        user.SetBeginnerAttendanceData(true);
    }
}

void ResetMonthlyAttendanceData(UserData& user) {
    if (AdvanceCalendar(user.monthlyAttendanceData, kMonthlyDays)) {
        user.SetMonthlyAttendanceData(true);
    }
}

void ResetSeasonAttendanceData(UserData& user) {
    if (AdvanceCalendar(user.seasonAttendanceData, kSeasonDays)) {
        // The ad count belongs to a single calendar day, so it is cleared only when the calendar
        // has moved.
        user.seasonAttendanceData.currentRewardAdsCount = 0;
        user.SetSeasonAttendanceData(true);
    }
}

void ResetGameConnectRewardData(UserData& user) {
    for (auto& [seconds, record] : user.dicGameConnectRewardDatas) {
        // Fields that are not named here return to their defaults, so only the id survives.
        record = {.connectTimeId = record.connectTimeId};
    }
    // This also lets CountPlayTime count again, as it stops once the total is over the daily
    // maximum.
    user.gameConnectTimeData.SetGameConnectTime(0);
    user.SetGameConnectTimeData(true);
    user.SetGameConnectRewardData(true);
}

void ResetMissionData(UserData& user, ResetPeriod limitResetType, DateTime now) {
    for (auto& [key, record] : user.dicMissionDatas) {
        const MissionTable* mission = CDataManager::dicMissionTable.Find(key);
        if (mission && (limitResetType == ResetPeriod::Weekly || mission->missionType == ToName(limitResetType))) {
            record = {.missionKeyId = key};
        }
    }
    // RunDueResets compares dates with this marker, so later ticks on the same day find nothing
    // due.
    user.timeData.dailyDateTime = now;
    user.SetTimeData(true);
    user.SetMissionData(true);
}

} // namespace varnok
