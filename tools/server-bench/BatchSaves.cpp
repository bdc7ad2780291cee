/*
 * Times saves of player tables against a running server and prints the medians. One guest signs in
 * and sends every request through a single client, one after another. Table builds a signed row,
 * Order numbers the request where wanted, and Send adds the guest's identity and posts it. The
 * counters run on through all the measurements, so no row or request id comes twice.
 */
#include "tools/server-bench/BatchSaves.h"

#include <algorithm>
#include <chrono>
#include <stdexcept>
#include <vector>

#include <fmt/format.h>
#include <httplib.h>

#include "base/Json.h"
#include "protocol/SaveTerms.h"
#include "protocol/ServerPaths.h"
#include "protocol/WriteToken.h"
#include "protocol/ZRNetAPI.h"
#include "tools/server-bench/Guest.h"
#include "tools/server-bench/Timing.h"

namespace varnok::server {
namespace {

// The length of the padded text inside the row; the JSON around it adds 12 bytes, which makes
// 1036.
constexpr size_t kRowBytes = 1024;
/// The tables that a claim saves together: the reward's wallet, the record of the claim, a mission's count and a box.
constexpr const char* kClaimTables[] = {"CoinData", "GuideMissionData", "MissionData", "GachaRewardData"};
constexpr int kFewestTables = 2;

/// A signed-in guest who saves as the game does, each request with an id and each save with its place in the order.
class Saver {
public:
    explicit Saver(const std::string& address) : http(address) {
        http.set_keep_alive(true);
        http.set_tcp_nodelay(true);
        http.set_read_timeout(std::chrono::minutes(1));
        identity = SignInGuest(http);
    }

    /// Each save's row differs from the one before, since SQLite does not write a row that has not changed.
    Json Table(const std::string& table) {
        // The count is filled up with x to the full width: the first row holds a 1 and 1023 x's.
        const std::string row = fmt::format(R"({{"items":"{:x<{}}"}})", ++count, kRowBytes);
        const std::string time = "0";
        // The token is made from the very time and row that are sent, so a change to either must
        // go into both places.
        return Json::Object({{"table", table},
                             {"field_data", row},
                             {"curtime", time},
                             {"token", MakeWriteToken(identity["usn"].AsLong(), time, row)}});
    }

    void Save(const std::string& table, bool isOrdered) {
        Json fields = Table(table);
        if (isOrdered) {
            Order(fields);
        }
        Send(ZRNetAPI::DB_UPDATE, fields);
    }

    // Takes at most as many tables as kClaimTables has. Every table carries its own token, but the
    // batch has one id and one place in the order.
    void SaveTogether(int tableCount) {
        Json tables = Json::Array();
        for (int table = 0; table < tableCount; ++table) {
            tables.Add(Table(kClaimTables[table]));
        }
        Json fields = Json::Object({{std::string(kBatchTablesField), std::move(tables)}});
        Order(fields);
        Send(ZRNetAPI::DB_UPDATE_BATCH, fields);
    }

private:
    void Order(Json& fields) {
        // Raises the counter that the next line reads, so the two agree: the third ordered request
        // gets "be9c4-3" and place "3".
        fields.Set(kRequestIdField, fmt::format("be9c4-{}", ++requests));
        fields.Set(kSaveOrderField, std::to_string(requests));
    }

    std::string Send(const ZRNetAPI& command, Json fields) {
        for (const auto& [key, value] : identity.Members()) {
            fields.Set(key, value);
        }
        return PostCommand(http, command, fields);
    }

    httplib::Client http;
    Json identity = Json::Object();
    int count = 0;
    int requests = 0;
};

} // namespace

void MeasureBatchSaves(const std::string& address, int runs) {
    Saver saver(address);
    // With four tables and a fewest of two this is 3, and index 0, 1 and 2 stand for claims of 2,
    // 3 and 4 tables.
    constexpr int kSizes = std::size(kClaimTables) - kFewestTables + 1;
    std::vector<double> older;
    std::vector<double> ordered;
    std::vector<std::vector<double>> together(kSizes);
    std::vector<std::vector<double>> oneByOne(kSizes);
    for (int run = 0; run < runs; ++run) {
        // Every run times each kind once, so a slow spell of the machine falls on all of them
        // rather than on one.
        older.push_back(Milliseconds([&] { saver.Save(kClaimTables[0], false); }));
        ordered.push_back(Milliseconds([&] { saver.Save(kClaimTables[0], true); }));
        for (int size = 0; size < kSizes; ++size) {
            const int tableCount = kFewestTables + size;
            together[size].push_back(Milliseconds([&] { saver.SaveTogether(tableCount); }));
            // One figure covers the whole loop: for three tables, three requests with an id and a
            // place each, against the single request of the batch.
            oneByOne[size].push_back(Milliseconds([&] {
                for (int table = 0; table < tableCount; ++table) {
                    saver.Save(kClaimTables[table], true);
                }
            }));
        }
    }
    fmt::print("1 KB save, without and with its request id and order   {:.3f} ms, {:.3f} ms\n", Median(older),
               Median(ordered));
    for (int size = 0; size < kSizes; ++size) {
        fmt::print("a claim of {} tables of 1 KB, in one batch; one by one    {:.3f} ms; {:.3f} ms\n",
                   kFewestTables + size, Median(together[size]), Median(oneByOne[size]));
    }
}

} // namespace varnok::server
