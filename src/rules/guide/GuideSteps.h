#pragma once

#include <string_view>

#include "base/OrderedMap.h"

namespace varnok {

struct GuideMissionTable;
class UserData;

/// The guide's steps, by number.
using GuideChart = OrderedMap<int, GuideMissionTable>;

/// The player's current step; none once the chain is finished.
const GuideMissionTable* FindGuideStep(const UserData& user, const GuideChart& steps);

bool IsGuideStepComplete(const UserData& user, const GuideChart& steps);

/// Counts an action toward the current step, and saves, if the step asks for it and is not complete yet. An object id
/// of 0 matches any step. With `isDirectCompareType` the count replaces the progress instead of adding to it.
void ReportGuideAction(UserData& user, const GuideChart& steps, std::string_view missionType, int missionObjectId,
                       int actionCount, bool isDirectCompareType);
/// The same on the game's chart of steps.
void ReportGuideAction(UserData& user, std::string_view missionType, int missionObjectId = 0, int actionCount = 1,
                       bool isDirectCompareType = false);
/// The same, but an object id above the step's matches too: a level reached passes every step below it.
void ReportGuideActionUpThanId(UserData& user, const GuideChart& steps, std::string_view missionType,
                               int missionObjectId, int actionCount, bool isDirectCompareType);

/// Only for a complete step: pays it, moves on to the next one and saves the guide, then the wallet.
void PayGuideStep(UserData& user, const GuideChart& steps);

} // namespace varnok
