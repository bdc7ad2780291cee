/*
 * Describes the raid tables: the party order, the boss's remaining health, and two rows that carry
 * ranking scores. The first two load into UserData and are written back from it. The ranking rows
 * are written only, from a fixed score for the raid and from the player's rank data for the hard
 * rift.
 */
#include "data/CDataManager.h"
#include "state/tables/TableShapes.h"

namespace varnok {
namespace {

constexpr int kFirstRaidStage = 1;
/// The raid's real score goes through the ranking commands; a save of its row only ever writes this.
constexpr int kSavedRaidScore = 5;

Param RowOf(std::string_view column, const auto& value) {
    Param row;
    row.Add(column, value);
    return row;
}

UserTable PartyOrder() {
    static constexpr std::string_view kColumn = "CharacterOrder";
    UserTable table{"RaidCharacterOrderData"};
    table.makeDefault = [](UserData& user) { user.raidCharacterOrderData = {}; };
    table.read = [](UserData& user, const Json& row) {
        user.raidCharacterOrderData = {ReadList<std::string>(row, kColumn)};
        return Repair::None;
    };
    table.write = [](const UserData& user) { return RowOf(kColumn, user.raidCharacterOrderData.liRaidChracterOrder); };
    table.onLoaded = [](UserData& user) {
        // Gives the list exactly one entry a position: a shorter one, including the empty default,
        // is filled with kNotEquipped and a longer one is cut.
        user.raidCharacterOrderData.liRaidChracterOrder.resize(RaidCharacterOrderData::kPositions, kNotEquipped);
    };
    return table;
}

UserTable Boss() {
    UserTable table =
        SingleRecordTable("RaidData", &UserData::raidData,
                          {{"CurrentEnemyHP", &RaidData::currentEnemyHp},
                           {"RaidStageTicketUsedCount", &RaidData::raidStageTicketUsedCount, Presence::Optional}},
                          Repair::Save);
    table.makeDefault = [](UserData& user) {
        // A new player faces the first stage's boss at full health.
        user.raidData = {.currentEnemyHp = CDataManager::dicRaidStageTable.At(kFirstRaidStage).enemyHp};
    };
    return table;
}

/// A row that exists only so that the player can be ranked. Nothing is read from it.
UserTable RankRow(std::string_view name, std::string_view column, Json (*savedScore)(const UserData&)) {
    UserTable table{name};
    table.makeDefault = [](UserData&) {};
    // The table name doubles as the name of an eRankType value, so renaming one without the other
    // breaks the parse. The lambdas keep views of name and column, whose text must outlive the
    // table; the literals below do.
    table.firstRow = [=] { return RowOf(column, RankData::EmptyScore(EnumUtil<eRankType>::Parse(name))); };
    table.read = [](UserData&, const Json&) { return Repair::None; };
    table.write = [=](const UserData& user) { return RowOf(column, savedScore(user)); };
    return table;
}

} // namespace

std::vector<UserTable> RaidTables() {
    return {PartyOrder(), Boss(),
            RankRow("Rank_RaidStage", "RankRaidStageClear", [](const UserData&) { return Json(kSavedRaidScore); }),
            RankRow("Rank_RiftHardStage", "RankRiftHardStageClear",
                    [](const UserData& user) { return Json(user.rankData.rankRiftHardStage.score); })};
}

} // namespace varnok
