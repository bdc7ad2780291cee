#pragma once

#include <algorithm>
#include <concepts>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "base/CommonExtention.h"
#include "base/Format.h"
#include "state/tables/Columns.h"

namespace varnok {

/// A column whose cells hold a record's own short list as one text, such as "1,0,0". An array ignores surplus entries
/// and keeps its fresh values for missing ones.
template <class Record, class List>
Column<Record> CommaListColumn(std::string_view name, List Record::*field, Presence presence = Presence::Required) {
    using Entry = typename List::value_type;
    const auto read = [field](Record& record, const Json& cell) {
        std::vector<Entry> entries;
        if (const std::string text = GetString(cell); !text.empty()) {
            SplitArray(text, entries);
        }
        List& list = record.*field;
        if constexpr (std::same_as<List, std::vector<Entry>>) {
            list = std::move(entries);
        } else {
            std::copy_n(entries.begin(), std::min(entries.size(), list.size()), list.begin());
        }
    };
    const auto write = [field](const Record& record) {
        std::string text;
        std::string_view separator;
        for (const Entry& entry : record.*field) {
            text.append(std::exchange(separator, ","));
            // A saved float is written in full, so that it reads back as the same float: seven digits show it, but
            // do not always hold it.
            if constexpr (std::floating_point<Entry>) {
                text.append(fmt::format("{}", entry));
            } else {
                text.append(ToText(ToCell(entry)));
            }
        }
        return Json(text);
    };
    return {name, read, write, presence};
}

} // namespace varnok
