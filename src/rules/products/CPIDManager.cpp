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
    return GetValueCoinPackUnLimit(CDataManager::userData(), type);
}

float GetValueCoinPackUnLimit(const UserData& user, eCoinType type) {
    const auto blessing = static_cast<float>(CDataManager::GetConst("CoinPack_UnLimit_Value"));
    if (type == eCoinType::Gold) {
        return Define::GetBeginnerGoldRate(user) * blessing;
    }
    return type == eCoinType::TrainingPoint ? Define::GetBeginnerTrainingPointRate(user) * blessing : blessing;
}

} // namespace varnok::CPIDManager
