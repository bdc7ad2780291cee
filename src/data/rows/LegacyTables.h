#pragma once

#include <string>

namespace varnok {

/// How the draws of one type of legacy are paid.
struct VarnokLegacyTypeTable {
    std::string legacyTypeId;
    std::string gachaPayType; ///< "Increase" for a price that grows by the coefficients; otherwise it is fixed.
    std::string priceType;
    int priceValue = 0;
    float gachaCountA = 0;
    float gachaCountB = 0;
    float gachaCountC = 0;
    float gachaCountC_1 = 0;
};

/// A collectible passive bonus that gains a level each time it is drawn.
struct VarnokLegacyStatTable {
    int legacyId = 0;
    std::string legacyTypeId;
    int legacyMingrade = 0;
    int legacyPercent = 0; ///< Its draw weight within its type.
    int legacyMaxLevel = 0;
    std::string passiveSkillId;
    float passiveSkillStartValue = 0;
    float passiveIncreasePerValue = 0;
    std::string legacyName;
    std::string legacyDesc;
    std::string markImageName;
    std::string markImageColor;
    int dataRound = 0;
    float gachaRate = 0; ///< The chance shown to the player.
    int sortingIndex = 0;
};

/// A legacy that can still be drawn.
struct VarnokLegacyRate {
    int varnokLegacyId = 0;
    int varnokLegacyResultRate = 0; ///< Its own weight once loaded; a running total once the rates are updated.
};

} // namespace varnok
