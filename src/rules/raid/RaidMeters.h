#pragma once

#include <array>
#include <string>

// The damage meters of a raid: what each position dealt, what the attacking pet dealt, and the total of both. They
// travel from the fight to its result as they are.

namespace varnok {

/// One meter row's damage and the share that it shows.
struct RaidMeterRow {
    /// Adds a blow to what the row has dealt.
    void UpdateDamageCalculator(double playerDamage) { accureDamage += playerDamage; }
    /// The row's part of all that has been dealt, 0 while nothing has.
    void UpdateDamagerPercent(double allDamage);

    double accureDamage = 0;
    double shownShare = 0; ///< From 0 to 1; only a member's blow brings the shares up to date.
};

struct RaidMeters {
    static constexpr int kPositions = 4;

    /// A member's blow: counts it and brings every share up to date.
    void AddMemberDamage(int position, double damage);
    /// A pet's blow: counts it, and leaves the shares as they were.
    void AddPetDamage(double damage);
    /// Brings every share up to date with the total.
    void UpdateDamagerPercent();

    std::array<RaidMeterRow, kPositions> members{};
    RaidMeterRow pet;
    double playerAllDamage = 0; ///< Members and the pet, reflections left out.
};

/// A row's part of the total, 0 while nothing has been dealt.
double GetMeterShare(double damage, double allDamage);
/// "33.33%": the share in percent with at most two decimals.
std::string FormatMeterShare(double share);

} // namespace varnok
