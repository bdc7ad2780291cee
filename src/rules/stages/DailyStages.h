#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/rows/StageTables.h"
#include "rules/Refusal.h"

// The weapon trials: one chapter a weapon style, each open on its own weekdays, fought with the tickets of the day.

namespace varnok {

struct ContentsLimitTable;
struct StageData;
class UserData;

namespace DailyStages {

inline constexpr std::string_view kTicket = "DailyStageTicket";
inline constexpr std::string_view kLimitKey = "DailyStage";

/// Counted from 1.
inline int ChapterOf(int stageId) {
    return stageId / DailyStageTable::kChapterStride;
}
int ChapterCount();
/// In the chart's order.
std::vector<const DailyStageTable*> ChapterRows(int chapter);
/// The chapter's last stage, by the number of stages that pay its weapon point.
int LastStageOf(const DailyStageTable& row);

/// `weekday` is "Sun" to "Sat".
bool IsOpenOn(const DailyStageTable& row, std::string_view weekday);
/// "(Mon,Thu)" in the player's language.
std::string DaysText(const DailyStageTable& row);
/// The first stage that is open on that day, in the chart's order.
const DailyStageTable* FirstOpenOn(std::string_view weekday);

/// A stage is open up to its style's progress, and cleared below it.
bool IsOpen(const StageData& stages, const DailyStageTable& row);
bool IsCleared(const StageData& stages, const DailyStageTable& row);

/// The remembered stage of a chapter, if any.
const DailyStageTable* FindSelected(const DailyStageTable& chapterRow);
void Select(const DailyStageTable& row);

const ContentsLimitTable& LimitTable();
int64_t Tickets(const UserData& user);
int PurchasesLeft(const UserData& user);

/// Nothing while a ticket may be bought and the wallet can pay for it.
std::optional<Refusal> RefuseTicketPurchase(const UserData& user);
/// Adds one ticket for its price, and saves the wallet and the day's purchases.
void BuyTicket(UserData& user);

/// Nothing while a sweep may pay the stage.
std::optional<Refusal> RefuseSweep(const UserData& user, const DailyStageTable& row);

} // namespace DailyStages
} // namespace varnok
