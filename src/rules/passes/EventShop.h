#pragma once

#include <optional>
#include <string_view>

#include "rules/Refusal.h"
#include "state/records/ItemData.h"

namespace varnok {

class DateTime;
class UserData;
struct EventLimitData;
struct EventShopTable;
struct EventTable;

/// The first event, in the shop chart's order, whose shop is still open at `now`; its start is not asked.
const EventTable* FindShownEvent(DateTime now);

/// What is left of the product at `productIndex` of its event; none for an index that the player's list lacks.
EventLimitData* FindEventLimit(UserData& user, const EventShopTable& row, int productIndex);
const EventLimitData* FindEventLimit(const UserData& user, const EventShopTable& row, int productIndex);

/// Sold out, a full bag for a box or a select box, or too few of the event's coins. A costume is paid where it is
/// bought, in the wardrobe.
std::optional<Refusal> FindEventPurchaseRefusal(const UserData& user, const EventShopTable& row, int productIndex);

/// Counts one purchase and saves the event limits, then spends the price and saves the wallet: what a completed
/// purchase pays, whatever its kind.
void PayEventPurchase(UserData& user, const EventShopTable& row, int productIndex);

/// A coin product's coins, unsaved: the payment that follows saves the wallet with both.
void GrantEventCoin(UserData& user, const EventShopTable& row);

/// A box product, with the items that the server drew for it: adds them, saves the bag and marks the book. The
/// payment follows.
void GrantEventBox(UserData& user, const ItemList& items);

/// A costume that the player already owns is sold out; saves the limits when that closes it now.
bool CloseOwnedEventCostume(UserData& user, const EventShopTable& row, int productIndex);

} // namespace varnok
