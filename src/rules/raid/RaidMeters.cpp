/*
 * Sums raid damage per row and in one total, then turns each row into its share of that total.
 */
#include "rules/raid/RaidMeters.h"

#include <fmt/format.h>

namespace varnok {

void RaidMeterRow::UpdateDamagerPercent(double allDamage) {
    shownShare = GetMeterShare(accureDamage, allDamage);
}

void RaidMeters::AddMemberDamage(int position, double damage) {
    // The total must grow before the shares are worked out, or they would be divided by the old
    // one.
    playerAllDamage += damage;
    members.at(position).UpdateDamageCalculator(damage);
    UpdateDamagerPercent();
}

void RaidMeters::AddPetDamage(double damage) {
    playerAllDamage += damage;
    pet.UpdateDamageCalculator(damage);
}

void RaidMeters::UpdateDamagerPercent() {
    for (RaidMeterRow& row : members) {
        row.UpdateDamagerPercent(playerAllDamage);
    }
    pet.UpdateDamagerPercent(playerAllDamage);
}

double GetMeterShare(double damage, double allDamage) {
    return allDamage > 0 ? damage / allDamage : 0;
}

std::string FormatMeterShare(double share) {
    // The fixed decimals guarantee a point, which stops the trimming before the whole part:
    // "100.00" becomes "100." and then "100", and "0.00" becomes "0".
    std::string text = fmt::format("{:.2f}", share * 100);
    // Trailing zeros go, and the point with them.
    text.erase(text.find_last_not_of('0') + 1);
    if (text.back() == '.') {
        text.pop_back();
    }
    return text + "%";
}

} // namespace varnok
