#include "rules/raid/RaidMeters.h"

#include <fmt/format.h>

namespace varnok {

void RaidMeters::AddMemberDamage(int position, double damage) {
    playerAllDamage += damage;
    members.at(position).accureDamage += damage;
    UpdateShares();
}

void RaidMeters::AddPetDamage(double damage) {
    playerAllDamage += damage;
    pet.accureDamage += damage;
}

void RaidMeters::UpdateShares() {
    for (RaidMeterRow& row : members) {
        row.shownShare = GetMeterShare(row.accureDamage, playerAllDamage);
    }
    pet.shownShare = GetMeterShare(pet.accureDamage, playerAllDamage);
}

double GetMeterShare(double damage, double allDamage) {
    return allDamage > 0 ? damage / allDamage : 0;
}

std::string FormatMeterShare(double share) {
    std::string text = fmt::format("{:.2f}", share * 100);
    // Trailing zeros go, and the point with them.
    text.erase(text.find_last_not_of('0') + 1);
    if (text.back() == '.') {
        text.pop_back();
    }
    return text + "%";
}

} // namespace varnok
