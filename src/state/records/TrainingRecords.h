#pragma once

#include "base/DateTime.h"

namespace varnok {

/// How far a force is trained.
struct ForceStatData {
    static constexpr int kNoEquipNumber = -1;

    bool IsEquipped() const { return equipNumber != kNoEquipNumber; }
    bool operator==(const ForceStatData&) const = default;

    int forceNameId = 0;
    int forceLevel = 1;
    int forceStep = 0;
    bool isActivating = false; ///< A timed upgrade to the next level is running.
    DateTime upgradeEndTime{};
    int equipNumber = kNoEquipNumber;
};

/// How far a buff is trained.
struct BuffStatData {
    bool operator==(const BuffStatData&) const = default;

    int buffNameId = 0;
    int buffLevel = 1;
    int buffStep = 0;
    bool isActivating = false; ///< A timed upgrade to the next level is running.
    bool isEquipment = false;
    DateTime upgradeEndTime{};
};

/// How far a mind stat is trained.
struct MindStatData {
    bool operator==(const MindStatData&) const = default;

    int mindStatId = 0;
    int mindLevel = 0;
};

} // namespace varnok
