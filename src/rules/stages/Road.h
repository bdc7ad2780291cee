#pragma once

#include <vector>

#include "rules/stages/StageKinds.h"

namespace varnok {

struct UserData;

/// The player's way along the normal or the hard stages: what is open, what he has cleared, and his boss repeats.
/// It keeps no state of its own: each question is asked of the player that the caller gives.
class Road {
public:
    /// Anything but the hard stages is the normal road.
    explicit Road(eStageBattleType type = eStageBattleType::NormalStage);

    const StageKind& kind() const { return *m_kind; }
    eStageBattleType type() const { return m_kind->type; }
    bool IsHard() const { return type() == eStageBattleType::HardStage; }

    const StageTable& Row(int stageId) const { return m_kind->Row(stageId); }
    int StageCount() const;
    int ChapterCount() const { return Row(StageCount()).chapterId; }
    std::vector<const StageTable*> ChapterRows(int chapterId) const;

    bool IsOpen(const UserData& user, int stageId) const { return stageId <= m_kind->PossibleStage(user); }
    bool IsCleared(const UserData& user, int stageId) const;
    /// Whole seconds, or StageFirstClearData::kNoClearTime.
    int BestTime(const UserData& user, int stageId) const;
    bool HasBestTime(const UserData& user, int stageId) const {
        return BestTime(user, stageId) != StageFirstClearData::kNoClearTime;
    }

    /// The stage that the tab remembers.
    int SelectedStage(const UserData& user) const;
    void SelectStage(int stageId) const;

    /// The hard stages open after the first chapter.
    static bool IsHardModeOpen(const UserData& user);
    /// Whether the tab lets the player into a chapter.
    bool IsChapterLocked(const UserData& user, int chapterId) const;
    /// Whether a result stops him from going straight on. This is stricter than the tab's lock.
    bool IsHardGateClosedAfter(const UserData& user, int stageId) const;

    /// A boss stage, with none of today's repeats left.
    bool IsUsedUp(const UserData& user, int stageId) const;
    /// The same, but a boss that was never beaten may always be fought.
    bool IsBarred(const UserData& user, int stageId) const {
        return IsUsedUp(user, stageId) && IsCleared(user, stageId);
    }

    /// Opens the stage after this one; false if there was none to open. It is saved with the result.
    bool OpenStageAfter(UserData& user, int stageId) const;

    // Each of these saves what it changes.

    /// Does nothing but for a boss that was beaten before.
    void SpendBossRepeat(UserData& user, int stageId) const;
    void RefillBossRepeat(UserData& user) const;
    /// True for a first clear.
    bool RecordClearTime(UserData& user, int stageId, float seconds) const;

private:
    std::vector<bool>& FirstClears(UserData& user) const;
    const std::vector<bool>& FirstClears(const UserData& user) const;
    std::vector<int>& ClearTimes(UserData& user) const;
    const std::vector<int>& ClearTimes(const UserData& user) const;

    const StageKind* m_kind;
};

} // namespace varnok
