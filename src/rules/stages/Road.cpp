/*
 * Answers questions about the normal or hard stages by combining the stage tables with the record
 * of the player passed in, and changes that record after a fight. Stage ids count from 1, while
 * the clear and time lists count from 0 and may be shorter than the table. After a win the order
 * matters: SpendBossRepeat has to run before RecordClearTime, which marks the stage as cleared.
 * The hard road's locks also consult the normal road, under the same stage and chapter numbers.
 */
#include "rules/stages/Road.h"

#include "base/Numeric.h"
#include "data/CDataManager.h"
#include "engine/Engine.h"
#include "engine/services/Preferences.h"
#include "state/UserData.h"

namespace varnok {

using enum eStageBattleType;

Road::Road(eStageBattleType type) : m_kind(&StageKindOf(type == HardStage ? HardStage : NormalStage)) {}

int Road::StageCount() const {
    return (IsHard() ? CDataManager::dicHardStageTable : CDataManager::dicStageTable).Count();
}

// The pointers lead into the stage tables and the rows keep the order of the ids, on which the
// callers' use of front() and back() rests. An unknown chapter gives an empty list.
std::vector<const StageTable*> Road::ChapterRows(int chapterId) const {
    std::vector<const StageTable*> rows;
    for (const int stageId : m_kind->StageIds()) {
        if (const StageTable& row = Row(stageId); row.chapterId == chapterId) {
            rows.push_back(&row);
        }
    }
    return rows;
}

bool Road::IsCleared(const UserData& user, int stageId) const {
    const std::vector<bool>& clears = FirstClears(user);
    // A stage past the end of the list has never been recorded and counts as not cleared; the size
    // test must come first, as at() would throw.
    return stageId <= std::ssize(clears) && clears.at(stageId - 1);
}

int Road::BestTime(const UserData& user, int stageId) const {
    const std::vector<int>& times = ClearTimes(user);
    return stageId <= std::ssize(times) ? times.at(stageId - 1) : StageFirstClearData::kNoClearTime;
}

int Road::SelectedStage(const UserData& user) const {
    // Any stage id gives the same key on a road, so 1 will do here. A remembered stage 40 with
    // only 12 open yields 12, and a value below 1 yields 1.
    return std::clamp(Prefs().GetInt(m_kind->SelectionKey(1)), 1, std::min(m_kind->PossibleStage(user), StageCount()));
}

void Road::SelectStage(int stageId) const {
    Prefs().SetInt(m_kind->SelectionKey(stageId), stageId);
}

bool Road::IsHardModeOpen(const UserData& user) {
    const Road normal;
    return normal.Row(normal.kind().PossibleStage(user)).chapterId > 1;
}

bool Road::IsChapterLocked(const UserData& user, int chapterId) const {
    const std::vector<const StageTable*> rows = ChapterRows(chapterId);
    if (rows.empty() || !IsOpen(user, rows.front()->stage_TableId)) {
        return true;
    }
    const Road normal;
    const int last = rows.back()->stage_TableId;
    // A hard chapter needs the normal stage with the id of its last stage to be open. No later
    // stage can open to prove the very last one beaten, so there a clear is asked for as well.
    return IsHard() && (!normal.IsOpen(user, last) || (last == StageCount() && !normal.IsCleared(user, last)));
}

bool Road::IsHardGateClosedAfter(const UserData& user, int stageId) const {
    const Road normal;
    const int chapterId = Row(stageId).chapterId;
    // If the player ends hard chapter 2, the gate opens only once his furthest normal stage lies
    // in chapter 4; chapter 3 still closes it.
    return IsHard() && ChapterRows(chapterId).back()->stage_TableId == stageId &&
           normal.Row(normal.kind().PossibleStage(user)).chapterId <= chapterId + 1;
}

bool Road::IsUsedUp(const UserData& user, int stageId) const {
    return IsBossStage(Row(stageId)) && m_kind->Limit(user).currentCount <= 0;
}

// With stage 7 as the furthest, clearing 7 opens 8, while repeating 5 changes nothing. The last
// stage opens nothing, so progress never passes the end.
bool Road::OpenStageAfter(UserData& user, int stageId) const {
    if (IsOpen(user, stageId + 1) || stageId >= StageCount()) {
        return false;
    }
    m_kind->PossibleStage(user) = stageId + 1;
    return true;
}

// Ask this before the win is recorded, or a first victory would look like a repeat and cost one.
void Road::SpendBossRepeat(UserData& user, int stageId) const {
    if (IsBossStage(Row(stageId)) && IsCleared(user, stageId)) {
        --m_kind->Limit(user).currentCount;
        user.SetContentsLimitData(true);
    }
}

// Moves one from the purchases left to the repeats left without testing either, so the caller
// decides whether a refill is allowed.
void Road::RefillBossRepeat(UserData& user) const {
    ContentsLimitData& limit = m_kind->Limit(user);
    ++limit.currentCount;
    --limit.purchaseCount;
    user.SetContentsLimitData(true);
}

bool Road::RecordClearTime(UserData& user, int stageId, float seconds) const {
    // The kept time is in whole seconds: 42.7 is stored as 42, and a later 42.3 counts as slower
    // and is dropped.
    if (HasBestTime(user, stageId) && static_cast<float>(BestTime(user, stageId)) < seconds) {
        return false;
    }
    // Has to be read before the lists change. A stage marked as cleared but without a time is not
    // a first clear.
    const bool isFirstClear = !HasBestTime(user, stageId) && !IsCleared(user, stageId);
    // The lists reach one stage beyond this one, up to the end of the road: clearing stage 7 of
    // 100 makes them at least 8 long. They never shrink.
    const auto reached = static_cast<size_t>(std::min(stageId + 1, StageCount()));
    std::vector<bool>& clears = FirstClears(user);
    std::vector<int>& times = ClearTimes(user);
    clears.resize(std::max(clears.size(), reached), false);
    times.resize(std::max(times.size(), reached), StageFirstClearData::kNoClearTime);
    clears[stageId - 1] = true;
    times[stageId - 1] = CutToInt(seconds);
    user.SetStageFirstClearData(true);
    return isFirstClear;
}

std::vector<bool>& Road::FirstClears(UserData& user) const {
    StageFirstClearData& record = user.stageFirstClearData;
    return IsHard() ? record.liIsHardStageFirstClear : record.liIsNormalStageFirstClear;
}

const std::vector<bool>& Road::FirstClears(const UserData& user) const {
    const StageFirstClearData& record = user.stageFirstClearData;
    return IsHard() ? record.liIsHardStageFirstClear : record.liIsNormalStageFirstClear;
}

std::vector<int>& Road::ClearTimes(UserData& user) const {
    StageFirstClearData& record = user.stageFirstClearData;
    return IsHard() ? record.liHardStageClearTime : record.liNormalStageClearTime;
}

const std::vector<int>& Road::ClearTimes(const UserData& user) const {
    const StageFirstClearData& record = user.stageFirstClearData;
    return IsHard() ? record.liHardStageClearTime : record.liNormalStageClearTime;
}

} // namespace varnok
