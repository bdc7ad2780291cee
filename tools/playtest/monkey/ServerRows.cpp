/*
 * Compares the player's tables, written out as a save would write them, with the rows in the
 * server's store, and reads or puts single rows there. FindDifferences takes the tables one at a
 * time, Compare goes through a table's fields, and IsSame descends into whatever a field holds.
 * Each call opens the store anew and expects it to exist already.
 */
#include "tools/playtest/monkey/ServerRows.h"

#include <cmath>

#include <fmt/format.h>

#include "base/Json.h"
#include "base/Paths.h"
#include "protocol/TableNames.h"
#include "server/store/Store.h"
#include "state/tables/UserTable.h"

namespace varnok {
namespace {

/// Rows that exist only so that the player can be ranked: nothing is read from them, and the scores live elsewhere.
constexpr std::array<std::string_view, 2> kRankRows{"Rank_RaidStage", "Rank_RiftHardStage"};

/// Floats are written from a float here and read back as a double there.
constexpr double kFloatTolerance = 1e-5;

// Declared ahead because lists and objects are compared through it, and it calls their comparisons
// in turn.
bool IsSame(const Json& here, const Json& there);

/// A list or an object travels as a text that holds its JSON.
std::optional<Json> Nested(const Json& value) {
    // Only the first character is looked at. If the text then does not parse, IsSame goes on to
    // compare it as plain text.
    if (!value.IsString() || !(value.AsString().starts_with('[') || value.AsString().starts_with('{'))) {
        return std::nullopt;
    }
    return Json::TryParse(value.AsString());
}

bool IsSameList(const std::vector<Json>& here, const std::vector<Json>& there) {
    return here.size() == there.size() && std::ranges::equal(here, there, IsSame);
}

// The order of members does not matter. A member that only the server has is caught by the size.
bool IsSameObject(const Json& here, const Json& there) {
    return here.Size() == there.Size() && std::ranges::all_of(here.Members(), [&](const Json::Member& member) {
               const Json* other = there.Find(member.first);
               return other && IsSame(member.second, *other);
           });
}

bool IsSame(const Json& here, const Json& there) {
    if (here.IsNumber() && there.IsNumber()) {
        const double a = here.AsDouble();
        const double b = there.AsDouble();
        // The tolerance grows with the larger value: 1000 and 1000.005 differ by 0.005, within
        // about 0.01, and count as the same. Near zero it shrinks to almost nothing, so 0 and
        // 0.000001 differ.
        return a == b || std::abs(a - b) <= kFloatTolerance * std::max(std::abs(a), std::abs(b));
    }
    if (const std::optional<Json> nestedHere = Nested(here)) {
        const std::optional<Json> nestedThere = Nested(there);
        // Parsed JSON is compared rather than its text, so spacing and member order inside it make
        // no difference.
        return nestedThere && IsSame(*nestedHere, *nestedThere);
    }
    if (here.IsArray() && there.IsArray()) {
        return IsSameList(here.Elements(), there.Elements());
    }
    if (here.IsObject() && there.IsObject()) {
        return IsSameObject(here, there);
    }
    return here == there;
}

/// The first field that differs, or nothing.
std::optional<std::string> Compare(std::string_view table, const Json& here, const Json& there) {
    // Walks this side's fields only, so an extra field in the server's row is not reported,
    // whereas inside a nested object it would be.
    for (const auto& [key, value] : here.Members()) {
        const Json* other = there.Find(key);
        if (!other) {
            return fmt::format("{}: {} is {} here but missing on the server", table, key, value.Dump());
        }
        if (!IsSame(value, *other)) {
            return fmt::format("{}: {} is {} here but {} on the server", table, key, value.Dump(), other->Dump());
        }
    }
    return std::nullopt;
}

} // namespace

std::filesystem::path ServerRows::Folder() {
    return Paths::Data() / "server";
}

std::vector<std::string> ServerRows::FindDifferences(const UserData& user, int64_t usn,
                                                     const std::filesystem::path& folder) {
    server::Store store(folder, server::Database::Mode::OpenExisting);
    // One snapshot serves the whole loop over the tables.
    server::Snapshot reading(store);
    std::vector<std::string> differences;
    for (const std::string_view table : kUserDataTableNames) {
        const UserTable* shape = FindUserTable(table);
        const std::optional<server::StoredRow> row = reading.accounts.FindRow(usn, table);
        if (!row) {
            // Asked before the rank rows are passed over: their contents are ignored, but a
            // missing one is still reported.
            differences.push_back(fmt::format("{}: the server keeps no row", table));
        } else if (std::ranges::find(kRankRows, table) != kRankRows.end()) {
            continue;
        } else if (const std::optional<std::string> difference =
                       Compare(table, shape->write(user).GetParam(), Json::Parse(row->fields))) {
            differences.push_back(*difference);
        }
    }
    return differences;
}

std::optional<std::string> ServerRows::Find(int64_t usn, std::string_view table, const std::filesystem::path& folder) {
    server::Store store(folder, server::Database::Mode::OpenExisting);
    const std::optional<server::StoredRow> row = server::Snapshot(store).accounts.FindRow(usn, table);
    return row ? std::optional(row->fields) : std::nullopt;
}

// Commit comes only after PutRow has returned, so it is not reached when that throws.
void ServerRows::Put(int64_t usn, std::string_view table, std::string_view fields,
                     const std::filesystem::path& folder) {
    server::Store store(folder, server::Database::Mode::OpenExisting);
    server::Transaction writing(store);
    writing.accounts.PutRow(usn, table, fields);
    writing.Commit();
}

} // namespace varnok
