/*
 * Builds the stage registries of CDataManager, one for each kind of stage. Most setters hand
 * LoadChapters a registry, an id column and a callback; it reads the common field columns and the
 * chapter, lets the callback add the rest, then registers the finished stage. Daily stages have no
 * chapter number and raids have a single enemy, so both run their own loop. Small readers for
 * rewards, debuffs and raid attacks are combined as each chart needs them, and raid attack chances
 * are also turned into running totals.
 */
#include "data/CDataManager.h"
#include "data/loaders/Loaders.h"

namespace varnok::loaders {
namespace {

/// The columns that every stage on a field has: its map, its texts and its enemies.
template <typename Table>
Table ReadField(const ChartRow& row, std::string_view idColumn) {
    // `Table` must be default constructible and have all the members assigned below under these
    // exact names. A stage type that lacks one fails to compile at the setter that uses it, not at
    // run time.
    Table stage;
    stage.stage_TableId = row.Int(idColumn);
    stage.mapName = row.Text("Map_Img");
    stage.stageAttribute = row.Text("Stage_Attribute");
    stage.chapterNameDescId = row.Text("Main_Desc");
    stage.stageNameDescId = row.Text("Sub_Desc");
    stage.stageType = row.Text("Stage_Type");
    stage.bossNameId = row.Text("Boss_Name");
    stage.bossDescId = row.Text("Boss_Desc");
    stage.stageClearLimitTime = row.Float("Stage_Clear_Limit_Time");
    stage.liEnemyIds = row.IntList("Enemy_Id");
    stage.liEnemyHps = row.LongList("Enemy_Hp");
    stage.liEnemyHpLines = row.IntList("Enemy_Hp_Line");
    stage.liEnemyDamages = row.LongList("Enemy_Damage");
    stage.liEnemyDistances = row.IntList("Stage_Distance");
    stage.liFlyMoveWaveMonsterIndexs = row.IntList("Fly_Move_Distance");
    return stage;
}

/// Loads a chart of stages grouped in chapters; `readOwnColumns` adds what is particular to it.
template <typename Table, typename ReadOwnColumns>
void LoadChapters(const ChartReader& chart, OrderedMap<int, Table>& registry, std::string_view idColumn,
                  ReadOwnColumns readOwnColumns) {
    // `Table` is deduced from the registry, so the callback receives the exact stage type that the
    // registry stores. This is what lets callbacks with an `auto&` parameter reach members that
    // only one kind of stage has.
    for (const ChartRow& row : chart) {
        Table stage = ReadField<Table>(row, idColumn);
        stage.chapterId = row.Int("Chapter_Info");
        // The callback has to run before Register, because the stage is moved away there and
        // anything written to it afterwards would be lost. It runs after the common columns, so it
        // can also read or replace what they set.
        readOwnColumns(row, stage);
        row.Register(registry, idColumn, std::move(stage));
    }
}

// The rewards that daily stages share with the chapter stages. They are split from ReadFullRewards
// because the daily loader reads no gem, drop box or experience columns.
void ReadBasicRewards(const ChartRow& row, StageTable& stage) {
    stage.rewardTrainingPoint = row.Long("Reward_Traning_Point");
    stage.rewardGoldMin = row.Int("Reward_Gold_Min");
    stage.rewardGoldMax = row.Int("Reward_Gold_Max");
}

// Adds gems, drop boxes and experience to the basic rewards. It takes a `StageTable&`, so the rift
// stages that pass through it must be usable as a StageTable too. The Min and Max columns are
// stored as a pair of bounds; no amount is drawn while loading.
void ReadFullRewards(const ChartRow& row, StageTable& stage) {
    ReadBasicRewards(row, stage);
    stage.rewardGem = row.Long("Reward_Cash");
    stage.firstRewardGem = row.Long("First_Reward_Cash");
    stage.dropBoxId = row.Int("DropBox_Id");
    stage.dropBoxCountMin = row.Int("DropBox_Min");
    stage.dropBoxCountMax = row.Int("DropBox_Max");
    stage.dropBoxGradeMin = row.Int("DropBox_Grade_Min");
    stage.dropBoxGradeMax = row.Int("DropBox_Grade_Max");
    stage.rewardExp = row.Long("Reward_Exp");
}

void ReadEventRewards(const ChartRow& row, StageTable& stage) {
    stage.liEventRewardTypes = row.TextList("Reward_Event_Type");
    stage.liEventRewardValues = row.LongList("Reward_Event_Value");
}

// For stages that pay one kind of reward. The value is read as an Int, which is why wanted stages,
// whose value is a Long, do not use this reader.
void ReadSingleReward(const ChartRow& row, SingleRewardStageTable& stage) {
    stage.rewardType = row.Text("Reward_Type");
    stage.rewardValue = row.Int("Reward_Value");
}

void ReadDebuffs(const ChartRow& row, StageDebuffs& stage) {
    stage.liDebuffSkillList = row.TextList("Debuff_Skill_List");
    stage.liDebuffSkillValue = row.LongList("Debuff_Skill_Value");
}

// The extra columns of the thief and prison stages. As a template it takes the concrete stage once
// and passes it on as two different types, SingleRewardStageTable and StageDebuffs, so `Table`
// must convert to both.
template <typename Table>
void ReadLadderColumns(const ChartRow& row, Table& stage) {
    ReadSingleReward(row, stage);
    ReadDebuffs(row, stage);
}

// Reads the attacks of a raid boss as three lists matched by position, joins them into
// `dicDamagePercents` by damage type, and then replaces the separate chances with running totals.
// The lists themselves keep the raw values in chart order.
void ReadRaidAttacks(const ChartRow& row, RaidStageTable& stage) {
    stage.enemyAttackDelay = row.Float("Enemy_Attack_Delay");
    stage.liDamageTypes = row.TextList("Damage_Type");
    stage.liDamageValues = row.LongList("Damage_Value");
    stage.liDamagePercents = row.DoubleList("Damage_Percent");
    stage.persistentDelayTime = row.Float("Persistent_Delay");
    stage.persistentCount = row.Long("Persistent_Count");

    // Damage_Type sets the number of attacks. The other two lists are indexed up to this count, so
    // they are checked before the loop. They may be longer: with 3 types and 4 values the check
    // passes and the fourth value is left out of the map.
    const size_t kinds = stage.liDamageTypes.size();
    if (stage.liDamageValues.size() < kinds) {
        row.Fail("Damage_Value", "has fewer entries than Damage_Type");
    }
    if (stage.liDamagePercents.size() < kinds) {
        row.Fail("Damage_Percent", "has fewer entries than Damage_Type");
    }
    for (size_t i = 0; i < kinds; ++i) {
        const std::string& kind = stage.liDamageTypes[i];
        // The check must come before the assignment below, which would add the key itself. Without
        // it a repeated type would replace the earlier attack, and the share of that attack would
        // be missing from the totals.
        if (stage.dicDamagePercents.Contains(kind)) {
            row.Fail("Damage_Type", fmt::format("names \"{}\" twice", kind));
        }
        stage.dicDamagePercents[kind] = {kind, stage.liDamageValues[i], stage.liDamagePercents[i]};
    }

    // Sorting must come before the summing, since each total depends on the entries in front of
    // it. The order is ascending, from the rarest attack to the most frequent.
    stage.dicDamagePercents.Sort(
        [](const auto& a, const auto& b) { return a.second.damagePercent < b.second.damagePercent; });
    double total = 0;
    // Each attack's own chance is added before ChangePercent receives the total; the other way
    // round, the sum would count a total instead of a share. Chances of 50, 20 and 30 are sorted
    // to 20, 30 and 50, and the totals handed over are 20, 50 and 100.
    for (auto& [kind, attack] : stage.dicDamagePercents) {
        total += attack.damagePercent;
        attack.ChangePercent(total);
    }
}

} // namespace

void SetStageTable(const ChartReader& chart) {
    // Only this setter fills the cut scene and the offline rewards. `rewardDemonSoul` is a member
    // of the same StageTable type, but it keeps its default here because just the hard chart
    // provides it.
    LoadChapters(chart, CDataManager::dicStageTable, "StageTable_Id", [](const ChartRow& row, StageTable& stage) {
        ReadFullRewards(row, stage);
        stage.stageCutSceneId = row.Text("CutScene_Name");
        stage.liOfflineRewardTypes = row.TextList("Offline_Reward_Type");
        stage.liOfflineRewardValues = row.LongList("Offline_Reward_Value");
        ReadEventRewards(row, stage);
    });
}

void SetHardStageTable(const ChartReader& chart) {
    LoadChapters(chart, CDataManager::dicHardStageTable, "StageTable_Id", [](const ChartRow& row, StageTable& stage) {
        ReadFullRewards(row, stage);
        stage.rewardDemonSoul = row.Long("Reward_DemonSoul");
        ReadEventRewards(row, stage);
    });
}

void SetDailyStageTable(const ChartReader& chart) {
    for (const ChartRow& row : chart) {
        // Daily stages are grouped by attribute and available days instead of a chapter number, so
        // LoadChapters, which always reads Chapter_Info, does not fit. ReadField is still shared.
        auto stage = ReadField<DailyStageTable>(row, "DailyStageTable_Id");
        stage.chapterAttribute = row.Text("Chapter_Attribute");
        stage.liAvailableDays = row.TextList("Available_Day");
        ReadBasicRewards(row, stage);
        stage.rewardWeaponPointType = row.Text("Reward_Point_Type");
        stage.rewardWeaponPointValue = row.Long("Reward_Point_Value");
        row.Register(CDataManager::dicDailyStageTable, "DailyStageTable_Id", std::move(stage));
    }
}

void SetRiftStageTable(const ChartReader& chart) {
    // The generic parameter gives access to the rift points, while the calls to ReadFullRewards
    // and ReadDebuffs see the same stage as a StageTable and as a StageDebuffs.
    LoadChapters(chart, CDataManager::dicRiftStageTable, "StageTable_Id", [](const ChartRow& row, auto& stage) {
        ReadFullRewards(row, stage);
        stage.rewardRiftPoint = row.Long("Reward_RiftPoint");
        stage.rewardHardDemonSoul = row.Long("Reward_HardDemonSoul");
        ReadDebuffs(row, stage);
    });
}

void SetRiftHardStageTable(const ChartReader& chart) {
    LoadChapters(chart, CDataManager::dicRiftHardStageTable, "StageTable_Id", [](const ChartRow& row, auto& stage) {
        ReadFullRewards(row, stage);
        stage.rewardRiftHardPoint = row.Long("Reward_RiftHardPoint");
        ReadDebuffs(row, stage);
    });
}

void SetWantedStageTable(const ChartReader& chart) {
    LoadChapters(chart, CDataManager::dicWantedStageTable, "StageTable_Id", [](const ChartRow& row, auto& stage) {
        stage.previewMonsterSclae = row.Float("Boss_Scale");
        stage.rewardType = row.Text("Reward_Type");
        stage.rewardValue = row.Long("Reward_Value");
        ReadDebuffs(row, stage);
    });
}

void SetThiefStageTable(const ChartReader& chart) {
    // The template argument is spelled out because a bare function template has no single type
    // from which LoadChapters could deduce its callback parameter.
    LoadChapters(chart, CDataManager::dicThiefStageTable, "ThiefTable_Id", ReadLadderColumns<ThiefStageTable>);
}

void SetPrisonStageTable(const ChartReader& chart) {
    LoadChapters(chart, CDataManager::dicPrisonStageTable, "PrisonTable_Id", ReadLadderColumns<PrisonStageTable>);
}

void SetTripStageTable(const ChartReader& chart) {
    LoadChapters(chart, CDataManager::dicTripStageTable, "TripTable_Id", [](const ChartRow& row, auto& stage) {
        stage.conceptDescId = row.Text("Entrance_Desc");
        ReadSingleReward(row, stage);
    });
}

void SetRaidStageTable(const ChartReader& chart) {
    for (const ChartRow& row : chart) {
        // A raid does not go through ReadField: it has one enemy, so Enemy_Id, Enemy_Hp and
        // Enemy_Hp_Line are single values here and lists there. Some shared columns also have
        // another type, such as the time limit, a Double here and a Float there. A column added to
        // ReadField therefore has to be added here separately if raids need it.
        RaidStageTable stage;
        stage.raidStageId = row.Int("RaidStage_Id");
        stage.mapName = row.Text("Map_Img");
        stage.chapterId = row.Long("Chapter_Info");
        stage.chapterNameDescId = row.Text("Main_Desc");
        stage.stageNameDescId = row.Text("Sub_Desc");
        stage.stageType = row.Text("Stage_Type");
        stage.bossNameId = row.Text("Boss_Name");
        stage.bossDescId = row.Text("Boss_Desc");
        stage.stageClearLimitTime = row.Double("Stage_Clear_Limit_Time");
        stage.enemyId = row.Long("Enemy_Id");
        stage.enemyHp = row.Double("Enemy_Hp");
        stage.enemyHpLine = row.Int("Enemy_Hp_Line");
        stage.attributeHoldingTime = row.Double("Attribute_HoldingTime");
        ReadRaidAttacks(row, stage);
        stage.liRewardTypes = row.TextList("Reward_Type");
        stage.liRewardValues = row.LongList("Reward_Value");
        stage.failRewardValue = row.Long("Failed_Reward_Value");
        ReadDebuffs(row, stage);
        row.Register(CDataManager::dicRaidStageTable, "RaidStage_Id", std::move(stage));
    }
}

} // namespace varnok::loaders
