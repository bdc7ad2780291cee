#pragma once

#include <cstdint>
#include <string_view>

#include <fmt/format.h>

#include "base/Numeric.h"
#include "rules/define/Formulas.h"
#include "rules/stats/Calculator_Common.h"

/// The terms from which the stat calculators build their sums.
namespace varnok::StatTerms {

/// Speeds are shown, and charted, in thousandths.
constexpr float kSpeedUnit = 0.001f;

/// A passive's sum without its fraction.
inline int64_t WholePassive(const UserData& user, std::string_view passiveId, std::string_view weaponType) {
    return CutToLong(Calculator_Common::GetBasicValue(user, passiveId, weaponType));
}

/// The same of the passive that only this style has, as "Sword_Attack_Up_Val" is of "Attack_Up_Val".
inline int64_t WholeStylePassive(const UserData& user, std::string_view passiveId, std::string_view weaponType) {
    return WholePassive(user, fmt::format("{}_{}", weaponType, passiveId), weaponType);
}

inline int64_t WholeItemStat(const UserData& user, std::string_view slot, std::string_view statType,
                             std::string_view weaponType) {
    return CutToLong(Calculator_Common::GetItemStat_Value(user, slot, statType, weaponType));
}

inline int64_t WithPercentBonus(int64_t flat, float percent) {
    return CutToLong(PercentBonus(percent) * static_cast<float>(flat));
}

} // namespace varnok::StatTerms
