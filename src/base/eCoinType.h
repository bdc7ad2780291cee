#pragma once

#include "base/EnumNames.h"

namespace varnok {

/// The fixed kinds of coin. Charts and saved rows spell a kind by its name; the last stands for every event's coin.
enum class eCoinType {
    None,
    Gold,
    Gem,
    TrainingPoint,
    SwordPoint,
    AxePoint,
    SpearPoint,
    MacePoint,
    TrainingSkip_100,
    TrainingSkip_200,
    TrainingSkip_300,
    TrainingSkip_400,
    TrainingSkip_500,
    DailyStageTicket,
    Vip_Point,
    DemonSoul,
    RiftPoint,
    RiftStageTicket,
    MileagePoint,
    RaidPoint,
    RaidStageTicket,
    HardDemonSoul,
    RiftHardPoint,
    RiftHardStageTicket,
    LimitUpgradeTicket,
    EventCoinTypes,
};
VARNOK_ENUM_NAMES(eCoinType, None, Gold, Gem, TrainingPoint, SwordPoint, AxePoint, SpearPoint, MacePoint,
                  TrainingSkip_100, TrainingSkip_200, TrainingSkip_300, TrainingSkip_400, TrainingSkip_500,
                  DailyStageTicket, Vip_Point, DemonSoul, RiftPoint, RiftStageTicket, MileagePoint, RaidPoint,
                  RaidStageTicket, HardDemonSoul, RiftHardPoint, RiftHardStageTicket, LimitUpgradeTicket,
                  EventCoinTypes)

} // namespace varnok
