#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "base/eSound.h"
#include "base/eStageBattleType.h"
#include "data/rows/StageTables.h"
#include "state/BattleSelection.h"
#include "state/records/ProgressRecords.h"

namespace varnok {

struct ContentsLimitData;

/// What sets one kind of stage apart from the others that are fought on the stage field.
struct StageKind {
    enum class Experience {
        None,
        Plain,   ///< The row's.
        Boosted, ///< The row's, times the beginner's rate and the running event.
    };

    /// The rows of a kind, whatever their own type.
    struct Chart {
        const StageTable* (*find)(int stageId);
        std::vector<int> (*ids)();
    };

    /// No pointer for an id that its chart lacks.
    const StageTable* FindRow(int stageId) const { return chart.find(stageId); }
    /// Throws for such an id.
    const StageTable& Row(int stageId) const;
    std::vector<int> StageIds() const { return chart.ids(); }

    /// The weapon style of a daily stage's chapter; empty for the other kinds.
    std::string ChapterAttribute(int stageId) const;
    /// The preference that keeps the stage last played; empty for a kind that keeps none.
    std::string SelectionKey(int stageId) const;
    /// None leaves the music as it is.
    eSound Music(int stageId) const;
    /// Whole seconds, or kNoTimeLimit.
    int TimeLimit(int stageId) const;
    /// What clearing it gives the player as he is now.
    int64_t ClearExperience(int stageId) const;

    /// The highest stage that the player may enter. Only for a kind with one line of progress.
    int& PossibleStage() const;
    /// What is left of its entries today. Only for a kind with a `limitKey`.
    ContentsLimitData& Limit() const;
    bool IsOutOfTickets() const;

    static constexpr int kNoTimeLimit = -1;

    eStageBattleType type;
    Chart chart;
    eSound music = eSound::None; ///< None where it goes by the chapter.
    bool keepsSelection = false;
    Experience experience = Experience::None;
    std::string_view startMission{};
    bool announcesBoss = true;
    bool resultWaitsForBoss = true; ///< Its result opens only after the boss's announcement.
    int StageData::*progress = nullptr;
    std::string_view limitKey{};
    std::string_view ticket{};                   ///< The coin that a clear uses up.
    int BattleSelection::*repeatCount = nullptr; ///< Its automatic repeats still to come.
};

/// No pointer for the raid, which has a field of its own.
const StageKind* FindStageKind(eStageBattleType type);
/// Throws for the raid.
const StageKind& StageKindOf(eStageBattleType type);

// The stage that the player has selected.
const StageKind& CurrentStageKind();
const StageTable& CurrentStageRow();

inline bool IsBossStage(const StageTable& row) {
    return row.stageType == "Boss";
}

} // namespace varnok
