/*
 * Describes the ladders in one table and answers for them whether a battle may start, count or be
 * followed by the next. Shared facts such as the counter, the rows and the debuffs come from
 * StageKindOf, while prizes and messages come from kLadders. The player's counter ties them
 * together: it names the stage to fight next and selects the prize that the bag must have room
 * for.
 */
#include "rules/stages/Ladders.h"

#include "core/CTimeManager.h"
#include "core/define/Numbers.h"
#include "data/CDataManager.h"
#include "data/TextIds.h"
#include "rules/CGameUtils.h"
#include "rules/stages/StageKinds.h"
#include "state/UserData.h"

namespace varnok {
namespace {

using enum eStageBattleType;

// Each table gets its own instance, so the entries below can name a plain function that takes only
// the stage id.
template <auto& registry>
LadderPrize PrizeIn(int stageId) {
    const auto& row = registry.At(stageId);
    return {row.rewardType, row.rewardValue};
}

constexpr int kChestBox = 10000;
constexpr int kLegendBox = 11000;

// A text of 0 also switches a rule off: without windowText the reset hours do not block a start,
// and without discardText a clear is never thrown away.
const Ladder kLadders[] = {
    {.type = WantedStage,
     .name = "Wanted",
     .prize = PrizeIn<CDataManager::dicWantedStageTable>,
     .windowText = TextId::WeeklyReset,
     .discardText = TextId::WantedDiscarded,
     .finishedText = TextId::WantedFinished,
     .paysAnyCoin = false,
     .startGuide = "Field_Wanted_Dungeon_Start",
     .clearGuide = "Field_Wanted_Dungeon_Clear",
     .clearTitle = "WantedStage_Clear"},
    {.type = ThiefStage,
     .name = "Thief",
     .prize = PrizeIn<CDataManager::dicThiefStageTable>,
     .windowText = TextId::DenResetting,
     .discardText = TextId::DenDiscarded,
     .finishedText = TextId::DenFinished,
     .clearTitle = "ThiefStage_Complete"},
    {.type = PrisonStage,
     .name = "Prison",
     .prize = PrizeIn<CDataManager::dicPrisonStageTable>,
     .windowText = TextId::PrisonResetting,
     .discardText = TextId::PrisonDiscarded,
     .finishedText = TextId::PrisonFinished},
    {.type = TripStage,
     .name = "Trip",
     .prize = PrizeIn<CDataManager::dicTripStageTable>,
     .finishedText = TextId::TripFinished},
};

} // namespace

const Ladder* FindLadder(eStageBattleType type) {
    const auto found = std::ranges::find(kLadders, type, &Ladder::type);
    return found == std::end(kLadders) ? nullptr : found;
}

// For callers that need a ladder; a stage type without an entry throws instead of giving null.
const Ladder& LadderOf(eStageBattleType type) {
    const Ladder* ladder = FindLadder(type);
    if (!ladder) {
        throw std::out_of_range(Format("{0} is no ladder", type));
    }
    return *ladder;
}

// Returns the field itself, so that an assignment moves the player's progress; the const overload
// gives a copy.
int& LadderCounter(UserData& user, eStageBattleType type) {
    return user.stageData.*StageKindOf(type).progress;
}

int LadderCounter(const UserData& user, eStageBattleType type) {
    return user.stageData.*StageKindOf(type).progress;
}

int LadderStageCount(eStageBattleType type) {
    return static_cast<int>(std::ssize(StageKindOf(type).StageIds()));
}

bool IsLadderFinished(const UserData& user, eStageBattleType type) {
    // The counter runs one past the end: with 100 stages, 100 is still to be fought and 101 means
    // finished.
    return LadderCounter(user, type) > LadderStageCount(type);
}

const StageTable& LadderRow(eStageBattleType type, int stageId) {
    return StageKindOf(type).Row(stageId);
}

const StageDebuffs* LadderDebuffs(eStageBattleType type, int stageId) {
    const StageKind& kind = StageKindOf(type);
    // Null stands both for a kind without debuffs and for whatever stage its chart answers with
    // null.
    return kind.chart.debuffs ? kind.chart.debuffs(stageId) : nullptr;
}

PrizeLook LookOf(const LadderPrize& prize) {
    if (!prize.IsBox()) {
        return {prize.rewardType, Define::GetThousandCutValue(prize.rewardValue)};
    }
    if (prize.rewardValue == kChestBox) {
        return {"MingradeBox", CDataManager::GetStrExTableLocale(TextId::ChestBox)};
    }
    if (prize.rewardValue == kLegendBox) {
        return {"LegendBox", CDataManager::GetStrExTableLocale(TextId::LegendChest)};
    }
    // A box of any other value gets an empty look, with neither picture nor text.
    return {};
}

std::optional<Refusal> RefuseLadderStart(const UserData& user, const CTimeManager& time, eStageBattleType type) {
    const Ladder& ladder = LadderOf(type);
    // Tested before the prize, so during the reset the player hears of that and not of a full bag.
    if (ladder.windowText != 0 && time.IsInContentLimitInitTime()) {
        return Refusal{ladder.windowText};
    }
    if (ladder.prize(LadderCounter(user, type)).IsBox()) {
        return FindBagSpaceRefusal(user, 1);
    }
    return std::nullopt;
}

bool IsLadderClearDiscarded(const UserData& user, const CTimeManager& time, eStageBattleType type, int stageId) {
    if (LadderOf(type).discardText == 0) {
        return false;
    }
    // A reset while the battle went on has put the counter back below the stage.
    return time.IsInContentLimitInitTime() || LadderCounter(user, type) < stageId;
}

std::optional<Refusal> RefuseLadderNext(const UserData& user, eStageBattleType type) {
    const Ladder& ladder = LadderOf(type);
    // Must come before the prize is looked up, because a finished ladder's counter points past its
    // last row.
    if (IsLadderFinished(user, type)) {
        return Refusal{ladder.finishedText};
    }
    if (ladder.prize(LadderCounter(user, type)).IsBox()) {
        return FindBagSpaceRefusal(user, 1);
    }
    return std::nullopt;
}

} // namespace varnok
