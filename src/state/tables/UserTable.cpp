/*
 * Gathers the tables of every topic into one map on the first lookup and finds them there by name.
 */
#include "state/tables/UserTable.h"

#include <map>

namespace varnok {
namespace {

std::map<std::string_view, UserTable> GatherTables() {
    std::map<std::string_view, UserTable> tables;
    for (const auto topic :
         {ProgressTables, TrainingTables, ItemTables, CollectibleTables, LimitTables, RewardTables, RaidTables}) {
        for (const UserTable& table : topic()) {
            // Of two tables with the same name, `emplace` keeps the first.
            tables.emplace(table.name, table);
        }
    }
    return tables;
}

} // namespace

const UserTable* FindUserTable(std::string_view name) {
    // Lives until the program ends, so returned pointers stay valid.
    static const std::map<std::string_view, UserTable> tables = GatherTables();
    const auto found = tables.find(name);
    return found == tables.end() ? nullptr : &found->second;
}

} // namespace varnok
