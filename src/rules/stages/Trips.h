#pragma once

#include <vector>

#include "data/rows/StageTables.h"

// The trip: stops grouped in chapters, each fought once, in order. The player's place is the next stop's id.

namespace varnok {

class UserData;

/// How a chapter, or a stop, stands for the player.
enum class eTripState { Clear = 1, Current = 2, Lock = 3 };

namespace Trips {

/// Chapters count from 1.
int ChapterCount();
/// In the chart's order.
std::vector<const TripStageTable*> ChapterRows(int chapterId);
bool IsFinished(const UserData& user);
/// The chapter of the next stop; none once the trip is finished.
bool IsCurrentChapter(const UserData& user, int chapterId);
eTripState ChapterState(const UserData& user, int chapterId);
eTripState StageState(const UserData& user, const TripStageTable& row);
/// What a chapter shows when it opens: the next stop in the current chapter, else its first.
const TripStageTable& FirstShown(const UserData& user, const std::vector<const TripStageTable*>& rows,
                                 bool isCurrentChapter);
/// Only the next stop, and only from its own chapter, can be fought.
bool OffersStart(const UserData& user, const TripStageTable& row, bool isCurrentChapter);

} // namespace Trips
} // namespace varnok
