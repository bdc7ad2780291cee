#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "protocol/Param.h"

namespace varnok {

class UserData;

/// What a stored row needs, once it has been read.
enum class Repair {
    None,
    Save,
    SaveWithWallet, ///< The repair also paid coins.
    SaveWithStages, ///< The repair also moved the player back on a road of stages.
    SaveAndReload,  ///< The row was converted from an older form, and the new one is read afresh.
};

constexpr Repair SaveIf(bool isNeeded) {
    return isNeeded ? Repair::Save : Repair::None;
}

/// What is particular to one of the player's tables. TableSync has the steps that all of them share.
struct UserTable {
    std::string_view name;
    /// Makes a new player's records. Without it the server makes his row.
    std::function<void(UserData&)> makeDefault{};
    /// Replaces the records, with whatever an older row lacks filled in. Throws JsonError for a damaged row.
    std::function<Repair(UserData&, const Json& row)> read{};
    std::function<Param(const UserData&)> write{};
    /// Derives what hangs on the records, after they were made or read.
    std::function<void(UserData&)> onLoaded{};
    /// A new player's row, where it is not what `write` gives.
    std::function<Param()> firstRow{};
    /// Takes the gain data of a save from the records, where the caller does not supply it.
    std::function<std::string(UserData&)> takeGainData{};
    bool loadsWithoutBlocking = false;
    int saveAttempts = 1;
};

/// No pointer for a name that is no table's.
const UserTable* FindUserTable(std::string_view name);

// The tables, by topic.
std::vector<UserTable> ProgressTables();
std::vector<UserTable> TrainingTables();
std::vector<UserTable> ItemTables();
std::vector<UserTable> CollectibleTables();
std::vector<UserTable> LimitTables();
std::vector<UserTable> RewardTables();
std::vector<UserTable> RaidTables();

} // namespace varnok
