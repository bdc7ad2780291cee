#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "base/OrderedMap.h"

namespace varnok {

/// A normal or hard stage, and the base of the special ones. What a chart has no column for stays zero or empty.
struct StageTable {
    int stage_TableId = 0;
    std::string mapName;
    int chapterId = 0;
    std::string stageAttribute;
    std::string chapterNameDescId;
    std::string stageNameDescId;
    std::string stageType; ///< "Normal" or "Boss".
    std::string bossNameId;
    std::string bossDescId;
    float stageClearLimitTime = 0;

    // One entry an enemy, in the order in which the hero meets them.
    std::vector<int> liEnemyIds;
    std::vector<int64_t> liEnemyHps;
    std::vector<int> liEnemyHpLines;
    std::vector<int64_t> liEnemyDamages;
    std::vector<int> liEnemyDistances;
    std::vector<int> liFlyMoveWaveMonsterIndexs; ///< The enemies, counted from 1, that the hero jump-runs to.

    int64_t rewardTrainingPoint = 0;
    int rewardGoldMin = 0;
    int rewardGoldMax = 0;
    int64_t rewardGem = 0;
    int64_t firstRewardGem = 0;
    int dropBoxId = 0;
    int dropBoxCountMin = 0;
    int dropBoxCountMax = 0;
    int dropBoxGradeMin = 0;
    int dropBoxGradeMax = 0;
    std::string stageCutSceneId;
    int64_t rewardExp = 0;
    int64_t rewardDemonSoul = 0;
    std::vector<std::string> liOfflineRewardTypes;
    std::vector<int64_t> liOfflineRewardValues; ///< Per minute.
    std::vector<std::string> liEventRewardTypes;
    std::vector<int64_t> liEventRewardValues;
};

/// What a stage takes away from the hero. A first entry that is "None" or empty means nothing.
struct StageDebuffs {
    std::vector<std::string> liDebuffSkillList;
    std::vector<int64_t> liDebuffSkillValue;
};

/// A stage that pays weapon points. Its id is 1000 times its chapter plus its number.
struct DailyStageTable : StageTable {
    static constexpr int kChapterStride = 1000;

    /// Chapters count from 1, one a weapon kind, and so do the stages of a chapter.
    static constexpr int MakeId(int chapter, int number) { return chapter * kChapterStride + number; }
    static constexpr int NumberOf(int id) { return id % kChapterStride; }

    std::vector<std::string> liAvailableDays; ///< "Sun" to "Sat".
    std::string chapterAttribute;
    std::string rewardWeaponPointType; ///< A weapon kind; the coin paid is this followed by "Point".
    int64_t rewardWeaponPointValue = 0;
};

/// A floor of the rift.
struct RiftStageTable : StageTable, StageDebuffs {
    int64_t rewardRiftPoint = 0;
    int64_t rewardHardDemonSoul = 0;
};

/// A floor of the hard rift.
struct RiftHardStageTable : StageTable, StageDebuffs {
    int64_t rewardRiftHardPoint = 0;
};

/// An outlaw of the weekly wanted ladder.
struct WantedStageTable : StageTable, StageDebuffs {
    float previewMonsterSclae = 0;
    std::string rewardType;
    int64_t rewardValue = 0;
};

/// A stage with a single reward: an amount of a coin, or "DropBox" and the box to draw from once.
struct SingleRewardStageTable : StageTable {
    std::string rewardType;
    int rewardValue = 0;
};

/// A rung of the weekly thief ladder.
struct ThiefStageTable : SingleRewardStageTable, StageDebuffs {};

/// A rung of the weekly prison ladder.
struct PrisonStageTable : SingleRewardStageTable, StageDebuffs {};

/// A stop of the trip.
struct TripStageTable : SingleRewardStageTable {
    std::string conceptDescId;
};

/// One kind of attack of a raid boss.
struct DamageInfo {
    void ChangePercent(double percent) { damagePercent = percent; }

    std::string damageType;
    int64_t damageValue = 0;
    double damagePercent = 0;
};

/// A raid boss, whose health carries over between attempts.
struct RaidStageTable : StageDebuffs {
    int raidStageId = 0;
    std::string mapName;
    int64_t chapterId = 0;
    std::string chapterNameDescId;
    std::string stageNameDescId;
    std::string stageType;
    std::string bossNameId;
    std::string bossDescId;
    double stageClearLimitTime = 0;
    int64_t enemyId = 0;
    double enemyHp = 0;
    int enemyHpLine = 0;
    double attributeHoldingTime = 0;
    float enemyAttackDelay = 0;
    std::vector<std::string> liDamageTypes;
    std::vector<int64_t> liDamageValues;
    std::vector<double> liDamagePercents;
    float persistentDelayTime = 0;
    int64_t persistentCount = 0;
    std::vector<std::string> liRewardTypes;
    std::vector<int64_t> liRewardValues;
    int64_t failRewardValue = 0;
    OrderedMap<std::string, DamageInfo> dicDamagePercents; ///< By rising chance, holding running totals.
};

} // namespace varnok
