#pragma once

#include <optional>
#include <string_view>

#include "rules/Refusal.h"

namespace varnok {

class UserData;
struct CostumeSetData;
struct CostumeSetTable;
struct CostumeSet_PassiveSkills;

/// The steps of a set are numbered 3, 4, 5 and on, in the chart's order; a fresh set stands at 2.
constexpr int kFirstSetStep = 3;

/// Members of the set that the player owns.
int CountOwnedMembers(const UserData& user, const CostumeSetTable& set);
/// Every step is bought, also for a stored number beyond the last.
bool IsEveryStepBought(const CostumeSetTable& set, const CostumeSetData& data);
/// The next step to buy; no pointer once every step is bought.
const CostumeSet_PassiveSkills* FindNextStep(const CostumeSetTable& set, const CostumeSetData& data);

/// Refused when all is bought, with too few of the set's costumes, or without the coins.
std::optional<Refusal> CheckSetStepPurchase(const UserData& user, const CostumeSetTable& set,
                                            const CostumeSetData& data);
/// Only after CheckSetStepPurchase has found nothing. Raises the step, pays, and saves the wallet with the sets.
void BuySetStep(UserData& user, const CostumeSetTable& set, CostumeSetData& data, std::string_view logName);

} // namespace varnok
