#pragma once

#include <cstdint>
#include <optional>

#include "rules/Refusal.h"
#include "state/records/ItemData.h"

namespace varnok {

class UserData;
struct EquipmentStatTable;

/// Limit-up takes an item from grade 6 to 12, a grade a step; the steps to 7, 9 and 11 open its potentials.
namespace LimitUp {

constexpr int kFirstGrade = 7;
constexpr int kTopGrade = 12;
constexpr char kTicket[] = "LimitUpgradeTicket";
/// The counter's need for a grade that cannot be limited up.
constexpr int kShownNeedWithoutStep = 10;

/// What a step is paid with besides gold: copies of items, and tickets, up to the need.
struct Order {
    ItemList materials;
    int tickets = 0;

    int Count() const { return static_cast<int>(materials.size()) + tickets; }
};

/// Items or tickets for the step from this grade; none beyond the steps.
std::optional<int> FindNeed(int grade);
/// The gold of the step from this item's grade.
int64_t GetPrice(const ItemData& item);
/// The stat row that the step leads to. No pointer past the chart's top grade.
const EquipmentStatTable* FindNextTable(const ItemData& item);
/// The potential slot that reaching this grade opens.
std::optional<size_t> FindOpenedSlot(int grade);

/// Whether the bag offers the step: a potential at the first limit grade, a grade to climb, and the item fully
/// levelled.
bool IsOffered(const ItemData& item);

bool HasRoom(const ItemData& item, const Order& order);
/// Refused once the need is met.
std::optional<Refusal> CheckMaterial(const ItemData& item, const Order& order);
/// Refused once the need is met, or without tickets. Nothing when a ticket can go in, or when all owned are in.
std::optional<Refusal> CheckTicket(const UserData& userData, const ItemData& item, const Order& order);
/// Whether one more owned ticket is left to go in.
bool HasTicketLeft(const UserData& userData, const Order& order);
/// Refused short of the need, or without the gold.
std::optional<Refusal> Check(const UserData& userData, const ItemData& item, const Order& order);

/// Only after Check has found nothing. Takes the materials out of the bag and the gold and tickets from the wallet,
/// raises the grade, opens a potential where the new grade has one, and saves the wallet, then the bag.
void Apply(UserData& userData, const ItemPtr& item, Order& order);

/// Rolls the potential that reaching `grade` opens, if any. A group of 0 opens none.
void CheckLimitUpFirstOpen(ItemData& item, int grade);

} // namespace LimitUp
} // namespace varnok
