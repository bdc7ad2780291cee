#pragma once

#include <cstdint>
#include <string_view>

#include "base/OrderedMap.h"

namespace varnok {

struct VarnokTitleTable;
class UserData;

/// The titles' rows, by id.
using TitleChart = OrderedMap<int, VarnokTitleTable>;

/// Opens every title that the measure reaches, and marks it as new. Most conditions compare only the id: a stage, a
/// level, a score. The others are about one object, and compare its count, time or rank. It saves once if any title
/// opened, unless `isFirstData`.
void OpenReachedTitles(UserData& user, const TitleChart& titles, std::string_view checkType,
                       int64_t varnokTitleObjectId, float varnokTitmeObjectValue, bool isFirstData);

/// The same on the game's chart of titles.
void OpenReachedTitles(UserData& user, std::string_view checkType, int64_t varnokTitleObjectId,
                       float varnokTitmeObjectValue = 1, bool isFirstData = false);

/// Catches up when the player's titles are first made. It saves nothing.
void OpenFirstTitles(UserData& user, const TitleChart& titles);

/// The measures that no feature reports: the score, what he owns, his gold and his level.
void OpenUnreportedTitles(UserData& user, const TitleChart& titles);

/// The count that a title's description shows, or -1 for a condition without one.
int64_t GetTitleProgress(const UserData& user, const VarnokTitleTable& title);

/// Whether a title was earned and not yet looked at.
bool HasUnseenTitle(const UserData& user);

} // namespace varnok
