#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "base/eSound.h"
#include "base/eStageBattleType.h"
#include "data/rows/StageTables.h"
#include "engine/Slot.h"
#include "rules/Refusal.h"
#include "state/BattleSelection.h"
#include "state/records/ProgressRecords.h"

namespace varnok {

class CTimeManager;
struct ContentsLimitData;
struct UserData;

/// What sets one kind of stage apart from the others. Every kind has a row, the raid too, though only the others are
/// fought on the stage field.
struct StageKind {
    enum class Experience {
        None,
        Plain,   ///< The row's.
        Boosted, ///< The row's, times the beginner's rate and the running event.
    };

    /// The rows of a kind, whatever their own type.
    struct Chart {
        const StageTable* (*find)(int stageId); ///< None for the raid, whose rows are not stages of the field.
        std::vector<int> (*ids)();
        const std::string& (*nameId)(int stageId);
        const StageDebuffs* (*debuffs)(int stageId) = nullptr; ///< None where its rows take nothing from the hero.
    };

    /// How the hero withstands what its stages take from him, by his weapon style.
    struct Resistances {
        float (*hpAbsorption)(const UserData& user, std::string_view weaponType);
        float (*criticalRate)(const UserData& user, std::string_view weaponType);
    };

    /// Its card in the battle window, and what may turn the player away from it. The window lays the cards out in
    /// the order of the rows.
    struct Entrance {
        std::string_view cardId; ///< The card's name, by which a tap finds it.
        std::string_view map;    ///< The picture that fills the card.
        std::string_view icon;
        int titleText = 0;
        const char* unlockKey = nullptr;
        bool (CTimeManager::*isClosedNow)() const = nullptr; ///< Only for a kind that closes around the week's start.
        int closedText = 0;
        int allDoneText = 0; ///< Only for a kind whose stages are each fought once a week.
    };

    /// The named events of its start, clear and loss. {0} is the stage and {1} the daily type.
    struct Events {
        std::string_view play, clear, fail;
    };

    enum class Retry {
        Free,
        WhileTickets,     ///< Refused once its ticket is used up.
        UnlessBossBarred, ///< Refused on a boss that is beaten and has no repeats left.
    };

    /// What the screens above the rules do for it. `stages/` fills them while the game runs.
    struct Screens {
        Slot<void()> openTab; ///< While it is empty the kind's card is hidden.
        Slot<void(float clearTotalSeconds)> openResult;
    };

    /// A preference that keeps the stage last played, and the line of progress that bounds it.
    struct Selection {
        std::string key;
        int possibleStage = 0;
        int lastStage = 0;
    };

    bool IsOnStageField() const { return chart.find != nullptr; }
    /// No pointer for an id that its chart lacks.
    const StageTable* FindRow(int stageId) const { return chart.find(stageId); }
    /// Throws for such an id.
    const StageTable& Row(int stageId) const;
    std::vector<int> StageIds() const { return chart.ids(); }
    /// A text of the String table; empty for a stage with no name.
    const std::string& NameId(int stageId) const { return chart.nameId(stageId); }

    /// The weapon style of a daily stage's chapter; empty for the other kinds.
    std::string ChapterAttribute(int stageId) const;
    /// The preference that keeps the stage last played; empty for a kind that keeps none.
    std::string SelectionKey(int stageId) const;
    /// Each of its lines of progress keeps one; the daily stages keep one for each weapon style.
    std::vector<Selection> Selections(const StageData& stages) const;
    /// None leaves the music as it is.
    eSound Music(int stageId) const;
    /// Whole seconds, or kNoTimeLimit.
    int TimeLimit(int stageId) const;
    /// What clearing it gives the player as he is now.
    int64_t ClearExperience(const UserData& user, int stageId) const;

    /// The highest stage that the player may enter. Only for a kind with one line of progress.
    int& PossibleStage(UserData& user) const;
    int PossibleStage(const UserData& user) const;
    /// What is left of its entries today. Only for a kind with a `limitKey`.
    ContentsLimitData& Limit(UserData& user) const;
    const ContentsLimitData& Limit(const UserData& user) const;
    bool IsOutOfTickets(const UserData& user) const;

    /// The battle window tests the gate first; a go-to may test the closing first.
    enum class EntryOrder { GateFirst, ClosingFirst };
    /// Nothing while the player may go in: the gate and the weekly closing, in that order unless told otherwise, then
    /// whether a stage is left. Only for a kind with an `entrance`.
    std::optional<Refusal> RefuseEntry(const UserData& user, EntryOrder order = EntryOrder::GateFirst) const;
    /// Nothing when a lost stage may be fought again at once.
    std::optional<Refusal> RefuseRetry(const UserData& user, int stageId) const;

    Screens& screens() const;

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
    bool firstSelectionBehind = false; ///< A player's first choice is the stage before his progress, if there is one.
    const Resistances* resistances = nullptr;
    std::optional<Entrance> entrance{}; ///< None for the kinds that the battle window's road card opens.
    Events events{};
    bool reportsLoss = false; ///< Its result reports a loss with the event of `events.fail`.
    Retry retry = Retry::Free;
    bool keepsCharge = false; ///< Its clears fill a gauge that is kept in the gacha record, saved with the result.
};

/// Every kind, the raid too.
std::span<const StageKind> StageKinds();
/// Any kind, the raid too.
const StageKind& DescriptionOf(eStageBattleType type);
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
