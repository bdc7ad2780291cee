#include "rules/products/CPIDManager.h"

#include "base/Extention_Method.h"
#include "core/CTimeManager.h"
#include "data/CDataManager.h"
#include "rules/LobbyRefresh.h"
#include "rules/define/Formulas.h"
#include "state/UserData.h"

namespace varnok::CPIDManager {
namespace {

using enum ePIDList;

constexpr int kFirstPurchaseCostumeId = 1200;

constexpr ePIDList gemProducts[] = {CoinGem1,      CoinGem2,      CoinGem3,      CoinGem4,
                                    CoinGem5,      CoinGem6,      CoinEventGem1, CoinEventGem2,
                                    CoinEventGem3, CoinEventGem4, CoinEventGem5, CoinEventGem6};

/// These are granted at once too.
constexpr ePIDList equipProducts[] = {StaterPack,          MiddlePack,     SelectWeaponPack, SelectDefensePack,
                                      SelectAccessoryPack, LaunchingPack1, LaunchingPack2,   LaunchingPack3,
                                      LegendPack1,         LegendPack2,    LegendPack3,      LegendPack4,
                                      LegendPack5,         LegendPack6,    LegendPack7,      LegendPack8};

constexpr ePIDList immediateProducts[] = {
    BoostPackUnLimit, PetMihoPack,     CostumeUnionPack, CostumeMechanicPack, CostumeAncestorPack,
    RemoveAdsPack,    CoinPackUnLimit, BlackTigerPack1,  BlackTigerPack2,     CostumeAnotherWorldPack};

/// The equipment that rift points and mileage buy.
constexpr std::string_view kEquipmentForCoins[] = {
    "RiftShop_100000",   "RiftShop_100001",   "RiftShop_100002",   "RiftShop_100003",   "RiftShop_200000",
    "RiftShop_200001",   "RiftShop_200002",   "RiftShop_200003",   "RiftShop_300000",   "RiftShop_300001",
    "RiftShop_300002",   "RiftShop_300003",   "MileageShop_30000", "MileageShop_30001", "MileageShop_30002",
    "MileageShop_30003", "MileageShop_30004", "MileageShop_30005", "MileageShop_30006", "MileageShop_30007",
    "MileageShop_30008", "MileageShop_30009", "MileageShop_30010", "MileageShop_30011",
};

bool IsAmong(std::span<const ePIDList> products, std::string_view purchaseCode) {
    return std::ranges::find(products, GetPID(purchaseCode)) != products.end();
}

bool IsNowBetween(DateTime start, DateTime end) {
    return start <= CTimeManager::Now() && CTimeManager::Now() <= end;
}

bool IsDropping(const EventTable& event) {
    return IsNowBetween(event.eventDropStartTime, event.eventDropEndTime);
}

bool IsAnyEvent(std::string_view eventKey, bool (*isOpen)(const EventTable&)) {
    return std::ranges::any_of(CDataManager::dicEventTable, [&](const auto& entry) {
        const auto& [key, event] = entry;
        return (eventKey.empty() || key == eventKey) && CDataManager::dicEventShopTable.Contains(key) &&
               CDataManager::dicCoinsTable.Contains(key) && isOpen(event);
    });
}

} // namespace

ePIDList GetPID(std::string_view purchaseCode) {
    const auto found = std::ranges::find(kEnumNames<ePIDList>, purchaseCode, &EnumName<ePIDList>::description);
    return found == kEnumNames<ePIDList>.end() ? None : found->value;
}

std::string GetPID(ePIDList pid) {
    return ToDesc(pid);
}

bool IsEqualsPID(std::string_view purchaseCode, ePIDList pid) {
    return purchaseCode == GetPID(pid);
}

bool IsEqualShopPuchaseCode(ePIDList pid, const ShopTable& shopTable) {
    return IsEqualsPID(shopTable.storePurchaseCode, pid);
}

bool IsImmediateProduct(const ShopTable& shopTable) {
    return IsAmong(immediateProducts, shopTable.storePurchaseCode) ||
           IsAmong(equipProducts, shopTable.storePurchaseCode);
}

bool IsCoinGemProduct(const ShopTable& shopTable) {
    return IsAmong(gemProducts, shopTable.storePurchaseCode);
}

bool IsEquipProduct(std::string_view purchaseCode) {
    return IsAmong(equipProducts, purchaseCode) ||
           std::ranges::find(kEquipmentForCoins, purchaseCode) != std::end(kEquipmentForCoins);
}

std::string GetShopResName(ePIDList pid) {
    const std::vector<ShopTable>* rows = CDataManager::dicShopTable.Find(GetPID(pid));
    return rows && !rows->empty() ? rows->front().resName : "";
}

bool IsEqualShopResName(ePIDList pid, const ShopTable& shopTable) {
    return GetShopResName(pid) == shopTable.resName;
}

bool IsHaveKeyOneTimeProduct(std::string_view purchaseCode) {
    return CDataManager::userData().dicOneTimePurchaseLimitData.Contains(purchaseCode);
}

bool IsHaveKeyOneTimeProduct(ePIDList pid) {
    return IsHaveKeyOneTimeProduct(GetPID(pid));
}

bool IsHaveKeyPurchaseLimitProduct(std::string_view purchaseCode) {
    return CDataManager::userData().dicPurchaseLimitDatas.Contains(purchaseCode);
}

bool IsHaveKeyPurchaseLimitProduct(ePIDList pid) {
    return IsHaveKeyPurchaseLimitProduct(GetPID(pid));
}

PurchaseLimitData* GetPurchaseLimitProduct(ePIDList pid) {
    return CDataManager::userData().dicPurchaseLimitDatas.Find(GetPID(pid));
}

DateTime GetEndTimePurchaseLimitProduct(ePIDList pid) {
    const PurchaseLimitData* record = GetPurchaseLimitProduct(pid);
    return record ? record->productEndDateTime : DateTime();
}

void SetEndTimePurchaseLimitProduct(ePIDList pid, DateTime endTime) {
    if (PurchaseLimitData* record = GetPurchaseLimitProduct(pid)) {
        record->productEndDateTime = endTime;
    }
}

bool IsDailyReceivePurchaseLimitProduct(ePIDList pid) {
    const PurchaseLimitData* record = GetPurchaseLimitProduct(pid);
    return record && record->isDailyReceive;
}

CostumeData& GetFirstPurchaseReward() {
    return CDataManager::userData().dicCostumeDatas.At(kFirstPurchaseCostumeId);
}

bool IsGetFirstPurchaseReward() {
    return GetFirstPurchaseReward().isPurchase;
}

void SetFirstPurchaseReward() {
    GetFirstPurchaseReward().isPurchase = true;
    CDataManager::userData().SetCostumeData(true);
    LobbyRefresh::actCheckContentsUnlock(false);
}

bool IsPeriodOpenEventShop(const EventTable& eventTable) {
    return IsNowBetween(eventTable.eventShopStartTime, eventTable.eventShopEndTime);
}

bool IsPeriodOpenEventShop(std::string_view eventKey) {
    return IsAnyEvent(eventKey, IsPeriodOpenEventShop);
}

bool IsPeriodGetEventCoin(std::string_view eventKey) {
    return IsAnyEvent(eventKey, IsDropping);
}

float GetValueCoinPackUnLimit(eCoinType type) {
    const auto blessing = static_cast<float>(CDataManager::GetConst("CoinPack_UnLimit_Value"));
    if (type == eCoinType::Gold) {
        return Define::GetBeginnerGoldRate() * blessing;
    }
    return type == eCoinType::TrainingPoint ? Define::GetBeginnerTrainingPointRate() * blessing : blessing;
}

} // namespace varnok::CPIDManager
