/*
 * Answers what the weapon trials show and allow, and books the buying of tickets. The chapter is
 * read from the stage id, while progress and the remembered choice are kept by the row's
 * chapterAttribute. The Refuse functions test without changing anything, and BuyTicket relies on
 * RefuseTicketPurchase having found nothing just before.
 */
#include "rules/stages/DailyStages.h"

#include <algorithm>
#include <map>

#include "core/define/Names.h"
#include "data/CDataManager.h"
#include "data/TextIds.h"
#include "engine/Engine.h"
#include "engine/services/Preferences.h"
#include "rules/preferences/PreferenceKeys.h"
#include "state/LogCategory.h"
#include "state/UserData.h"

namespace varnok::DailyStages {

// Gives the highest chapter number in the chart, so a gap in the numbering would still be counted;
// an empty chart gives 0.
int ChapterCount() {
    int count = 0;
    for (const auto& [stageId, row] : CDataManager::dicDailyStageTable) {
        count = std::max(count, ChapterOf(stageId));
    }
    return count;
}

std::vector<const DailyStageTable*> ChapterRows(int chapter) {
    std::vector<const DailyStageTable*> rows;
    for (const auto& [stageId, row] : CDataManager::dicDailyStageTable) {
        if (ChapterOf(stageId) == chapter) {
            rows.push_back(&row);
        }
    }
    return rows;
}

// Builds an id from a count, which holds only while a chapter's stages are numbered from 1 without
// gaps and no other chapter pays the same point. Ten such stages in chapter 3 give three strides
// plus 10.
int LastStageOf(const DailyStageTable& row) {
    const auto count = std::ranges::count_if(CDataManager::dicDailyStageTable, [&](const auto& entry) {
        return entry.second.rewardWeaponPointType == row.rewardWeaponPointType;
    });
    return static_cast<int>(count) + ChapterOf(row.stage_TableId) * DailyStageTable::kChapterStride;
}

bool IsOpenOn(const DailyStageTable& row, std::string_view weekday) {
    return std::ranges::find(row.liAvailableDays, weekday) != row.liAvailableDays.end();
}

std::string DaysText(const DailyStageTable& row) {
    static const std::map<std::string_view, int> kDayTexts{
        {"Mon", TextId::Monday}, {"Tue", TextId::Tuesday},  {"Wed", TextId::Wednesday}, {"Thu", TextId::Thursday},
        {"Fri", TextId::Friday}, {"Sat", TextId::Saturday}, {"Sun", TextId::Sunday},
    };
    // Days keep the order of the row, and the comma goes before each one but the first.
    std::string text = "(";
    for (size_t index = 0; index < row.liAvailableDays.size(); ++index) {
        const auto found = kDayTexts.find(row.liAvailableDays[index]);
        text += index > 0 ? "," : "";
        text += found == kDayTexts.end() ? "" : CDataManager::GetStrExTableLocale(found->second);
    }
    return text + ")";
}

const DailyStageTable* FirstOpenOn(std::string_view weekday) {
    for (const auto& [stageId, row] : CDataManager::dicDailyStageTable) {
        if (IsOpenOn(row, weekday)) {
            return &row;
        }
    }
    return nullptr;
}

// Progress is the id of the stage to fight next: that stage is open but not cleared, and those
// below it are both.
bool IsOpen(const StageData& stages, const DailyStageTable& row) {
    return stages.GetCurrentWeaponStage(row.chapterAttribute) >= row.stage_TableId;
}

bool IsCleared(const StageData& stages, const DailyStageTable& row) {
    return stages.GetCurrentWeaponStage(row.chapterAttribute) > row.stage_TableId;
}

const DailyStageTable* FindSelected(const DailyStageTable& chapterRow) {
    const std::string key = PreferenceKey::SelectedWeaponStage(chapterRow.chapterAttribute);
    // The key is tested first, so that a chapter where nothing was chosen is not taken for a
    // stored 0. Select writes the same key.
    return Prefs().HasKey(key) ? CDataManager::dicDailyStageTable.Find(Prefs().GetInt(key)) : nullptr;
}

void Select(const DailyStageTable& row) {
    Prefs().SetInt(PreferenceKey::SelectedWeaponStage(row.chapterAttribute), row.stage_TableId);
}

const ContentsLimitTable& LimitTable() {
    return CDataManager::dicContentsLimitTable.At(std::string(kLimitKey));
}

int64_t Tickets(const UserData& user) {
    return user.coinData[kTicket];
}

int PurchasesLeft(const UserData& user) {
    return user.dicContentsLimitDatas.At(std::string(kLimitKey)).purchaseCount;
}

std::optional<Refusal> RefuseTicketPurchase(const UserData& user) {
    const ContentsLimitTable& limit = LimitTable();
    // The day's count comes before the price, so a player with no purchases left is not told to
    // find more coins.
    if (PurchasesLeft(user) <= 0) {
        return Refusal{TextId::NoRefillLeft};
    }
    if (!user.coinData.IsPossiblePurchase(limit.purchaseLimitPriceType, limit.purchaseLimitPriceValue)) {
        return Refusal{Define::GetPriceTypeLackTextId(limit.purchaseLimitPriceType),
                       {Define::GetPriceTypeName(limit.purchaseLimitPriceType)}};
    }
    return std::nullopt;
}

// Tests nothing itself: without the refusal test before it, the count of purchases could drop
// below 0. The wallet is saved only after both the ticket and its price are booked.
void BuyTicket(UserData& user) {
    SaveTogether together(user);
    const ContentsLimitTable& limit = LimitTable();
    user.coinData.AddCoin(kTicket, 1);
    --user.dicContentsLimitDatas.At(std::string(kLimitKey)).purchaseCount;
    user.coinData.ConsumeCoin(limit.purchaseLimitPriceType, limit.purchaseLimitPriceValue);
    user.SetCoinData(true, LogCategory::Log(eLogCategory::StageTicket, eLogCategory::DailyStageTicket));
    user.SetContentsLimitData(true);
}

std::optional<Refusal> RefuseSweep(const UserData& user, const DailyStageTable& row) {
    if (Tickets(user) <= 0) {
        return Refusal{TextId::NoTicketToSweep};
    }
    // Being open is not enough: the stage at the player's present progress is refused until it has
    // been won.
    if (!IsCleared(user.stageData, row)) {
        return Refusal{TextId::StageNotReached};
    }
    return std::nullopt;
}

} // namespace varnok::DailyStages
