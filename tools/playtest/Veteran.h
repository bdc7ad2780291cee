/*
 * Rewrites a loaded UserData in memory into an account far along in the game. MakeVeteran runs the
 * steps one after another on the same object and finishes with SetOnLoadFinish. Values come from
 * the data tables, from ids and loop indexes, and from the time passed in, so that neighbouring
 * entries differ in a predictable way. Many steps change the first entry of a dictionary without
 * testing for one, so the user must already have been loaded with its entries in place.
 */
#pragma once

#include "data/CDataManager.h"
#include "state/UserData.h"

namespace varnok {
namespace veteran {

// Equip also derives the number of bags from this.
inline constexpr int kItemCount = 600;

inline void Progress(UserData& user) {
    user.playerData = {.level = CDataManager::dicLevelTable.Count() - 1, .exp = 12345, .gainRewardGemLevel = 40};
    // Filled by position, so the numbers depend on the order of the struct's members.
    user.stageData = {80, 30, 12, 1004, 2003, 3002, 4005, 3, 2, 4, 6, 3, 2};
    user.stageFirstClearData = {};
    for (int stage = 1; stage <= user.stageData.normalPossibleStage; ++stage) {
        // Stages below the possible one count as cleared and the last stays open. With a possible
        // stage of 80, stage 79 is added with 89 and stage 80 with -1.
        const bool isCleared = stage < user.stageData.normalPossibleStage;
        user.stageFirstClearData.AddNormalStage(isCleared, isCleared ? 10 + stage : -1);
    }
    for (int stage = 1; stage <= user.stageData.hardPossibleStage; ++stage) {
        const bool isCleared = stage < user.stageData.hardPossibleStage;
        user.stageFirstClearData.AddHardStage(isCleared, isCleared ? 20 + stage : -1);
    }
    user.guideMissionData = {.guideMissionNumber = 20, .activateCount = 1, .varnokMissionNumber = 3};
    user.userFirstActionData = {.isFirstStageClear = true, .isFirstAttacSpeedBoost = true};
    // More than 32 bits can hold, and one higher for each coin, so no two coins share a balance.
    int64_t balance = 5'000'000'000;
    for (const auto& [coinType, coin] : CDataManager::dicCoinsTable) {
        user.coinData.SetCurrentCoin(coinType, balance++);
    }
    user.raidCharacterOrderData.liRaidChracterOrder = {"Mace", "Sword", "Axe", "Spear"};
    user.raidData = {.currentEnemyHp = 1234567.25, .raidStageTicketUsedCount = 17};
}

inline void Train(UserData& user, DateTime now) {
    for (auto& [id, force] : user.dicForceStatDatas) {
        // Levels run from 2 to 4 and steps from 1 to 2 by id: id 7 gets level 3 and step 2.
        force.forceLevel = 2 + id % 3;
        force.forceStep = 1 + id % 2;
    }
    for (auto& [id, buff] : user.dicBuffStatDatas) {
        buff.buffLevel = 3;
        buff.buffStep = 2;
    }
    for (auto& [id, stat] : user.dicMindStatDatas) {
        stat.mindLevel = CDataManager::dicMindTable.At(id).maxTraningCount / 2;
    }
    // Generic because the two dictionaries hold different types. Only the first skill of each is
    // put in the middle of an upgrade, ending two hours after the given time.
    const auto startUpgrade = [now](auto& skills) {
        skills.begin()->second.isActivating = true;
        skills.begin()->second.upgradeEndTime = now.AddHours(2);
    };
    startUpgrade(user.dicForceStatDatas);
    startUpgrade(user.dicBuffStatDatas);
}

// Gives each part that the item's grade has reached a passive from its group, just above the
// minimum: a minimum of 3 becomes 3.1. Passives are taken in turn, so a group of two serves slots
// 0, 1 and 2 with its first, second and first. The item's three lists must already be long enough
// for every slot filled.
inline void RollLimitUps(ItemData& item) {
    size_t slot = 0;
    for (const auto& [grade, part] : item.GetStatTable().dicLimitUpParts) {
        const auto* passives = CDataManager::dicEquipmentLimitTable.Find(part.limitUpPassiveGroupId);
        if (passives && grade <= item.grade) {
            const EquipmentLimitTable& passive = passives->at(slot % passives->size());
            item.liLimitUpPassiveType.at(slot) = passive.limitPassiveSkillId;
            item.liLimitUpPassiveValues.at(slot) = static_cast<float>(passive.limitPassiveSkill_MinValue) + 0.1f;
            item.liLimitUpLocks.at(slot) = slot == 1;
        }
        // Skipped parts use up their slot too, which keeps slots and parts aligned.
        ++slot;
    }
}

/// Every piece several times over at its top grade; each weapon style wears the last ones that fit it.
inline void Equip(UserData& user) {
    const std::vector<int> ids = CDataManager::dicEquipmentStatTable.Keys();
    user.liItemDatas.clear();
    for (int i = 0; i < kItemCount; ++i) {
        // Goes round the ids until the count is reached: 150 ids would make four of each. The
        // table must not be empty, and beyond 600 ids the later ones would get no item.
        const int id = ids[i % ids.size()];
        // The last row is taken for the top grade, so a piece's rows must be in rising order.
        const int grade = CDataManager::dicEquipmentStatTable.At(id).back().grade;
        // The remainders mix the states: item 12 gets level 3 and experience 5, and is locked.
        user.AddItemData(
            MakeItem({.itemId = id, .grade = grade, .itemLevel = 1 + i % 5, .itemExp = i % 7, .isLock = i % 3 == 0}));
        RollLimitUps(*user.liItemDatas.back());
        user.dicItemBooksDatas.At(id) = {.itemId = id, .isPossibleGain = id % 2 == 0, .isGain = id % 2 != 0};
    }
    for (const std::string_view weaponType : kWeaponTypes) {
        for (const std::string_view slot : UserData::equipmentItemTypes) {
            // A weapon slot looks for the style itself, any other slot for a piece named after the
            // slot.
            const std::string_view subType = slot == kWeaponSlot ? weaponType : slot;
            const auto fits = [&](const ItemPtr& item) {
                // Pieces already worn are passed over, so each style gets its own. The tables must
                // supply enough of every subtype for each search to succeed.
                return !item->IsEquipped() && item->GetStatTable().equipment_SubType == subType;
            };
            (*std::find_if(user.liItemDatas.rbegin(), user.liItemDatas.rend(), fits))->equipmentState = weaponType;
        }
    }
    // The style is set in both places before the loadout is equipped from it.
    user.currentEquipmentTypeData.currentEquipmentType = "Spear";
    user.battleSelection.currentUserWeaponType = "Spear";
    user.EquipCurrentLoadout();
    // 600 items give 7 bags.
    user.purchaseData.inventoryBagCount = kItemCount / 100 + 1;
}

inline void Collect(UserData& user) {
    size_t dressed = 0;
    for (auto& [id, costume] : user.dicCostumeDatas) {
        const int minPotential = CDataManager::dicCostumeTable.At(id).potential_PassiveSkill_MinValue;
        // The first costumes go to one weapon style each, and those after them stay unworn.
        const std::string wearer(dressed < kWeaponTypes.size() ? kWeaponTypes[dressed++] : kNotEquipped);
        // The count was already raised above, so the last flag is set for the first costume alone.
        costume = {id, 2, true, wearer, static_cast<float>(minPotential) + 0.3f, dressed == 1};
    }
    for (auto& [id, set] : user.dicCostumeSetDatas) {
        set.purchaseSetNumber = 3;
    }
    for (auto& [id, pet] : user.dicPetDatas) {
        pet = {.petId = id, .petLevel = 3, .isPurchase = true};
    }
    for (auto& [id, scene] : user.dicCutSceneDatas) {
        scene.isCheck = true;
    }
    for (auto& [id, title] : user.dicVarnokTitleDatas) {
        title.isOpen = true;
    }
    for (auto& [id, legacy] : user.dicVarnokLegacyData) {
        legacy.varnokLegacyLevel = 2;
    }
    user.varnokLegacyUserData = {.goldStep = 31, .trainingPointStep = 17};
    for (auto& [id, group] : user.dicCollectionDatas) {
        std::ranges::fill(group.liInsertCounts, 1);
    }
    // One gap is left, so that not every collection is full.
    user.dicCollectionDatas.begin()->second.liInsertCounts.front() = 0;
}

inline void Buy(UserData& user, DateTime now) {
    PurchaseLimitData& product = user.dicPurchaseLimitDatas.begin()->second;
    // The old id is read before the assignment replaces the entry, so it stays equal to its key.
    // Later entries keep their loaded state, which leaves both kinds to look at.
    product = {product.purchaseLimitId, 0, now.AddDays(9), true};
    user.dicOneTimePurchaseLimitData.begin()->second.isPurchase = true;
    user.dicEventLimitDatas.begin()->second.front().eventLimitCount = 0;
    ContentsLimitData& content = user.dicContentsLimitDatas.begin()->second;
    content = {content.contentsLimitId, 4, 2};
    user.dicStagePassDatas.begin()->second.isFreePassGainState = true;
    user.dicRiftStagePassDatas.begin()->second.isPurchasePassGainState = true;
    user.dicRiftHardStagePassDatas.begin()->second.isFreePassGainState = true;
    user.dicLevelPassDatas.begin()->second.isPurchasePassGainState = true;
}

inline void Attend(UserData& user, DateTime now) {
    // End times lie ahead of the given time and start times behind it. At 12:00 the buff would run
    // until 12:05 and the box until 19:00, while the offline time began at 11:59:30.
    user.rewardAdsData.buffRewardEndTime = now.AddMinutes(5);
    user.rewardAdsData.shopFreeGemRewardEndTime = now.AddMinutes(6);
    user.getFreeData.freeDefenseBoxEndTime = now.AddHours(7);
    user.timeData.dailyDateTime = now.Date();
    user.offlineRewardData.offlineStartTime = now.AddSeconds(-30);
    user.gameConnectTimeData.SetGameConnectTime(1500);
    user.dicGameConnectRewardDatas.begin()->second.isGetRewardAds = true;
    user.timeRewardData.liRewardAmountLevel.front() = 3;
    user.timeRewardData.liRewardLimitTimeLevel.front() = 2;
    user.timeRewardData.liTimeRewardDateTimes.front() = now.AddHours(-1);
    MissionData& mission = user.dicMissionDatas.begin()->second;
    // The count comes from the mission's own table row, so it meets the goal even if the table
    // changes.
    mission = {mission.missionKeyId, CDataManager::dicMissionTable.At(mission.missionKeyId).missionObjectValue, true};
    GachaRewardData& draws = user.dicGachaRewardData.begin()->second;
    draws = {draws.gachaRewardItemMainType, 1, 8};
    user.gachaRewardUserData.riftHardStageChargingCount = 4;
    user.beginnerAttendanceData = {6, true};
    user.monthlyAttendanceData = {19, false};
    user.seasonAttendanceData = {{55, false}, 1};
}

} // namespace veteran

/// Turns a new player who has just loaded into one with 600 items, a spear in hand and every system in use.
/// Nothing is saved.
inline void MakeVeteran(UserData& user, DateTime now) {
    veteran::Progress(user);
    veteran::Train(user, now);
    veteran::Equip(user);
    veteran::Collect(user);
    veteran::Buy(user, now);
    veteran::Attend(user, now);
    // Comes last, so that it sees the finished account.
    user.SetOnLoadFinish();
}

} // namespace varnok
