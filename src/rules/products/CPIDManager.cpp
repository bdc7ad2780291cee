/*
 * Answers questions about shop products by turning purchase codes into catalogue entries and back,
 * and by looking them up in fixed product lists, the shop chart or the player's purchase records.
 * The forms without a player hand the game's own player to the form that takes one, so each rule
 * is written once. Event questions compare the current time with the sale or drop window of the
 * event chart's rows. Of the two setters, the one for the first-purchase costume also saves; the
 * one for an end time does not.
 */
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

// A code outside the catalogue turns into None, so it is found only in a list that holds None
// itself.
bool IsAmong(std::span<const ePIDList> products, std::string_view purchaseCode) {
    return std::ranges::find(products, GetPID(purchaseCode)) != products.end();
}

bool IsNowBetween(DateTime start, DateTime end) {
    return start <= CTimeManager::Now() && CTimeManager::Now() <= end;
}

bool IsDropping(const EventTable& event) {
    return IsNowBetween(event.eventDropStartTime, event.eventDropEndTime);
}

// The window test is passed in, so the sale and drop periods share the conditions before it. An
// event without a shop row or a coin row is never open, whatever its dates say, even when it is
// asked for by its key.
bool IsAnyEvent(std::string_view eventKey, bool (*isOpen)(const EventTable&)) {
    return std::ranges::any_of(CDataManager::dicEventTable, [&](const auto& entry) {
        const auto& [key, event] = entry;
        return (eventKey.empty() || key == eventKey) && CDataManager::dicEventShopTable.Contains(key) &&
               CDataManager::dicCoinsTable.Contains(key) && isOpen(event);
    });
}

} // namespace

ePIDList GetPID(std::string_view purchaseCode) {
    // The purchase code is the enumerator's description, and it has to match exactly.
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

// The second list holds codes as text and is searched directly, so equipment sold for coins is
// found without a catalogue entry.
bool IsEquipProduct(std::string_view purchaseCode) {
    return IsAmong(equipProducts, purchaseCode) ||
           std::ranges::find(kEquipmentForCoins, purchaseCode) != std::end(kEquipmentForCoins);
}

std::string GetShopResName(ePIDList pid) {
    const std::vector<ShopTable>* rows = CDataManager::dicShopTable.Find(GetPID(pid));
    return rows && !rows->empty() ? rows->front().resName : "";
}

// Compares templates, not codes, so a row of another product with the same template matches too. A
// product without shop rows yields an empty name, which matches only a row whose own name is
// empty.
bool IsEqualShopResName(ePIDList pid, const ShopTable& shopTable) {
    return GetShopResName(pid) == shopTable.resName;
}

bool IsHaveKeyOneTimeProduct(const UserData& user, std::string_view purchaseCode) {
    return user.dicOneTimePurchaseLimitData.Contains(purchaseCode);
}

bool IsHaveKeyOneTimeProduct(std::string_view purchaseCode) {
    return IsHaveKeyOneTimeProduct(CDataManager::userData(), purchaseCode);
}

bool IsHaveKeyOneTimeProduct(ePIDList pid) {
    return IsHaveKeyOneTimeProduct(CDataManager::userData(), GetPID(pid));
}

bool IsHaveKeyPurchaseLimitProduct(const UserData& user, std::string_view purchaseCode) {
    return user.dicPurchaseLimitDatas.Contains(purchaseCode);
}

bool IsHaveKeyPurchaseLimitProduct(std::string_view purchaseCode) {
    return IsHaveKeyPurchaseLimitProduct(CDataManager::userData(), purchaseCode);
}

bool IsHaveKeyPurchaseLimitProduct(ePIDList pid) {
    return IsHaveKeyPurchaseLimitProduct(CDataManager::userData(), GetPID(pid));
}

PurchaseLimitData* GetPurchaseLimitProduct(UserData& user, ePIDList pid) {
    return user.dicPurchaseLimitDatas.Find(GetPID(pid));
}

PurchaseLimitData* GetPurchaseLimitProduct(ePIDList pid) {
    return GetPurchaseLimitProduct(CDataManager::userData(), pid);
}

DateTime GetEndTimePurchaseLimitProduct(UserData& user, ePIDList pid) {
    const PurchaseLimitData* record = GetPurchaseLimitProduct(user, pid);
    return record ? record->productEndDateTime : DateTime();
}

DateTime GetEndTimePurchaseLimitProduct(ePIDList pid) {
    return GetEndTimePurchaseLimitProduct(CDataManager::userData(), pid);
}

// Changes the record in memory only; saving it is left to the caller.
void SetEndTimePurchaseLimitProduct(UserData& user, ePIDList pid, DateTime endTime) {
    if (PurchaseLimitData* record = GetPurchaseLimitProduct(user, pid)) {
        record->productEndDateTime = endTime;
    }
}

void SetEndTimePurchaseLimitProduct(ePIDList pid, DateTime endTime) {
    SetEndTimePurchaseLimitProduct(CDataManager::userData(), pid, endTime);
}

bool IsDailyReceivePurchaseLimitProduct(UserData& user, ePIDList pid) {
    const PurchaseLimitData* record = GetPurchaseLimitProduct(user, pid);
    return record && record->isDailyReceive;
}

bool IsDailyReceivePurchaseLimitProduct(ePIDList pid) {
    return IsDailyReceivePurchaseLimitProduct(CDataManager::userData(), pid);
}

// The costume's own record doubles as the mark of the reward: its purchase flag tells whether the
// reward has been given, and no other flag is kept. The player's costumes must contain this id.
CostumeData& GetFirstPurchaseReward(UserData& user) {
    return user.dicCostumeDatas.At(kFirstPurchaseCostumeId);
}

CostumeData& GetFirstPurchaseReward() {
    return GetFirstPurchaseReward(CDataManager::userData());
}

bool IsGetFirstPurchaseReward(UserData& user) {
    return GetFirstPurchaseReward(user).isPurchase;
}

bool IsGetFirstPurchaseReward() {
    return IsGetFirstPurchaseReward(CDataManager::userData());
}

// The flag is set before the save so that the save includes it. The lobby's unlock check comes
// last, when the costume already counts as owned.
void SetFirstPurchaseReward(UserData& user) {
    GetFirstPurchaseReward(user).isPurchase = true;
    user.SetCostumeData(true);
    LobbyRefresh::actCheckContentsUnlock(false);
}

void SetFirstPurchaseReward() {
    SetFirstPurchaseReward(CDataManager::userData());
}

bool IsPeriodOpenEventShop(const EventTable& eventTable) {
    return IsNowBetween(eventTable.eventShopStartTime, eventTable.eventShopEndTime);
}

// The parameter type of the shared search selects the overload that takes an event row, so this
// does not call itself.
bool IsPeriodOpenEventShop(std::string_view eventKey) {
    return IsAnyEvent(eventKey, IsPeriodOpenEventShop);
}

bool IsPeriodGetEventCoin(std::string_view eventKey) {
    return IsAnyEvent(eventKey, IsDropping);
}

float GetValueCoinPackUnLimit(eCoinType type) {
    return GetValueCoinPackUnLimit(CDataManager::userData(), type);
}

// With a constant of 2 and a beginner's gold rate of 1.5, gold is multiplied by 3. Training points
// use their own beginner's rate in the same way, and any other coin gets the plain 2.
float GetValueCoinPackUnLimit(const UserData& user, eCoinType type) {
    const auto blessing = static_cast<float>(CDataManager::GetConst("CoinPack_UnLimit_Value"));
    if (type == eCoinType::Gold) {
        return Define::GetBeginnerGoldRate(user) * blessing;
    }
    return type == eCoinType::TrainingPoint ? Define::GetBeginnerTrainingPointRate(user) * blessing : blessing;
}

} // namespace varnok::CPIDManager
