#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "base/DateTime.h"
#include "net/eLogCategory.h"
#include "rules/Refusal.h"
#include "state/records/ItemData.h"

// The forge's boxes. The server draws the items; these functions check a press before it asks, and grant the reply
// after, whether or not the screen that asked is still open.

namespace varnok {

class UserData;
struct GachaBoxTable;
struct GachaBoxRewardTable;

/// The three main types that the forge sells boxes of, in the order of their records.
inline constexpr std::array<std::string_view, 3> kGachaMainTypes{"Weapon", "Defense", "Accessory"};
bool IsGachaMainType(std::string_view mainType);

enum class eGachaBoxKind { Common, Rare, Epic };

/// What sets the three boxes of a main type apart.
struct GachaBoxKind {
    eGachaBoxKind kind;
    std::string_view name;         ///< Also the picture of the closed box in the result.
    eLogCategory inventoryLog;     ///< Of the bag's save; the wallet's is the same under Forge.
    bool isGiven;                  ///< Given on request at no price, then cools for the row's price value in seconds.
    bool hasFreeOneDraw;           ///< The one-draw is free again a while after it was used.
    bool countsTowardMilestone;    ///< Its draws fill the milestone of its main type.
    std::string_view cooldownName; ///< In the cooldown constants' names; empty for a box that never cools.
    std::array<int, 3> pushIds;    ///< The notice of its cooldown's end, by main type; 0 for none.
};

const GachaBoxKind& GetGachaBoxKind(eGachaBoxKind kind);

/// The boxes of one main type's popup, by their ids.
struct ForgeBoxIds {
    std::string common1, common10, rare1, epic1, epic10;
};
std::optional<ForgeBoxIds> FindForgeBoxIds(std::string_view mainType);

/// One press of a box's button.
struct DrawOrder {
    eGachaBoxKind kind = eGachaBoxKind::Common;
    const GachaBoxTable* row = nullptr;
    int times = 1; ///< Ten for the ten-times draw of the common box.

    const GachaBoxKind& Kind() const { return GetGachaBoxKind(kind); }
    int Count() const;
    /// Of every draw together.
    int64_t Price() const;
    /// Only the epic one-draw may be free.
    bool MayBeFree() const;
};

/// Why a press draws nothing. A box that is cooling, or a main type that the forge does not know, says nothing.
struct DrawRefusal {
    std::string lackedPriceType;   ///< Set when the wallet falls short; its sentence is the price's own.
    std::optional<Refusal> notice; ///< Too little room in the bags.
};

/// The order's row must exist. `isFree` skips the price, for an epic one-draw whose free draw is ready.
std::optional<DrawRefusal> FindDrawRefusal(const UserData& user, const DrawOrder& order, bool isFree);

/// The guide and the daily mission count a draw. ApplyDraw does, with the draw's other saves.
void CountDrawProgress(UserData& user, const DrawOrder& order);

/// "Weapon 10회": the log's word for a draw.
std::string DrawDescription(const GachaBoxTable& row, int count);

/// What a granted draw started.
struct DrawGrant {
    bool wasFree = false;
    int pushId = 0; ///< The notice to register, 0 for none.
    int64_t pushAfterSeconds = 0;
};

/// Pays (or starts the free or the given box's cooldown), adds the items, marks first gains in the item book, fills the
/// milestone and counts the draw for the guide and the daily mission, and stores all of it as one change.
/// `wasFreeReady` is the free draw's state when the button was pressed; one that has become ready meanwhile counts as
/// well. An empty list changes nothing.
std::optional<DrawGrant> ApplyDraw(UserData& user, const DrawOrder& order, bool wasFreeReady, const ItemList& items,
                                   DateTime now);

// Cooldowns. No date means none.

/// The free one-draw of the epic box: ready without an end time, after it, or while the guide asks for a draw of
/// that main type.
bool IsFreeDrawReady(const UserData& user, std::string_view mainType, DateTime now);
/// The time left, none when ready. Never for the common box.
std::optional<int64_t> FindCooldownSeconds(const UserData& user, eGachaBoxKind kind, std::string_view mainType,
                                           DateTime now);
/// Forgets an end time that has passed: the epic box saves that, the rare box only forgets it.
void SettleCooldown(UserData& user, eGachaBoxKind kind, std::string_view mainType, DateTime now);

DateTime& CooldownEndTime(UserData& user, eGachaBoxKind kind, std::string_view mainType);
DateTime CooldownEndTime(const UserData& user, eGachaBoxKind kind, std::string_view mainType);

// The milestone of each main type: epic draws fill it, and a full one is claimed for a box of its own.

/// The row in use, which the claims so far choose in a cycle; none for a main type without rows.
const GachaBoxRewardTable* FindMilestoneRow(const UserData& user, std::string_view mainType);
bool IsMilestoneClaimable(const UserData& user, std::string_view mainType);
/// The reward box's row. None when the row is unknown or the milestone is not full.
const GachaBoxTable* FindMilestoneBox(const UserData& user, std::string_view mainType);
/// Adds the items and saves the bag, then moves to the next row with what was left over. An empty list changes
/// nothing.
bool ApplyMilestoneClaim(UserData& user, std::string_view mainType, const ItemList& items);

} // namespace varnok
