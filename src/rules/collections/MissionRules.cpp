/*
 * Tests, claims and routes the missions of one chain. The player's varnokMissionNumber is an index
 * into the mission table, and a claim moves it on by one. The mission's key picks a progress field
 * and a stage kind from kMissionKinds, with the daily mission handled apart because it looks at
 * four weapon stages. The go-to takes the kind found from the key and checks whether its tab may
 * open.
 */
#include "rules/collections/MissionRules.h"

#include <algorithm>
#include <array>
#include <map>

#include "base/ToastTimes.h"
#include "core/define/Names.h"
#include "data/CDataManager.h"
#include "data/TextIds.h"
#include "rules/CGameUtils.h"
#include "rules/stages/StageKinds.h"
#include "state/LogCategory.h"
#include "state/UserData.h"

namespace varnok {
namespace {

using enum eStageBattleType;

// Daily stage values are taken modulo this span, and only the remainder is compared with a
// mission's number.
constexpr int kDailyStageSpan = 1000;

// Pairs the StageData field that measures a mission with the stage kind its go-to opens. The two
// are separate because the hard stage has its own progress but shares the normal kind.
struct MissionKind {
    int StageData::*progress;
    eStageBattleType kind;
};

const std::map<std::string_view, MissionKind> kMissionKinds = {
    {"Field_Stage_Clear", {&StageData::normalPossibleStage, NormalStage}},
    {"Field_HardStage_Clear", {&StageData::hardPossibleStage, NormalStage}},
    {"Field_Rift_Dungeon_Clear", {&StageData::riftPossibleStage, RiftStage}},
    {"Field_RiftHard_Dungeon_Clear", {&StageData::riftHardPossibeStage, RiftHardStage}},
    {"Field_Wanted_Dungeon_Clear", {&StageData::wantedPossibleStage, WantedStage}},
    {"Field_Raid_Dungeon_Clear", {&StageData::raidPossibleStageType1, RaidStage}},
    {"Field_Thief_Dungeon_Clear", {&StageData::thiefPossibleStage, ThiefStage}},
};
constexpr std::string_view kDailyMission = "Field_Daily_Dungeon_Clear";

} // namespace

bool IsVarnokMissionComplete(const StageData& stages, const VarnokMissionTable& mission) {
    if (mission.missionExplainDescId == kDailyMission) {
        // One weapon far enough is sufficient. A possible stage of 2006 leaves 6, which completes
        // mission number 5 but not 6.
        const std::array daily = {stages.swordPossibleStage, stages.axePossibleStage, stages.spearPossibleStage,
                                  stages.macePossibleStage};
        return std::ranges::any_of(daily,
                                   [&](int possible) { return mission.missionNumber < possible % kDailyStageSpan; });
    }
    const auto found = kMissionKinds.find(mission.missionExplainDescId);
    // The progress must be strictly greater: with 8 as the possible stage, number 7 is done and 8
    // is not. An unknown key is never complete.
    return found != kMissionKinds.end() && mission.missionNumber < stages.*found->second.progress;
}

const VarnokMissionTable* FindCurrentVarnokMission(const UserData& user) {
    const int number = user.guideMissionData.varnokMissionNumber;
    const auto& chain = CDataManager::liVarnokMissionTable;
    // The index starts at 0, so a number equal to the table's size means the chain is finished.
    return number >= 0 && number < std::ssize(chain) ? &chain[number] : nullptr;
}

bool IsCurrentVarnokMissionComplete(const UserData& user) {
    const VarnokMissionTable* mission = FindCurrentVarnokMission(user);
    return mission && IsVarnokMissionComplete(user.stageData, *mission);
}

// The flag may date from an earlier moment, so the mission is looked up again. Passing this check
// is what lets ClaimVarnokMission use the pointer without a test.
std::optional<Refusal> FindMissionClaimRefusal(const UserData& user, bool isPossibleReceive) {
    if (!isPossibleReceive || !FindCurrentVarnokMission(user)) {
        return Refusal{TextId::MissionNotDone};
    }
    return FindBagSpaceRefusal(user, 1);
}

MissionReward ClaimVarnokMission(UserData& user) {
    SaveTogether together(user);
    const VarnokMissionTable& mission = *FindCurrentVarnokMission(user);
    const std::string logName = CDataManager::GetStrTableLocale(mission.missionTitleDescId, true);
    MissionReward reward;
    if (mission.rewardType == "Equipment") {
        const EquipmentStatTable* row = ItemData{.itemId = mission.rewardValue}.FindBaseTable();
        // The reward starts at the lowest grade its chart row allows, or at grade 1 when there is
        // no row.
        reward.item = MakeItem({.itemId = mission.rewardValue, .grade = row ? row->minGrade : 1});
        user.AddItemData(reward.item);
        user.SetInventoryData(true,
                              LogCategory::EquipInsert(eLogCategory::VarnokMission, eLogCategory::VarnokMissionReward,
                                                       LogCategory::GetLogItems(reward.item)),
                              LogCategory::GetEquipName(mission.rewardValue));
        user.CheckItemBookFirstGain_One(reward.item);
    } else {
        reward.coinType = mission.rewardType;
        reward.value = mission.rewardValue;
        user.coinData.AddCoin(reward.coinType, reward.value);
        user.SetCoinData(true, LogCategory::Log(eLogCategory::VarnokMission, eLogCategory::VarnokMissionReward),
                         logName);
    }
    // Moved on only after the reward is in the bag or the wallet, in either branch, so one claim
    // advances the chain by exactly one.
    user.guideMissionData.varnokMissionNumber += 1;
    user.SetGuideMissionData(true);
    return reward;
}

std::optional<eStageBattleType> FindMissionStageKind(const VarnokMissionTable& mission) {
    if (mission.missionExplainDescId == kDailyMission) {
        return DailyWeaponStage;
    }
    const auto found = kMissionKinds.find(mission.missionExplainDescId);
    return found == kMissionKinds.end() ? std::nullopt : std::optional(found->second.kind);
}

// The first obstacle wins: the field's own refusal, then the entry checks, then a missing tab. A
// kind without an entrance skips the last two.
std::optional<GoToRefusal> FindStageGoToRefusal(const UserData& user, eStageBattleType type) {
    if (std::optional<GoToRefusal> refusal = FindFieldRefusal(user)) {
        return refusal;
    }
    const StageKind& kind = DescriptionOf(type);
    if (!kind.entrance) {
        return std::nullopt;
    }
    // The raid is settling its ranks around its reset, which the player is told of before any lock.
    using Order = StageKind::EntryOrder;
    const Order order = type == RaidStage ? Order::ClosingFirst : Order::GateFirst;
    if (std::optional<Refusal> refusal = kind.RefuseEntry(user, order)) {
        // Worked out before the refusal is moved into the result. Only the closed notice gets its
        // own toast time; other refusals use the common one.
        const bool isClosed = refusal->textId == kind.entrance->closedText;
        return GoToRefusal{*std::move(refusal), isClosed ? kClosedToastSeconds : kToastSeconds};
    }
    if (!kind.screens().openTab) {
        return GoToRefusal{{TextId::ComingLater}, kToastSeconds};
    }
    return std::nullopt;
}

} // namespace varnok
