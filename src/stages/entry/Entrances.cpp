/*
 * Lists the gated entrances and decides whether one admits the player now. Admits asks the unlock
 * gate, then the closing time, then whether stages are left, and stops at the first refusal. A
 * text id of 0 switches its check off, so a row's texts also say which rules apply to it.
 */
#include "stages/entry/Entrances.h"

#include "core/CTimeManager.h"
#include "core/popups/CommonTextPopup.h"
#include "data/CDataManager.h"
#include "data/TextIds.h"
#include "rules/CGameUtils.h"
#include "rules/stages/StageKinds.h"
#include "state/UserData.h"

namespace varnok {
namespace {

using enum eStageBattleType;
using Key = ContentsUnlockKey;

constexpr float kClosedToastSeconds = 1.2f;

// The short rows leave both text ids at 0 and are held back by their unlock key alone.
constexpr Entrance kEntrances[] = {
    {DailyWeaponStage, "dailyCard", Key::Unlock_Field_DailyStage},
    {RiftStage, "riftCard", Key::Unlock_Field_RiftStage},
    {.type = WantedStage,
     .nodeId = "wantedCard",
     .unlockKey = Key::Unlock_Field_WantedStage,
     .closedText = TextId::WeeklyReset,
     .allDoneText = TextId::NoMoreWanted},
    {.type = RaidStage,
     .nodeId = "raidCard",
     .unlockKey = Key::Unlock_Level_RaidStage,
     .closedText = TextId::RaidSettling,
     .allDoneText = TextId::RaidAllDone},
    {.type = ThiefStage,
     .nodeId = "thiefCard",
     .unlockKey = Key::Unlock_Level_ThiefStage,
     .closedText = TextId::DenResetting,
     .allDoneText = TextId::DenAllDone},
    {RiftHardStage, "riftHardCard", Key::Unlock_Level_RiftHardStage},
    {TripStage, "tripCard", Key::Unlock_Level_TripStage},
    {.type = PrisonStage,
     .nodeId = "prisonCard",
     .unlockKey = Key::Unlock_Level_PrisonStage,
     .closedText = TextId::PrisonResetting,
     .allDoneText = TextId::PrisonAllDone},
};

bool IsClosedNow(eStageBattleType type) {
    const CTimeManager& clock = CTimeManager::Instance();
    // The raid follows a different period of the clock than the other kinds.
    return type == RaidStage ? clock.IsInInitializingTime() : clock.IsInContentLimitInitTime();
}

// The possible stage may run one past the last: with 30 stages, 30 still leaves one to fight and
// 31 means that all are done.
bool IsAllDone(eStageBattleType type) {
    if (type == RaidStage) {
        return CDataManager::userData().stageData.raidPossibleStageType1 > CDataManager::dicRaidStageTable.Count();
    }
    const StageKind& kind = StageKindOf(type);
    return kind.PossibleStage() > std::ssize(kind.StageIds());
}

} // namespace

bool Entrance::Admits() const {
    // A refusal by the gate shows no toast from here, unlike the two checks below.
    if (!CGameUtils::IsPossibleUnlockContents(unlockKey, true)) {
        return false;
    }
    if (closedText != 0 && IsClosedNow(type)) {
        ShowToast(CDataManager::GetStrExTableLocale(closedText), kClosedToastSeconds);
        return false;
    }
    if (allDoneText != 0 && IsAllDone(type)) {
        ShowToast(CDataManager::GetStrExTableLocale(allDoneText));
        return false;
    }
    return true;
}

// The table has static storage, so the span stays valid for the whole run of the program.
std::span<const Entrance> Entrances() {
    return kEntrances;
}

} // namespace varnok
