/*
 * Checks and grants draws from the forge's boxes on the player's state. FindDrawRefusal tests an
 * order before the draw; ApplyDraw then takes the drawn items and pays, stores, starts cooldowns
 * and counts progress inside one SaveTogether. Both read the traits of a box from one table and
 * reach the end times through CooldownEndTime. SettleCooldown has to clear a passed end time
 * before a given box can be drawn again. Counted draws fill a milestone per main type, which
 * ApplyMilestoneClaim later empties for a reward box.
 */
#include "rules/draws/ForgeDraws.h"

#include <algorithm>
#include <cmath>

#include "base/Format.h"
#include "data/CDataManager.h"
#include "data/rows/GachaTables.h"
#include "data/rows/RewardTables.h"
#include "rules/CGameUtils.h"
#include "rules/guide/CGuideMissionManager.h"
#include "rules/guide/GuideSteps.h"
#include "rules/missions/Missions.h"
#include "state/LogCategory.h"
#include "state/UserData.h"

namespace varnok {
namespace {

// A main type completes it, as in "Smithy_Gacha_Weapon". The free-draw test and the progress
// report both build their text from it, so a change here reaches both.
constexpr std::string_view kGuideDrawKey = "Smithy_Gacha_";
constexpr std::string_view kDailyDrawMission = "Daily_Equipment_Gacha";

// GetGachaBoxKind indexes this by the enum's value, so the rows must stay in the order of
// eGachaBoxKind. Each pushIds follows the order of kGachaMainTypes.
constexpr GachaBoxKind kKinds[] = {
    {.kind = eGachaBoxKind::Common,
     .name = "CommonBox",
     .inventoryLog = eLogCategory::InventoryGachaCommon,
     .isGiven = false,
     .hasFreeOneDraw = false,
     .countsTowardMilestone = false,
     .cooldownName = "",
     .pushIds = {0, 0, 0}},
    {.kind = eGachaBoxKind::Rare,
     .name = "RareBox",
     .inventoryLog = eLogCategory::InventoryGachaAds,
     .isGiven = true,
     .hasFreeOneDraw = false,
     .countsTowardMilestone = false,
     .cooldownName = "Rare",
     .pushIds = {200, 210, 220}},
    {.kind = eGachaBoxKind::Epic,
     .name = "EpicBox",
     .inventoryLog = eLogCategory::InventoryGachaEpic,
     .isGiven = false,
     .hasFreeOneDraw = true,
     .countsTowardMilestone = true,
     .cooldownName = "Epic",
     .pushIds = {201, 211, 221}},
};

// The index is shared by pushIds and the end-time arrays in CooldownEndTime, so a new or moved
// main type has to change them together. An unknown type gives -1.
int MainTypeIndex(std::string_view mainType) {
    const auto found = std::ranges::find(kGachaMainTypes, mainType);
    return found == kGachaMainTypes.end() ? -1 : static_cast<int>(found - kGachaMainTypes.begin());
}

/// "Reward_Value_GachaBox_Epic_Weapon_Cooldown"
int64_t CooldownConstant(const GachaBoxKind& kind, std::string_view mainType) {
    return CDataManager::GetConst(Format("Reward_Value_GachaBox_{0}_{1}_Cooldown", kind.cooldownName, mainType));
}

/// Whether the guide's current step asks for a draw of that main type and is not yet done.
bool IsGuideAskingForDraw(const UserData& user, std::string_view mainType) {
    const GuideMissionTable* step = FindGuideStep(user, CDataManager::dicGuideMissionTable);
    // Once activateCount reaches the step's value, the guide no longer makes the draw free, and
    // the cooldown decides again.
    return step && step->mission_Type.find(std::string(kGuideDrawKey) + std::string(mainType)) != std::string::npos &&
           user.guideMissionData.activateCount < step->missionObjectValue;
}

void AddAndSaveItems(UserData& user, const ItemList& items, eLogCategory desc, std::string_view description) {
    // The whole list goes into the bag before the save, so a draw of ten is written and logged as
    // one entry.
    for (const ItemPtr& item : items) {
        user.AddItemData(item);
    }
    user.SetInventoryData(true,
                          LogCategory::EquipInsert(eLogCategory::InventoryGacha, desc, LogCategory::GetLogItems(items)),
                          description);
    user.CheckItemBookFirstGain_List(items);
}

} // namespace

bool IsGachaMainType(std::string_view mainType) {
    return MainTypeIndex(mainType) >= 0;
}

const GachaBoxKind& GetGachaBoxKind(eGachaBoxKind kind) {
    return kKinds[static_cast<int>(kind)];
}

std::optional<ForgeBoxIds> FindForgeBoxIds(std::string_view mainType) {
    if (!IsGachaMainType(mainType)) {
        return std::nullopt;
    }
    // For "Weapon" and a count of 10 this builds "CommonBoxWeapon_10". The text has to match the
    // chart's keys exactly.
    const auto id = [mainType](std::string_view box, int count) {
        return Format("{0}Box{1}_{2}", box, mainType, count);
    };
    return ForgeBoxIds{id("Common", 1), id("Common", 10), id("Rare", 1), id("Epic", 1), id("Epic", 10)};
}

int DrawOrder::Count() const {
    // A row of one box pressed with `times` 10 gives 10 items.
    return row->gachaBoxCount * times;
}

int64_t DrawOrder::Price() const {
    // Widened before the multiplication: a price of 300,000,000 taken ten times is 3,000,000,000,
    // which a 32-bit int cannot hold.
    return int64_t{row->priceValue} * times;
}

bool DrawOrder::MayBeFree() const {
    // The last two tests keep a multiple draw from being free, whether it comes from the row's
    // count or from `times`.
    return Kind().hasFreeOneDraw && row->gachaBoxCount == 1 && times == 1;
}

std::optional<DrawRefusal> FindDrawRefusal(const UserData& user, const DrawOrder& order, bool isFree) {
    const GachaBoxKind& kind = order.Kind();
    // The price is tested first, so a player short of both coins and room hears about the coins.
    // Given boxes and free draws skip it.
    if (!kind.isGiven && !isFree && !user.coinData.IsPossiblePurchase(order.row->priceType, order.Price())) {
        return DrawRefusal{.lackedPriceType = order.row->priceType};
    }
    if (std::optional<Refusal> notice = FindBagSpaceRefusal(user, order.Count())) {
        return DrawRefusal{.notice = std::move(notice)};
    }
    // Any end time refuses a given box, even one that has passed, so SettleCooldown must run
    // first. The main type is tested before the end time because CooldownEndTime would answer an
    // unknown type with the weapon's slot.
    if (kind.isGiven && (!IsGachaMainType(order.row->gachaBoxItemMainType) ||
                         !CooldownEndTime(user, order.kind, order.row->gachaBoxItemMainType).IsNone())) {
        return DrawRefusal{};
    }
    return std::nullopt;
}

void CountDrawProgress(UserData& user, const DrawOrder& order) {
    // The guide gains 1 for an order of any size, while the daily mission below gains the item
    // count: a ten-draw adds 1 to the one and 10 to the other.
    ReportGuideAction(user, CDataManager::dicGuideMissionTable,
                      std::string(kGuideDrawKey) + order.row->gachaBoxItemMainType, CGuideMissionManager::kAnyObject, 1,
                      false);
    AdvanceMission(user, CDataManager::dicMissionTable, kDailyDrawMission, static_cast<uint64_t>(order.Count()));
}

std::string DrawDescription(const GachaBoxTable& row, int count) {
    return Format("{0} {1}회", row.gachaBoxItemMainType, count);
}

std::optional<DrawGrant> ApplyDraw(UserData& user, const DrawOrder& order, bool wasFreeReady, const ItemList& items,
                                   DateTime now) {
    // Leaves before anything is paid or any cooldown starts, so a reply without items costs the
    // player nothing.
    if (items.empty()) {
        return std::nullopt;
    }
    const GachaBoxKind& kind = order.Kind();
    const std::string& mainType = order.row->gachaBoxItemMainType;
    const int typeIndex = MainTypeIndex(mainType);
    const std::string description = DrawDescription(*order.row, order.Count());
    // Lives to the end of the function, so it must stay above the first change that is saved.
    SaveTogether together(user);
    DrawGrant grant;
    // Decided before the cooldown is overwritten and before the guide counts the draw, since
    // either would change the answer. A press that was free stays free even if the state has
    // changed by the time the items arrive.
    grant.wasFree = order.MayBeFree() && (wasFreeReady || IsFreeDrawReady(user, mainType, now));
    if (grant.wasFree) {
        const int64_t seconds = CooldownConstant(kind, mainType);
        CooldownEndTime(user, order.kind, mainType) = now.AddSeconds(static_cast<double>(seconds));
        // This replaces the whole grant, so wasFree has to be set again here.
        grant = {.wasFree = true, .pushId = kind.pushIds[typeIndex], .pushAfterSeconds = seconds};
    } else if (!kind.isGiven) {
        // Takes the price of the whole order at once, matching what FindDrawRefusal tested.
        user.coinData.ConsumeCoin(order.row->priceType, order.Price());
        user.SetCoinData(true, LogCategory::Log(eLogCategory::Forge, kind.inventoryLog), description);
    }
    AddAndSaveItems(user, items, kind.inventoryLog, description);
    if (grant.wasFree) {
        // Stores the end time set above, which until here was changed only in memory.
        user.SetGetFreeData(true);
    }
    if (kind.isGiven) {
        // For a given box the row's priceValue is a number of seconds, not a price. The notice's
        // delay below comes from the cooldown constant instead, so changing one does not move the
        // other.
        CooldownEndTime(user, order.kind, mainType) = now.AddSeconds(order.row->priceValue);
        user.SetRewardAdsData(true);
        grant.pushId = kind.pushIds[typeIndex];
        grant.pushAfterSeconds = CooldownConstant(kind, mainType);
    }
    if (kind.countsTowardMilestone && typeIndex >= 0) {
        // The record may be new for this main type, so its key is written into it too.
        GachaRewardData& milestone = user.dicGachaRewardData[mainType];
        milestone.gachaRewardItemMainType = mainType;
        milestone.AddRemainGachaCount(order.row->gachaBoxCount);
        user.SetGachaRewardData(true);
    }
    // Must follow the free-draw decision. If the guide asks for one draw, counting it earlier
    // would finish the step, and a draw during a running cooldown would then be charged.
    CountDrawProgress(user, order);
    return grant;
}

bool IsFreeDrawReady(const UserData& user, std::string_view mainType, DateTime now) {
    // The guide comes before the cooldown, so a draw it asks for is free even while an end time is
    // still ahead.
    if (IsGuideAskingForDraw(user, mainType)) {
        return true;
    }
    const DateTime end = CooldownEndTime(user, eGachaBoxKind::Epic, mainType);
    return end.IsNone() || end <= now;
}

std::optional<int64_t> FindCooldownSeconds(const UserData& user, eGachaBoxKind kind, std::string_view mainType,
                                           DateTime now) {
    // The common box has to leave here, because CooldownEndTime would answer it with the rare
    // box's end time. An epic box that the guide has made free shows no time left although its end
    // time is still ahead.
    if (GetGachaBoxKind(kind).cooldownName.empty() ||
        (kind == eGachaBoxKind::Epic && IsFreeDrawReady(user, mainType, now))) {
        return std::nullopt;
    }
    const DateTime end = CooldownEndTime(user, kind, mainType);
    if (end.IsNone() || end <= now) {
        return std::nullopt;
    }
    // Rounded up, so 0.2 seconds left shows as 1 and a box that is still cooling does not show 0.
    return static_cast<int64_t>(std::ceil((end - now).TotalSeconds()));
}

void SettleCooldown(UserData& user, eGachaBoxKind kind, std::string_view mainType, DateTime now) {
    // An unknown main type must not go further: it would map to the weapon's slot and could clear
    // that cooldown.
    if (GetGachaBoxKind(kind).cooldownName.empty() || !IsGachaMainType(mainType)) {
        return;
    }
    DateTime& end = CooldownEndTime(user, kind, mainType);
    // An end time equal to `now` counts as passed, as it does in IsFreeDrawReady and
    // FindCooldownSeconds.
    if (end.IsNone() || end > now) {
        return;
    }
    end = DateTime();
    if (kind == eGachaBoxKind::Epic) {
        user.SetGetFreeData(true);
    }
}

DateTime& CooldownEndTime(UserData& user, eGachaBoxKind kind, std::string_view mainType) {
    // An unknown main type falls back to the first slot, the weapon's, to keep the index in range.
    // Callers that must tell the two apart test IsGachaMainType first.
    const int index = std::max(MainTypeIndex(mainType), 0);
    if (kind == eGachaBoxKind::Epic) {
        GetFreeData& free = user.getFreeData;
        DateTime* ends[] = {&free.freeWeaponBoxEndTime, &free.freeDefenseBoxEndTime, &free.freeAccessoryBoxEndTime};
        // The pointer array is local, but the reference is to a field of `user`, so writing
        // through it changes the player's record. Saving is left to the caller.
        return *ends[index];
    }
    // Every kind but Epic ends up here, the common box included.
    RewardAdsData& ads = user.rewardAdsData;
    DateTime* ends[] = {&ads.weaponGachaRewardEndTime, &ads.defenseGachaRewardEndTime,
                        &ads.accessoryGachaRewardEndTime};
    return *ends[index];
}

DateTime CooldownEndTime(const UserData& user, eGachaBoxKind kind, std::string_view mainType) {
    // The cast selects the overload above, which only looks the field up; without it this function
    // would call itself. Returning by value keeps callers from writing to a const user.
    return CooldownEndTime(const_cast<UserData&>(user), kind, mainType);
}

const GachaBoxRewardTable* FindMilestoneRow(const UserData& user, std::string_view mainType) {
    const std::vector<GachaBoxRewardTable>* rows = CDataManager::dicGachaBoxRewardTable.Find(mainType);
    if (!rows || rows->empty()) {
        return nullptr;
    }
    const GachaRewardData* data = user.dicGachaRewardData.Find(mainType);
    const int step = data ? data->gachaStepValue : 0;
    // The remainder makes the rows repeat: with three rows, step 4 uses index 1. A player without
    // a record starts at the first row.
    return &(*rows)[static_cast<size_t>(step) % rows->size()];
}

bool IsMilestoneClaimable(const UserData& user, std::string_view mainType) {
    const GachaBoxRewardTable* row = FindMilestoneRow(user, mainType);
    const GachaRewardData* data = user.dicGachaRewardData.Find(mainType);
    // Without a record nothing can be claimed, whatever count the row asks for.
    return row && data && data->remainGachaCount >= row->gachaNecessaryCount;
}

const GachaBoxTable* FindMilestoneBox(const UserData& user, std::string_view mainType) {
    if (!IsMilestoneClaimable(user, mainType)) {
        return nullptr;
    }
    // The row can be dereferenced because IsMilestoneClaimable has just required it.
    return CDataManager::dicGachaBoxTable.Find(FindMilestoneRow(user, mainType)->gachaName);
}

bool ApplyMilestoneClaim(UserData& user, std::string_view mainType, const ItemList& items) {
    SaveTogether together(user);
    // Looked up again at the time of the grant, so a milestone that is no longer full when the
    // items arrive gives nothing.
    const GachaBoxTable* box = FindMilestoneBox(user, mainType);
    if (items.empty() || !box) {
        return false;
    }
    // Read before the record moves on, because FindMilestoneRow would then choose the next row and
    // its different count.
    const int necessary = FindMilestoneRow(user, mainType)->gachaNecessaryCount;
    AddAndSaveItems(user, items, eLogCategory::InventoryGachaReward, DrawDescription(*box, box->gachaBoxCount));
    user.dicGachaRewardData[mainType].SetOpenGachaRewardBox(1, necessary);
    user.SetGachaRewardData(true);
    return true;
}

} // namespace varnok
