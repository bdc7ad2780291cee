#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "base/eStageBattleType.h"
#include "rules/Refusal.h"

// The wanted, thief and prison ladders, climbed a stage a week, and the trip, climbed once: one prize a stage.

namespace varnok {

class CTimeManager;
class UserData;
struct StageDebuffs;
struct StageTable;

/// The one thing that a stage of a ladder pays: an amount of a coin, or a piece from a box.
struct LadderPrize {
    static constexpr std::string_view kDropBox = "DropBox";

    bool IsBox() const { return rewardType == kDropBox; }

    std::string rewardType;
    int64_t rewardValue = 0;
};

/// What sets one ladder apart from the others.
struct Ladder {
    eStageBattleType type;
    std::string_view name; ///< Its templates are called by it: "Battle_" + name + "Stage", and so on.
    LadderPrize (*prize)(int stageId);
    int windowText = 0;      ///< Why it cannot be started around the week's start; 0 for one that never closes.
    int discardText = 0;     ///< Why a clear that falls into that time pays nothing.
    int finishedText = 0;    ///< Why there is no next stage.
    bool paysAnyCoin = true; ///< Otherwise only gold and gems; such a ladder drops no boxes and tests no bag.
    std::string_view startGuide{};
    std::string_view clearGuide{}; ///< Reported with the stage.
    std::string_view clearTitle{};
};

/// No pointer for a kind that is no ladder.
const Ladder* FindLadder(eStageBattleType type);
const Ladder& LadderOf(eStageBattleType type);

/// The id of the next stage to fight.
int& LadderCounter(UserData& user, eStageBattleType type);
int LadderCounter(const UserData& user, eStageBattleType type);
int LadderStageCount(eStageBattleType type);
bool IsLadderFinished(const UserData& user, eStageBattleType type);
const StageTable& LadderRow(eStageBattleType type, int stageId);
/// None for a stage that takes nothing from the hero.
const StageDebuffs* LadderDebuffs(eStageBattleType type, int stageId);

/// The sprite of a prize, and the text of its amount; a box that no screen knows keeps what the template shows.
struct PrizeLook {
    std::optional<std::string> sprite;
    std::optional<std::string> text;
};
PrizeLook LookOf(const LadderPrize& prize);

/// Nothing while a battle may start at its next stage: the weekly closing, then the bag for a box.
std::optional<Refusal> RefuseLadderStart(const UserData& user, const CTimeManager& time, eStageBattleType type);

/// Whether a win pays nothing: it falls into the weekly reset, or the reset came while it was fought.
bool IsLadderClearDiscarded(const UserData& user, const CTimeManager& time, eStageBattleType type, int stageId);

/// Nothing while a result may lead on to the next stage: the end of the ladder, then the bag for a box.
std::optional<Refusal> RefuseLadderNext(const UserData& user, eStageBattleType type);

} // namespace varnok
