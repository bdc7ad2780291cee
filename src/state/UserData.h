#pragma once

#include <array>
#include <functional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "base/Json.h"
#include "base/OrderedMap.h"
#include "state/BattleSelection.h"
#include "state/ChatData.h"
#include "state/CoinData.h"
#include "state/RankData.h"
#include "state/records/CollectibleRecords.h"
#include "state/records/ItemData.h"
#include "state/records/LimitRecords.h"
#include "state/records/ProgressRecords.h"
#include "state/records/RaidRecords.h"
#include "state/records/RewardRecords.h"
#include "state/records/TimerRecords.h"
#include "state/records/TrainingRecords.h"
#include "state/tables/SaveTogether.h"

namespace varnok {

template <class T>
class Task;

/// Everything that the server keeps of the player, table by table. A feature changes records in place and then saves
/// the tables that it touched; nothing is saved by itself. A record keeps its address until its table is loaded again.
class UserData {
public:
    static constexpr std::array<std::string_view, 5> equipmentItemTypes = {"Weapon", "Armor", "Shoes", "Ring",
                                                                           "Necklace"};

    UserData() = default;
    UserData(const UserData&) = delete;
    UserData& operator=(const UserData&) = delete;

    // Each table has one function that saves it (`isUpdate`) or loads it. It blocks until the server has answered.
    // False means that the player is now looking at an error popup; a failed save rolls nothing back. After it no
    // table is written until the restart that the popup makes, which loads them all again. An action that saves
    // several tables opens a SaveTogether, so that the server stores all of them or none.

    /// Does nothing for a name that is no table's.
    bool SetDataInfo(std::string_view tableName, bool isUpdate);
    /// One step of the login's load. Four tables let frames pass meanwhile; if a request of theirs fails, the step
    /// stays where it is behind the link's popup.
    Task<bool> SetDataInfoCoroutine(std::string tableName, bool isUpdate);

    /// `logData` comes from LogCategory; `value` is put in front of its description.
    bool SetCoinData(bool isUpdate, const Json& logData = {}, std::string_view value = {});
    bool SetInventoryData(bool isUpdate, const Json& logData = {}, std::string_view value = {});
    bool SetMindStatData(bool isUpdate, std::string_view gainData = {});
    bool SetVarnokLegacyData(bool isUpdate, std::string_view gainData = {});
    /// `action` runs after a save, whether or not it succeeded.
    bool SetOfflineRewardData(bool isUpdate, const std::function<void()>& action = {});
    bool SetGameConnectTimeData(bool isUpdate, const std::function<void()>& action = {});

    bool SetPlayerData(bool isUpdate) { return SetDataInfo("PlayerData", isUpdate); }
    bool SetStageData(bool isUpdate) { return SetDataInfo("StageData", isUpdate); }
    bool SetForceStatData(bool isUpdate) { return SetDataInfo("ForceStatData", isUpdate); }
    bool SetPurchaseData(bool isUpdate) { return SetDataInfo("PurchaseData", isUpdate); }
    bool SetPetData(bool isUpdate) { return SetDataInfo("PetData", isUpdate); }
    bool SetBuffStatData(bool isUpdate) { return SetDataInfo("BuffStatData", isUpdate); }
    bool SetCurrentEquipmentTypeData(bool isUpdate) { return SetDataInfo("CurrentEquipmentTypeData", isUpdate); }
    bool SetCostumeData(bool isUpdate) { return SetDataInfo("CostumeData", isUpdate); }
    bool SetCostumeSetData(bool isUpdate) { return SetDataInfo("CostumeSetData", isUpdate); }
    bool SetCutSceneData(bool isUpdate) { return SetDataInfo("CutSceneData", isUpdate); }
    bool SetGuideMissionData(bool isUpdate) { return SetDataInfo("GuideMissionData", isUpdate); }
    bool SetRewardAdsData(bool isUpdate) { return SetDataInfo("RewardAdsData", isUpdate); }
    bool SetGetFreeData(bool isUpdate) { return SetDataInfo("GetFreeData", isUpdate); }
    bool SetUserFirstActionData(bool isUpdate) { return SetDataInfo("UserFirstActionData", isUpdate); }
    bool SetStagePassData(bool isUpdate) { return SetDataInfo("StagePassData", isUpdate); }
    bool SetTimeData(bool isUpdate) { return SetDataInfo("TimeData", isUpdate); }
    bool SetContentsLimitData(bool isUpdate) { return SetDataInfo("ContentsLimitData", isUpdate); }
    bool SetOneTimePurchaseLimitData(bool isUpdate) { return SetDataInfo("OneTimePurchaseLimitData", isUpdate); }
    bool SetPurchaseLimitData(bool isUpdate) { return SetDataInfo("PurchaseLimitData", isUpdate); }
    bool SetStageFirstClearData(bool isUpdate) { return SetDataInfo("StageFirstClearData", isUpdate); }
    bool SetItemBookData(bool isUpdate) { return SetDataInfo("ItemBookData", isUpdate); }
    bool SetMissionData(bool isUpdate) { return SetDataInfo("MissionData", isUpdate); }
    bool SetGachaRewardData(bool isUpdate) { return SetDataInfo("GachaRewardData", isUpdate); }
    bool SetCollectionData(bool isUpdate) { return SetDataInfo("CollectionData", isUpdate); }
    bool SetVarnokTitleData(bool isUpdate) { return SetDataInfo("VarnokTitleData", isUpdate); }
    bool SetBeginnerAttendanceData(bool isUpdate) { return SetDataInfo("BeginnerAttendanceData", isUpdate); }
    bool SetMonthlyAttendanceData(bool isUpdate) { return SetDataInfo("MonthlyAttendanceData", isUpdate); }
    bool SetGameConnectRewardData(bool isUpdate) { return SetDataInfo("GameConnectRewardData", isUpdate); }
    bool SetSeasonAttendanceData(bool isUpdate) { return SetDataInfo("SeasonAttendanceData", isUpdate); }
    bool SetRaidCharacterOrderData(bool isUpdate) { return SetDataInfo("RaidCharacterOrderData", isUpdate); }
    bool SetRaidData(bool isUpdate) { return SetDataInfo("RaidData", isUpdate); }
    bool SetRank_RaidStage(bool isUpdate) { return SetDataInfo("Rank_RaidStage", isUpdate); }
    bool SetRank_RiftHardStage(bool isUpdate) { return SetDataInfo("Rank_RiftHardStage", isUpdate); }
    bool SetTimeRewardData(bool isUpdate) { return SetDataInfo("TimeRewardData", isUpdate); }
    bool SetEventLimitData(bool isUpdate) { return SetDataInfo("EventLimitData", isUpdate); }

    /// Builds `chatData`, once every table is loaded.
    void SetOnLoadFinish();
    void InitUserData(std::string deviceId) { guestDeviceId = std::move(deviceId); }

    // The bag and the loadout in use. A weapon style names the slot "Weapon" when a slot is changed or cleared.

    void AddItemData(ItemPtr itemData) { liItemDatas.push_back(std::move(itemData)); }
    void ChangeEquipmentItem(std::string_view itemSubType, ItemPtr itemData);
    void ClearEquipmentItem(std::string_view itemSubType);
    void ClearAllEquipmentItem();
    /// Refills the slots with the items worn by `battleSelection.currentUserWeaponType`.
    void EquipCurrentLoadout();
    /// No pointer for an empty slot.
    ItemPtr GetEquimentItemData(std::string_view slotName) const;
    /// The style of the weapon in hand; empty without one.
    std::string GetWeaponSubType() const;

    /// Marks the items that are new to the item book, and saves the book if there were any.
    void CheckItemBookFirstGain_List(const ItemList& items);
    void CheckItemBookFirstGain_One(const ItemPtr& itemData) { CheckItemBookFirstGain_List({itemData}); }

    /// The steps of the pass "Stage", "RiftStage", "RiftHardStage" or "Level"; no pointer for another category.
    OrderedMap<int, StagePassData>* FindStagePassDatas(std::string_view category);
    /// The costume that a weapon style wears, or ChatData::kNoCostumeId.
    int GetWornCostumeId(std::string_view weaponType) const;
    /// Rebuilds the draw of one type of legacy, or of "All", without those that are at their top level.
    void UpdateVarnokLegacyRate(std::string_view legacyType) const;

    // Progress.
    PlayerData playerData;
    StageData stageData;
    StageFirstClearData stageFirstClearData;
    GuideMissionData guideMissionData;
    UserFirstActionData userFirstActionData;
    CoinData coinData;

    // Training.
    OrderedMap<int, ForceStatData> dicForceStatDatas;
    std::vector<ForceStatData*> liEquipForceStatDatas; ///< Whoever changes an `equipNumber` keeps this in step.
    OrderedMap<int, MindStatData> dicMindStatDatas;
    /// Levels bought since the mind hall last saved, by stat. It outlives the screen; a load of the stats empties it.
    OrderedMap<int, int> dicMindGainValues;
    OrderedMap<int, BuffStatData> dicBuffStatDatas;

    // Equipment.
    ItemList liItemDatas;
    OrderedMap<std::string, ItemPtr> dicCurrentEquipmentItem; ///< By slot. An empty slot is missing or has no pointer.
    CurrentEquipmentTypeData currentEquipmentTypeData;
    OrderedMap<int, ItemBookData> dicItemBooksDatas;

    // Collectibles. Every chart row has a record, but a record may have lost its chart row.
    OrderedMap<int, CostumeData> dicCostumeDatas;
    OrderedMap<int, CostumeSetData> dicCostumeSetDatas;
    OrderedMap<int, PetData> dicPetDatas;
    OrderedMap<std::string, CutSceneData> dicCutSceneDatas;
    OrderedMap<int, VarnokTitleData> dicVarnokTitleDatas;
    OrderedMap<int, VarnokLegacyData> dicVarnokLegacyData;
    VarnokLegacyUserData varnokLegacyUserData;
    OrderedMap<int, CollectionData> dicCollectionDatas;

    // Purchases and limits.
    PurchaseData purchaseData;
    OrderedMap<std::string, PurchaseLimitData> dicPurchaseLimitDatas;
    OrderedMap<std::string, OneTimePurchaseLimitData> dicOneTimePurchaseLimitData;
    OrderedMap<std::string, std::vector<EventLimitData>> dicEventLimitDatas; ///< Each in the order of its shop's rows.
    OrderedMap<std::string, ContentsLimitData> dicContentsLimitDatas;
    OrderedMap<int, StagePassData> dicStagePassDatas;
    OrderedMap<int, StagePassData> dicRiftStagePassDatas;
    OrderedMap<int, StagePassData> dicRiftHardStagePassDatas;
    OrderedMap<int, StagePassData> dicLevelPassDatas;

    // Timers and rewards.
    RewardAdsData rewardAdsData;
    GetFreeData getFreeData;
    TimeData timeData;
    TimeRewardData timeRewardData;
    OfflineRewardData offlineRewardData;
    GameConnectTimeData gameConnectTimeData;
    OrderedMap<int, GameConnectRewardData> dicGameConnectRewardDatas;
    OrderedMap<std::string, MissionData> dicMissionDatas;
    OrderedMap<std::string, GachaRewardData> dicGachaRewardData;
    GachaRewardUserData gachaRewardUserData;
    BeginnerAttendanceData beginnerAttendanceData;
    MonthlyAttendanceData monthlyAttendanceData;
    SeasonAttendanceData seasonAttendanceData;

    // The raid.
    RaidCharacterOrderData raidCharacterOrderData;
    RaidData raidData;

    // Never saved.
    BattleSelection battleSelection;
    ChatData chatData;
    RankData rankData;
    std::string guestDeviceId;
    std::string googleId;

private:
    friend class TableSync;
    friend class SaveTogether;

    std::set<std::string_view> m_loadedTables; ///< Only these may be written: the others' records are blank.
    bool m_isWritingStopped = false;           ///< A save has failed, and the records may be ahead of the server.
    int m_saveScopeDepth = 0;                  ///< The SaveTogether scopes open.
    bool m_isSendingSaves = false;             ///< Their recorded saves are on their way.
    RecordedSaves m_recordedSaves;
};

} // namespace varnok
