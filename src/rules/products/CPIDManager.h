#pragma once

#include <string>
#include <string_view>

#include "base/DateTime.h"
#include "base/eCoinType.h"
#include "data/ePIDList.h"

namespace varnok {

struct CostumeData;
struct EventTable;
struct PurchaseLimitData;
struct ShopTable;
struct UserData;

/// The product catalogue: purchase codes, the player's purchase records, and the windows of the events.
namespace CPIDManager {

/// `None` for a code that is not in the catalogue.
ePIDList GetPID(std::string_view purchaseCode);
std::string GetPID(ePIDList pid);
bool IsEqualsPID(std::string_view purchaseCode, ePIDList pid);
bool IsEqualShopPuchaseCode(ePIDList pid, const ShopTable& shopTable);

/// Its contents are granted at once.
bool IsImmediateProduct(const ShopTable& shopTable);
bool IsCoinGemProduct(const ShopTable& shopTable);
/// It adds equipment, so the bag must have room before it is bought.
bool IsEquipProduct(std::string_view purchaseCode);

/// The template of the product's first shop row; empty without one.
std::string GetShopResName(ePIDList pid);
bool IsEqualShopResName(ePIDList pid, const ShopTable& shopTable);

// What follows reads the player's records. Each is asked of a player given, and of the game's player under the same
// name without one.

// Whether the player has a record of the product, bought or not.
bool IsHaveKeyOneTimeProduct(const UserData& user, std::string_view purchaseCode);
bool IsHaveKeyOneTimeProduct(std::string_view purchaseCode);
bool IsHaveKeyOneTimeProduct(ePIDList pid);
bool IsHaveKeyPurchaseLimitProduct(const UserData& user, std::string_view purchaseCode);
bool IsHaveKeyPurchaseLimitProduct(std::string_view purchaseCode);
bool IsHaveKeyPurchaseLimitProduct(ePIDList pid);

// A product without a record has no pointer and no date, has not paid today, and is not changed.
PurchaseLimitData* GetPurchaseLimitProduct(UserData& user, ePIDList pid);
PurchaseLimitData* GetPurchaseLimitProduct(ePIDList pid);
DateTime GetEndTimePurchaseLimitProduct(UserData& user, ePIDList pid);
DateTime GetEndTimePurchaseLimitProduct(ePIDList pid);
void SetEndTimePurchaseLimitProduct(UserData& user, ePIDList pid, DateTime endTime);
void SetEndTimePurchaseLimitProduct(ePIDList pid, DateTime endTime);
bool IsDailyReceivePurchaseLimitProduct(UserData& user, ePIDList pid);
bool IsDailyReceivePurchaseLimitProduct(ePIDList pid);

/// The costume that comes with the first purchase.
CostumeData& GetFirstPurchaseReward(UserData& user);
CostumeData& GetFirstPurchaseReward();
bool IsGetFirstPurchaseReward(UserData& user);
bool IsGetFirstPurchaseReward();
/// Grants it, and saves the costumes.
void SetFirstPurchaseReward(UserData& user);
void SetFirstPurchaseReward();

// Both ends of a window are included. The empty key asks for any event that has a shop and a coin.
bool IsPeriodOpenEventShop(const EventTable& eventTable);
bool IsPeriodOpenEventShop(std::string_view eventKey = {});
bool IsPeriodGetEventCoin(std::string_view eventKey = {});

/// What a normal or hard stage's reward of that coin is multiplied by, the beginner's rate included.
float GetValueCoinPackUnLimit(eCoinType type);
float GetValueCoinPackUnLimit(const UserData& user, eCoinType type);

} // namespace CPIDManager
} // namespace varnok
