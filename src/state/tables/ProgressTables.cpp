/*
 * Describes the tables that hold how far a player has come: level, stages, coins, first clears,
 * guide missions and first actions. The stage row and the first-clear row belong together, because
 * the length of the clear lists follows the stage the player may enter. Reading or defaulting the
 * clears therefore needs the stage numbers in UserData beforehand, and the read may lower those
 * numbers when the two rows disagree. In that case it asks for both tables to be saved.
 */
#include "data/CDataManager.h"
#include "protocol/StageColumns.h"
#include "state/tables/TableShapes.h"

namespace varnok {
namespace {

UserTable Player() {
    UserTable table = SingleRecordTable("PlayerData", &UserData::playerData,
                                        {{"level", &PlayerData::level},
                                         {"exp", &PlayerData::exp},
                                         {"gainRewardGemLevel", &PlayerData::gainRewardGemLevel}});
    table.loadsWithoutBlocking = true;
    return table;
}

UserTable Stages() {
    // Paired by position with kStageDataColumns, so both must keep the same order. Too many fields
    // fail to compile, but too few leave null member pointers at the end.
    constexpr std::array<int StageData::*, kStageDataColumns.size()> kFields = {
        &StageData::normalPossibleStage, &StageData::hardPossibleStage,    &StageData::riftPossibleStage,
        &StageData::swordPossibleStage,  &StageData::axePossibleStage,     &StageData::spearPossibleStage,
        &StageData::macePossibleStage,   &StageData::wantedPossibleStage,  &StageData::raidPossibleStageType1,
        &StageData::thiefPossibleStage,  &StageData::riftHardPossibeStage, &StageData::tripPossibleStage,
        &StageData::prisonPossibleStage};
    std::vector<Column<StageData>> columns;
    for (size_t i = 0; i < kFields.size(); ++i) {
        columns.emplace_back(kStageDataColumns[i].name, kFields[i], Presence::Optional);
    }
    UserTable table =
        SingleRecordTable("StageData", &UserData::stageData, Columns<StageData>(columns), Repair::SaveAndReload);
    // Cleared after the helper has run, so this table offers no way of its own to make default
    // stage data.
    table.makeDefault = nullptr;
    return table;
}

UserTable Coins() {
    UserTable table{.name = "CoinData", .loadsWithoutBlocking = true};
    table.read = [](UserData& user, const Json& row) {
        // Starting from an empty wallet keeps coins of an earlier load from surviving a reload.
        user.coinData = {};
        return user.coinData.LoadCoinData(row) ? Repair::SaveAndReload : Repair::None;
    };
    table.write = [](const UserData& user) { return user.coinData.ToParam(); };
    // When saves are batched, SaveTogether calls this while building the row and uses the result
    // in place of the note's gain data.
    table.takeGainData = [](UserData& user) { return user.coinData.GetGainCoinsData(); };
    return table;
}

/// Where the first clears of the normal or the hard stages are kept.
struct ClearLadder {
    std::string_view flagColumn;
    std::string_view timeColumn;
    std::vector<bool> StageFirstClearData::*flags;
    std::vector<int> StageFirstClearData::*times;
    int StageData::*possibleStage;
    const OrderedMap<int, StageTable>* chart;

    // Keeps both lists at one entry a stage, stage n at index n - 1. Growing adds uncleared stages
    // without a time; shrinking drops the highest stages.
    void Resize(UserData& user, int stages) const {
        (user.stageFirstClearData.*flags).resize(stages, false);
        (user.stageFirstClearData.*times).resize(stages, StageFirstClearData::kNoClearTime);
    }

    /// What undoing a half-saved clear changed.
    struct Undone {
        bool clears = false;
        bool stage = false;
    };

    // Loads one ladder and brings it into line with the stage number already in UserData, which it
    // may lower. The result says which of the two tables no longer matches its stored row.
    Undone Read(UserData& user, const Json& row, bool hasTimes) const {
        StageFirstClearData& clears = user.stageFirstClearData;
        clears.*flags = ReadList<bool>(row, flagColumn);
        clears.*times = hasTimes ? ReadList<int>(row, timeColumn) : std::vector<int>();
        const StageFirstClearData asStored = clears;

        // A clear is saved in both tables. One that reached only one of them is undone, to be played and paid again.
        // It has a time; an older row's flag of the stage at hand, without one, was never such a clear.
        int& stage = user.stageData.*possibleStage;
        const int storedStage = stage;
        // The stage may not run ahead of the flags: stage 5 with four flags goes back to 4. The
        // outer max keeps it at 1 when the list is empty.
        stage = std::max(1, std::min(stage, static_cast<int>((clears.*flags).size())));
        const std::vector<int>& clearTimes = clears.*times;
        const bool hasHalfSavedClear =
            std::ssize(clearTimes) >= stage && clearTimes[stage - 1] != StageFirstClearData::kNoClearTime;
        // The stage at hand should not have a time yet. With stage 4 and times for all of 1 to 4,
        // the clear was stored but the next stage was not, so cutting to 3 and growing back to 4
        // blanks the entry. The chart's last stage is left alone, since clearing it opens no
        // further one.
        if (hasTimes && stage < chart->Count() && hasHalfSavedClear) {
            Resize(user, stage - 1);
        }
        Resize(user, stage);
        return {.clears = clears.*flags != asStored.*flags || clears.*times != asStored.*times,
                .stage = stage != storedStage};
    }
};

// Holds the addresses of the charts, not their contents, so it can be a constant although the
// charts are filled at run time.
constexpr ClearLadder kClearLadders[] = {
    {"NormalStageFirstClear", "NormalStageClearTime", &StageFirstClearData::liIsNormalStageFirstClear,
     &StageFirstClearData::liNormalStageClearTime, &StageData::normalPossibleStage, &CDataManager::dicStageTable},
    {"HardStageFirstClear", "HardStageClearTime", &StageFirstClearData::liIsHardStageFirstClear,
     &StageFirstClearData::liHardStageClearTime, &StageData::hardPossibleStage, &CDataManager::dicHardStageTable},
};

UserTable FirstClears() {
    UserTable table{"StageFirstClearData"};
    table.makeDefault = [](UserData& user) {
        user.stageFirstClearData = {};
        for (const ClearLadder& ladder : kClearLadders) {
            // A player at stage 30 without this row gets 30 uncleared entries; a stage of 0 still
            // gets one.
            ladder.Resize(user, std::max(1, user.stageData.*ladder.possibleStage));
        }
    };
    table.read = [](UserData& user, const Json& row) {
        const bool hasTimes = row.Contains(kClearLadders[0].timeColumn);
        // What was undone is stored as well, so that the server keeps the road that is played.
        ClearLadder::Undone undone;
        for (const ClearLadder& ladder : kClearLadders) {
            const ClearLadder::Undone here = ladder.Read(user, row, hasTimes);
            undone.clears |= here.clears;
            undone.stage |= here.stage;
        }
        // A lowered stage lives in the stage table, so saving the clears alone would leave the two
        // rows in disagreement again.
        if (undone.stage) {
            return Repair::SaveWithStages;
        }
        return SaveIf(!hasTimes || undone.clears);
    };
    table.write = [](const UserData& user) {
        Param row;
        for (const ClearLadder& ladder : kClearLadders) {
            const std::vector<bool>& flags = user.stageFirstClearData.*ladder.flags;
            // Flags are stored as numbers: true, false becomes 1, 0.
            row.Add(ladder.flagColumn, std::vector<int>(flags.begin(), flags.end()));
            row.Add(ladder.timeColumn, user.stageFirstClearData.*ladder.times);
        }
        return row;
    };
    return table;
}

UserTable Guide() {
    UserTable table =
        SingleRecordTable("GuideMissionData", &UserData::guideMissionData,
                          {{"guideMissionNumber", &GuideMissionData::guideMissionNumber},
                           {"activateCount", &GuideMissionData::activateCount},
                           {"varnokMissionNumber", &GuideMissionData::varnokMissionNumber, Presence::Optional}},
                          Repair::Save);
    table.loadsWithoutBlocking = true;
    return table;
}

UserTable FirstActions() {
    return SingleRecordTable(
        "UserFirstActionData", &UserData::userFirstActionData,
        {{"isFirstStageClear", &UserFirstActionData::isFirstStageClear, Presence::Optional},
         {"isFirstAttackUpBoost", &UserFirstActionData::isFirstAttackUpBoost, Presence::Optional},
         {"isFirstAttackSpeedBoost", &UserFirstActionData::isFirstAttacSpeedBoost, Presence::Optional},
         {"isFirstMoveSpeedBoost", &UserFirstActionData::isFirstMoveSpeedBoost, Presence::Optional}},
        Repair::SaveAndReload);
}

} // namespace

std::vector<UserTable> ProgressTables() {
    return {Player(), Stages(), Coins(), FirstClears(), Guide(), FirstActions()};
}

} // namespace varnok
