#pragma once

#include "state/UserData.h"
#include "state/tables/Columns.h"
#include "state/tables/UserTable.h"

// The two shapes that most tables have: one record, or one record for each row of a chart.

namespace varnok {

/// A table of one record, which a new player gets fresh. `whenIncomplete` answers a row without an optional column.
template <class Record>
UserTable SingleRecordTable(std::string_view name, Record UserData::*record,
                            std::type_identity_t<Columns<Record>> columns, Repair whenIncomplete = Repair::None) {
    UserTable table{name};
    table.makeDefault = [=](UserData& user) { user.*record = {}; };
    table.read = [=](UserData& user, const Json& row) {
        user.*record = columns.ReadOne(row);
        return columns.AreAllIn(row) ? Repair::None : whenIncomplete;
    };
    table.write = [=](const UserData& user) {
        Param row;
        columns.WriteOne(user.*record, row);
        return row;
    };
    return table;
}

/// What becomes of the rows that a chart gained after the player's row was stored.
enum class NewChartRows { Ignored, AddedInMemory, AddedAndSaved };

/// Records by id, one for each row of a chart. One whose chart row has gone is kept, and saved with the others.
template <class Key, class Record>
struct RecordSet {
    OrderedMap<Key, Record> UserData::*records;
    Key Record::*key;
    std::function<std::vector<Key>()> chartKeys;
    Columns<Record> columns;
    /// Completes a fresh record, which has its key, from the chart.
    std::function<void(Record&)> fill{};

    /// Gives a fresh record to each chart row that has none, and returns their keys.
    std::vector<Key> AddMissing(UserData& user) const {
        std::vector<Key> added = chartKeys();
        std::erase_if(added, [&](const Key& id) { return (user.*records).Contains(id); });
        for (const Key& id : added) {
            Record& record = (user.*records)[id];
            record.*key = id;
            if (fill) {
                fill(record);
            }
        }
        return added;
    }

    void MakeDefault(UserData& user) const {
        (user.*records).Clear();
        AddMissing(user);
    }

    /// Of a repeated id the first record holds.
    void Assign(UserData& user, const std::vector<Record>& stored) const {
        (user.*records).Clear();
        for (const Record& record : stored) {
            (user.*records).TryAdd(record.*key, record);
        }
    }

    Repair Read(UserData& user, const Json& row, NewChartRows newRows) const {
        Assign(user, columns.ReadMany(row));
        const bool hasGrown = newRows != NewChartRows::Ignored && !AddMissing(user).empty();
        return SaveIf(hasGrown && newRows == NewChartRows::AddedAndSaved);
    }

    Param Write(const UserData& user, Param row = {}) const {
        columns.WriteMany(std::views::values(user.*records), row);
        return row;
    }

    UserTable Table(std::string_view name, NewChartRows newRows) const {
        UserTable table{name};
        table.makeDefault = [set = *this](UserData& user) { set.MakeDefault(user); };
        table.read = [set = *this, newRows](UserData& user, const Json& row) { return set.Read(user, row, newRows); };
        table.write = [set = *this](const UserData& user) { return set.Write(user); };
        return table;
    }
};

template <class Key, class Row>
std::function<std::vector<Key>()> KeysOf(const OrderedMap<Key, Row>& chart) {
    return [&chart] { return chart.Keys(); };
}

} // namespace varnok
