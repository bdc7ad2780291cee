/*
 * Works out how far the player has come on the trip by comparing one number, the next stop's id,
 * with the rows of the trip table. Nothing here changes that number or the table.
 */
#include "rules/stages/Trips.h"

#include "data/CDataManager.h"
#include "state/UserData.h"

namespace varnok::Trips {
namespace {

int Next(const UserData& user) {
    return user.stageData.tripPossibleStage;
}

} // namespace

// Takes the highest chapter id, not a tally, so a gap in the numbering would still count; an empty
// table gives 0.
int ChapterCount() {
    int count = 0;
    for (const auto& [stageId, row] : CDataManager::dicTripStageTable) {
        count = std::max(count, row.chapterId);
    }
    return count;
}

std::vector<const TripStageTable*> ChapterRows(int chapterId) {
    std::vector<const TripStageTable*> rows;
    for (const auto& [stageId, row] : CDataManager::dicTripStageTable) {
        if (row.chapterId == chapterId) {
            rows.push_back(&row);
        }
    }
    return rows;
}

// Relies on stop ids running from 1 without gaps: with 30 rows, 30 is still to be fought and 31
// means finished.
bool IsFinished(const UserData& user) {
    return Next(user) > static_cast<int>(CDataManager::dicTripStageTable.Count());
}

bool IsCurrentChapter(const UserData& user, int chapterId) {
    return !IsFinished(user) && CDataManager::dicTripStageTable.At(Next(user)).chapterId == chapterId;
}

eTripState ChapterState(const UserData& user, int chapterId) {
    // Must come before the lookup, because a finished trip's next id has no row.
    if (IsFinished(user)) {
        return eTripState::Clear;
    }
    const int current = CDataManager::dicTripStageTable.At(Next(user)).chapterId;
    return chapterId < current ? eTripState::Clear : chapterId == current ? eTripState::Current : eTripState::Lock;
}

eTripState StageState(const UserData& user, const TripStageTable& row) {
    const int next = Next(user);
    return row.stage_TableId < next    ? eTripState::Clear
           : row.stage_TableId == next ? eTripState::Current
                                       : eTripState::Lock;
}

// `rows` must not be empty unless the chapter is current.
const TripStageTable& FirstShown(const UserData& user, const std::vector<const TripStageTable*>& rows,
                                 bool isCurrentChapter) {
    return isCurrentChapter ? CDataManager::dicTripStageTable.At(Next(user)) : *rows.front();
}

bool OffersStart(const UserData& user, const TripStageTable& row, bool isCurrentChapter) {
    return isCurrentChapter && row.stage_TableId == Next(user);
}

} // namespace varnok::Trips
