#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "rules/Refusal.h"

namespace varnok {

class UserData;
struct VarnokTitleTable;

/// The chart's titles in the list's order; equal indexes keep the chart's.
std::vector<const VarnokTitleTable*> ListTitles();
/// A closed title is refused with its notice; the one already worn with no notice at all.
std::optional<Refusal> FindTitleEquipRefusal(const UserData& user, int titleId);
/// Wears it in place of the one worn, and saves.
void EquipTitle(UserData& user, int titleId);
/// Opening the list marks every new title as seen, with one save. False when none was new.
bool MarkTitlesSeen(UserData& user);

} // namespace varnok
