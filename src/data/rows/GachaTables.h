#pragma once

#include <array>
#include <string>

namespace varnok {

/// One thing that a stage's drop box can yield.
struct DropBoxTable {
    int dropPercent = 0;
    int dropBoxType = 0;    ///< The box.
    int dropBoxItemId = 0;  ///< A key of `dicDropBoxToEquipmentTable`.
    int getDropPercent = 0; ///< The box's running total, up to and including this row.
};

/// A box of draws that the server makes.
struct GachaBoxTable {
    int tableEmptyId = 0;
    std::string gachaBoxNameId;
    int gachaBoxCount = 0;
    std::string priceType;
    int priceValue = 0; ///< Seconds of cooldown when the price is "Reward_Ads".
    std::string gachaBoxItemMainType;
    std::string gachaBoxServerTableName;
    std::string gachaBoxImageResName;
    std::string gachaBoxExplainDescId;
};

/// The reward for reaching a number of draws of one main kind of equipment.
struct GachaBoxRewardTable {
    std::string gachaName; ///< The box whose server table the reward is drawn from.
    std::string gachaRewardItemMainType;
    int gachaNecessaryCount = 0;
    int gachaRewardValue = 0;
    std::string gachaRewardServerTableName;
    std::string gachaRewardImageResName;
    std::string gachaRewarExplainDesc;
};

/// The chances, in percent, that the player is shown for one of the server's draw tables.
struct GachaBoxRateTable {
    std::string randomBoxTypeId;
    float commonRate = 0;
    float rareRate = 0;
    float epicRate = 0;
    float heroRate = 0;
    float legendRate = 0;
    float mythicRate = 0;
    std::array<float, 6> liRateValues{}; ///< Common to Mythic.
};

} // namespace varnok
