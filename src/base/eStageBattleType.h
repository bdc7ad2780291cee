/*
 * Lists the kinds of stage and repeats the same names in the same order for VARNOK_ENUM_NAMES, so
 * the two lists have to change together.
 */
#pragma once

#include "base/EnumNames.h"

namespace varnok {

/// The kinds of stage.
enum class eStageBattleType {
    NormalStage,
    HardStage,
    DailyWeaponStage,
    RiftStage,
    WantedStage,
    RaidStage,
    ThiefStage,
    RiftHardStage,
    TripStage,
    PrisonStage,
    DPSTestStage,
};
VARNOK_ENUM_NAMES(eStageBattleType, NormalStage, HardStage, DailyWeaponStage, RiftStage, WantedStage, RaidStage,
                  ThiefStage, RiftHardStage, TripStage, PrisonStage, DPSTestStage)

} // namespace varnok
