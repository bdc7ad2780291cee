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

std::vector<const StageTable*> Road::ChapterRows(int chapterId) const {
    std::vector<const StageTable*> rows;
    for (const int stageId : m_kind->StageIds()) {
        if (const StageTable& row = Row(stageId); row.chapterId == chapterId) {
            rows.push_back(&row);
        }
    }
    return rows;
}

bool Road::IsCleared(int stageId) const {
    return stageId <= std::ssize(FirstClears()) && FirstClears().at(stageId - 1);
}

int Road::BestTime(int stageId) const {
    return stageId <= std::ssize(ClearTimes()) ? ClearTimes().at(stageId - 1) : StageFirstClearData::kNoClearTime;
}

int Road::SelectedStage() const {
    return std::clamp(Prefs().GetInt(m_kind->SelectionKey(1)), 1, std::min(m_kind->PossibleStage(), StageCount()));
}

void Road::SelectStage(int stageId) const {
    Prefs().SetInt(m_kind->SelectionKey(stageId), stageId);
}

bool Road::IsHardModeOpen() {
    const Road normal;
    return normal.Row(normal.kind().PossibleStage()).chapterId > 1;
}

bool Road::IsChapterLocked(int chapterId) const {
    const std::vector<const StageTable*> rows = ChapterRows(chapterId);
    if (rows.empty() || !IsOpen(rows.front()->stage_TableId)) {
        return true;
    }
    const Road normal;
    const int last = rows.back()->stage_TableId;
    return IsHard() && (!normal.IsOpen(last) || (last == StageCount() && !normal.IsCleared(last)));
}

bool Road::IsHardGateClosedAfter(int stageId) const {
    const Road normal;
    const int chapterId = Row(stageId).chapterId;
    return IsHard() && ChapterRows(chapterId).back()->stage_TableId == stageId &&
           normal.Row(normal.kind().PossibleStage()).chapterId <= chapterId + 1;
}

bool Road::IsUsedUp(int stageId) const {
    return IsBossStage(Row(stageId)) && m_kind->Limit().currentCount <= 0;
}

bool Road::OpenStageAfter(int stageId) const {
    if (IsOpen(stageId + 1) || stageId >= StageCount()) {
        return false;
    }
    m_kind->PossibleStage() = stageId + 1;
    return true;
}

void Road::SpendBossRepeat(int stageId) const {
    if (IsBossStage(Row(stageId)) && IsCleared(stageId)) {
        --m_kind->Limit().currentCount;
        CDataManager::userData().SetContentsLimitData(true);
    }
}

void Road::RefillBossRepeat() const {
    ContentsLimitData& limit = m_kind->Limit();
    ++limit.currentCount;
    --limit.purchaseCount;
    CDataManager::userData().SetContentsLimitData(true);
}

bool Road::RecordClearTime(int stageId, float seconds) const {
    if (HasBestTime(stageId) && static_cast<float>(BestTime(stageId)) < seconds) {
        return false;
    }
    const bool isFirstClear = !HasBestTime(stageId) && !IsCleared(stageId);
    const auto reached = static_cast<size_t>(std::min(stageId + 1, StageCount()));
    FirstClears().resize(std::max(FirstClears().size(), reached), false);
    ClearTimes().resize(std::max(ClearTimes().size(), reached), StageFirstClearData::kNoClearTime);
    FirstClears()[stageId - 1] = true;
    ClearTimes()[stageId - 1] = CutToInt(seconds);
    CDataManager::userData().SetStageFirstClearData(true);
    return isFirstClear;
}

std::vector<bool>& Road::FirstClears() const {
    StageFirstClearData& record = CDataManager::userData().stageFirstClearData;
    return IsHard() ? record.liIsHardStageFirstClear : record.liIsNormalStageFirstClear;
}

std::vector<int>& Road::ClearTimes() const {
    StageFirstClearData& record = CDataManager::userData().stageFirstClearData;
    return IsHard() ? record.liHardStageClearTime : record.liNormalStageClearTime;
}

} // namespace varnok
