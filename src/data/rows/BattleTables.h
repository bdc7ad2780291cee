#pragma once

#include <string>

#include "base/DateTime.h"

namespace varnok {

/// A kind of enemy that stages place on the field.
struct EnemyTable {
    int enemy_TableId = 0;
    float speed = 0;       ///< Seconds between two attacks.
    std::string enemyType; ///< "Normal", "Mid" or "Boss".
    std::string attribute;
    std::string resourceName;
};

/// A tier of the hero's jump-run: the first whose `moveSpeed` is at least his own applies.
struct FlyMoveTable {
    int flyMoveTableId = 0;
    int moveSpeed = 0;
    int consumeMp = 0;      ///< Per unit of distance.
    float flyMoveSpeed = 0; ///< Thousandths.
    std::string flyMoveTitleId;
    std::string flyMoveSubTitleId;
    std::string flyMoveInGameTitleId;
};

/// The price of a rift ticket at one step of the demon-soul exchange.
struct DemonSoulTable {
    int demonSoulStepId = 0;
    int demonSoulPer_RiftStageTicket = 0;
};

/// A timed multiplier of one reward of one kind of stage.
struct InGameEventTable {
    int eventID = 0;
    std::string eventStage; ///< The name of an `eStageBattleType`.
    std::string eventType;  ///< The name of an `eInGameEventType`.
    int eventValue = 0;
    DateTime eventStartTime;
    DateTime eventEndTime;
    bool isEvent = false;
};

/// A step of a pass, with the gems of its two tracks.
struct StagePassTable {
    int stageNumberId = 0;     ///< A stage, or a player level.
    std::string purchaseType;  ///< "Stage", "RiftStage", "RiftHardStage" or "Level".
    std::string stagePassType; ///< The tier that lists it.
    int freeRewardValue = 0;
    int purchaseRewardValue = 0;
};

} // namespace varnok
