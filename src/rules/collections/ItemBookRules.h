#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace varnok {

class UserData;
struct EquipmentStatTable;

// The item book: an entry lights up when its id is first found, and pays its gems once, claimed by hand.

/// The first chart row of each id of a sub type, in the book's order; equal indexes keep the chart's.
std::vector<const EquipmentStatTable*> ListItemBookRows(std::string_view itemSubType);
bool HasClaimableItemBookEntry(const UserData& user);
/// The gems of one entry: 0 for an id that has no entry or whose reward is not waiting.
int64_t FindItemBookReward(const UserData& user, int itemId);
/// Pays one waiting entry: saves the wallet, then the book. Gives the gems paid, none for an entry not waiting.
std::optional<int64_t> ClaimItemBookEntry(UserData& user, int itemId);
/// Pays every waiting entry of every sub type at once, with one save of each. Gives the gems paid.
int64_t ClaimAllItemBookEntries(UserData& user);

} // namespace varnok
