#pragma once

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "base/Numeric.h"
#include "base/eStageBattleType.h"
#include "net/eLogCategory.h"
#include "rules/Refusal.h"
#include "state/records/ItemData.h"

// What every kind of stage pays with, by battle or by sweep. Only SaveStageResult stores the wallet and the bag.

namespace varnok {

struct StageTable;
struct UserData;

/// One amount of one coin, or of experience.
struct RewardLine {
    static constexpr char kExperience[] = "Exp";

    int64_t Total() const { return SaturatingMultiply(amount, eventValue); }
    bool operator==(const RewardLine&) const = default;

    std::string coinType;
    int64_t amount = 0;
    int eventValue = 1; ///< What a running event multiplies it by.
};

/// What the player's training and equipment multiply two of the coins by.
struct RewardRates {
    /// With the loadout that he wears now.
    static RewardRates OfPlayer(const UserData& user);

    float trainingPoint = 1;
    float gold = 1;
};

/// A piece of equipment that fell.
struct Drop {
    const EquipmentStatTable* row;
    std::optional<int64_t> soldFor; ///< Gold, if it was sold on the spot.
};

/// Everything that one clear or sweep has paid.
struct StagePayout {
    std::vector<RewardLine> lines;
    std::vector<Drop> drops;
    ItemList liDropItemDatas;             ///< The drops that went into the bag.
    std::optional<Refusal> bagFullNotice; ///< Why there are no drops: the bag had no room for them.
};

/// A coin times one of the rates, in single precision and cut toward zero.
RewardLine RatedLine(std::string coinType, int64_t amount, float rate);
/// A draw between the row's least and most gold, both included; 0 for a row that pays none.
int64_t RollGold(const StageTable& row);

/// Adds the coins to the wallet, in order, and lists them in the payout.
void ApplyRewards(UserData& user, std::span<const RewardLine> lines, StagePayout& payout);

int RollDropCount(const StageTable& row);

/// The row's box; for the player's very first drop the tutorial's, which is recorded and saved.
int TakeDropBoxId(UserData& user, const StageTable& row);

/// Draws from a box, and bags each piece, or sells it where the player's choices say so and `mayAutoSell`. The caller
/// has checked the bag's room.
void GrantDrops(UserData& user, int dropBoxId, int count, StagePayout& payout, bool mayAutoSell = true);

/// How the server's log names a stage: "[NormalStage] " and its Korean name.
std::string GetClearStageName(eStageBattleType type, int stageId);

/// Saves the wallet, the bag if it gained items, and then `tables` in order.
void SaveStageResult(UserData& user, eLogCategory reason, std::string_view stageName, const ItemList& gainedItems,
                     std::initializer_list<std::string_view> tables);

} // namespace varnok
