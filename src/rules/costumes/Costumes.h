#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "rules/Refusal.h"

namespace varnok {

class UserData;
struct CostumeData;
struct CostumeTable;
struct EquipmentLimitTable;

/// What the purchase button of a costume does, by the row's price type.
enum class CostumePrice {
    Advert,    ///< "Reward_Ads": each tap counts, and the last one owns it.
    Shop,      ///< "Cash" of the battle assistance package: the shop's tab.
    FirstCash, ///< "First_Cash": the first-purchase rewards.
    Nothing,   ///< Any other "Cash".
    Coin,      ///< A currency of the wallet.
};

CostumePrice PriceOf(const CostumeTable& row);

/// Refused for a coin price that the wallet cannot pay. Other prices are never refused here.
std::optional<Refusal> CheckCostumePurchase(const UserData& user, const CostumeTable& row);
/// Only after CheckCostumePurchase has found nothing, for an unowned costume whose price is Advert or Coin. An advert
/// counts a tap and saves the costumes; a coin price pays, owns, saves the wallet with `logName` together with the
/// costumes, and reports the count to the titles. True when the costume is owned now.
bool BuyCostume(UserData& user, const CostumeTable& row, std::string_view logName);

/// Wears an owned costume on a weapon style: the costume worn there before comes off, and the costume leaves the
/// style it wore. The chat look follows the player's present style. Saves the costumes. The style it left, if any.
std::optional<std::string> WearCostume(UserData& user, int costumeId, std::string_view weaponType);

/// The potential's range as the value-band functions of the equipment read it.
EquipmentLimitTable PotentialRangeOf(const CostumeTable& row);
/// The rolled value's text over the potential's range, whose top is lit: the value a reroll is after.
std::string FormatCostumePotentialRange(const CostumeTable& row, std::string_view valueText);
/// Refused while locked, for a row whose bands cannot win at all, and without the coins; nothing is spent then.
std::optional<Refusal> CheckCostumeRoll(const UserData& user, const CostumeTable& row, const CostumeData& costume,
                                        int price);
/// Only after CheckCostumeRoll has found nothing. Draws the value, pays and saves the wallet (a reroll when the value
/// was rolled before) with the costumes.
void RollCostumePotential(UserData& user, const CostumeTable& row, CostumeData& costume, int price,
                          std::string_view logName);
/// Only an owned costume with a rolled potential has a lock to flip.
bool HasPotentialLock(const CostumeData& costume);
/// Flips the lock and saves the costumes. Whether it is locked now.
bool ToggleCostumeLock(UserData& user, CostumeData& costume);

} // namespace varnok
