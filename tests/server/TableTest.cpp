/*
 * Drives a running server through TestClient and checks which rows it stores, merges or refuses. A
 * write normally goes out signed for its player, and loading the table as JSON text then shows the
 * effect, down to member order and the spelling of numbers. The fixture keeps its folder when it
 * restarts the server, so rows can be checked after a restart as well. Refused commands are told
 * by the statusCode in the reply, whereas a body that is too large is told by the HTTP status. The
 * save log is filled and counted directly in the database, beside the running server.
 */
#include <thread>

#include <fmt/format.h>

#include "server/store/Store.h"
#include "tests/server/ServerTest.h"
#include "tools/server-bench/LargeRows.h"

namespace varnok::server {
namespace {

using Tables = ServerTest;

// Takes the name as Json rather than as a string, so that a case can send a name of the wrong
// type, such as 7.
Json Table(const Json& name) {
    return Json::Object({{"table", name}});
}

// The update changes z from 1 to 2 and adds text behind the members that were there; the second
// insert, with z as 3, leaves the row alone. The numbers are ones that a careless conversion would
// spoil: 9007199254740993 is 2^53 + 1, which a double cannot hold, and 2.0 must not come back as
// 2.
TEST_F(Tables, AnUpdateReplacesOnlyWhatItSendsAndAnInsertReplacesNothing) {
    TestClient player = Join();
    player.Ask("DB_INSERT",
               player.Signed("PetData", R"({"z":1,"exp":9007199254740993,"rate":2.0,"top":9223372036854775807})"));
    player.Save("PetData", R"({"z":2,"text":"검 a+b&c=100%\u0000'"})");
    player.Ask("DB_INSERT", player.Signed("PetData", R"({"z":3})"));
    // The restart makes the row come from the folder instead of the first server's memory. The
    // client must then connect to the new server's address, and keeps its login.
    Start();
    player.Connect(server->Address());
    EXPECT_EQ(player.Load("PetData"),
              R"([{"z":2,"exp":9007199254740993,"rate":2.0,"top":9223372036854775807,"text":"검 a+b&c=100%\u0000'"}])");
    EXPECT_EQ(Join().Load("PetData"), "[]");
}

TEST_F(Tables, ALargeSaveArrivesInEitherEncodingAndAHugeOneIsRefused) {
    TestClient player = Join();
    for (const bool multipart : {false, true}) {
        player.sendsMultipart = multipart;
        // Each filler is awkward for its encoding: a form escapes every % as %25, which makes
        // three million bytes of one million, while dashes look like the start of a multipart
        // boundary.
        const std::string row = Json::Object({{"items", std::string(1'000'000, multipart ? '-' : '%')}}).Dump();
        EXPECT_EQ(player.Save("InventoryData", row), 200);
        // Compares inside EXPECT_TRUE so that a failure does not print two texts of a megabyte.
        EXPECT_TRUE(player.Load("InventoryData") == "[" + row + "]");
    }
    // Sent with Post because SendForm expects the HTTP status 200. The small save after it shows
    // that the same client is still served.
    const std::string huge = "request=DB_UPDATE&data=" + std::string(9'000'000, 'x');
    EXPECT_EQ(player.Post("/main.php", huge, "application/x-www-form-urlencoded").status, 413);
    EXPECT_EQ(player.Save("InventoryData", "{}"), 200);
}

TEST_F(Tables, FourTablesHaveADefaultRowThatNeverReplacesProgress) {
    TestClient player = Join();
    // Loads the row after the insert, so the result is what the table holds, whether the insert
    // made it or found it there.
    const auto insertDefault = [&](const std::string& table) {
        player.Ask("DB_INSERT_DEFAULT", Table(table));
        return Json::Parse(player.Load(table)).Elements().at(0);
    };
    EXPECT_EQ(insertDefault("OneTimePurchaseLimitData").Dump(), R"({"PurchaseId":"[]","IsPurchase":"[]"})");
    EXPECT_EQ(insertDefault("PurchaseLimitData").Size(), 4u);
    EXPECT_EQ(insertDefault("StageData")["axePossibleStage"], 2001);

    const Json coins = insertDefault("CoinData");
    EXPECT_EQ(coins.Size(), 26u);
    EXPECT_THAT(coins["Vip_Point"].AsString(), testing::MatchesRegex("-?[0-9]+"));
    EXPECT_EQ(coins["EventCoinValues"], "[]");

    // With progress in the row, a second default insert must still load Gold as 77.
    player.Save("CoinData", R"({"Gold":"77"})");
    EXPECT_EQ(insertDefault("CoinData")["Gold"], "77");
}

TEST_F(Tables, BadInputGetsAClearErrorAndChangesNothing) {
    TestClient player = Join();
    TestClient other = Join();
    const std::string saved = R"({"level":5})";
    player.Save("PlayerData", saved);
    // Signs the very text it sends, so a refusal comes from the content and not from a token that
    // does not match.
    const auto write = [&](const std::string& fieldData) { return player.Signed("PlayerData", fieldData); };
    // Sets the field after signing. With level 99 in field_data, for example, the token still
    // belongs to level 1, and the save must fail.
    const auto writeWith = [&](std::string_view key, Json value) { return write(R"({"level":1})").Set(key, value); };
    const std::string deep = std::string(100'000, '[') + std::string(100'000, ']');
    const Json draw = Json::Object({{"CardFileID", "Nothing"}, {"count", 1}});

    // Each case holds a command, its fields and the statusCode expected. Send fills in only fields
    // that are absent, so a case that sets usn, did or sk to the other player's value really sends
    // it. The integers lie just outside their ranges: 18446744073709551616 is 2^64, and the other
    // two are one step beyond either end of a signed 64-bit integer.
    std::vector<std::tuple<std::string, Json, int>> cases = {
        {"DB_DROP", Json::Object(), 404},
        {"DB_UPDATE", write(R"({"level":)"), 422},
        {"DB_UPDATE", write("[1]"), 422},
        {"DB_UPDATE", write(R"({"level":[null]})"), 422},
        {"DB_UPDATE", write(R"({"level":)" + deep + "}"), 422},
        {"DB_UPDATE", write(R"({"level":18446744073709551616})"), 422},
        {"DB_UPDATE", write(R"({"level":[9223372036854775808]})"), 422},
        {"DB_UPDATE", write(R"({"level":-9223372036854775809})"), 422},
        {"DB_UPDATE", writeWith("field_data", R"({"level":99})"), 422},
        {"DB_UPDATE", writeWith("curtime", "1"), 422},
        {"DB_UPDATE", writeWith("log", 7), 422},
        {"DB_UPDATE", writeWith("usn", "1"), 422},
        {"DB_UPDATE", writeWith("table", "PlayerData'; DROP TABLE accounts; --"), 404},
        {"DB_UPDATE", writeWith("sk", other.sessionKey), 401},
        {"DB_UPDATE", writeWith("did", other.did), 401},
        {"DB_PRIVATE_CONTENTS", Table(7), 422},
        {"DB_PRIVATE_CONTENTS", Table("PlayerData").Set("usn", other.usn), 401},
        {"DB_PRIVATE_CONTENTS", Table("PlayerData").Set("usn", other.usn).Set("hid", other.hid), 401},
        {"GM_LOGIN", other.PlatformFields().Set("hid", std::to_string(player.hid)), 401},
        {"GM_LEAVE", other.PlatformFields().Set("hid", std::to_string(player.hid)), 401},
        {"GM_LEAVE", player.PlatformFields().Set("hid", "1 OR 1=1"), 422},
        {"DB_CHART_CONTENTS", Json::Object({{"file", "../json/Coin"}}), 404},
        {"DB_PROBABILITYS", draw, 404},
        {"DB_PROBABILITYS", Json(draw).Set("count", 1001), 422},
        {"DB_MY_RANK", Json::Object({{"rid", "9"}}), 404},
        {"DB_MAIL_RECEIVE", Json::Object({{"msn", "1 OR 1=1"}}), 404},
    };
    Json manyColumns = Json::Object();
    for (int i = 0; i < 600; ++i) {
        manyColumns.Set("c" + std::to_string(i), i);
    }
    // An insert is checked whether or not the player has the row already, which it then leaves as it is.
    for (const std::string table : {"PetData", "PlayerData"}) {
        // PlayerData has a row by now and PetData has none, which covers both situations. The
        // first insert carries a token made for the other player's usn but is sent as this player.
        const std::tuple<std::string, Json, int> inserts[] = {
            {"DB_INSERT", other.Signed(table, "{}"), 422},
            {"DB_INSERT", player.Signed(table, R"({"level":[null]})"), 422},
            {"DB_INSERT", player.Signed(table, manyColumns.Dump()), 422},
            {"DB_INSERT", player.Signed(table, R"({"level":)"), 422},
            {"DB_INSERT_DEFAULT", Table(table), 404},
        };
        cases.insert(cases.end(), std::begin(inserts), std::end(inserts));
    }
    for (const auto& [command, fields, status] : cases) {
        const Json reply = player.Send(command, fields);
        EXPECT_EQ(reply["statusCode"], status) << command << " " << fields.Dump().substr(0, 200) << ": " << reply;
    }
    // These texts go out as the whole data section, without the identity that Send would add:
    // nothing at all, an object cut short, a byte that is not UTF-8, and the deep nesting.
    for (const std::string& data : {std::string(), std::string("{"), std::string("{\"a\":\"\xFF\"}"), deep}) {
        EXPECT_EQ(player.SendForm("DB_UPDATE", data)["statusCode"], 422) << data.substr(0, 20);
    }
    for (const char* type : {"application/x-www-form-urlencoded", "multipart/form-data; boundary=x"}) {
        EXPECT_THAT(NewDevice().Post("/main.php", "%&=&%zz", type).body, HasSubstr("422")) << type;
    }
    // Both tables are checked after all the cases: the saved row is unchanged, and no refused
    // insert made a PetData row.
    EXPECT_EQ(player.Load("PlayerData"), "[" + saved + "]");
    EXPECT_EQ(player.Load("PetData"), "[]");
}

TEST_F(Tables, ALargeSaveIsStoredWhileThePlayersOtherDevicesKeepSavingTheSameRow) {
    constexpr int kOtherDevices = 4;
    constexpr int kLargeSaves = 3;
    TestClient player = Join();
    player.sendsMultipart = true;
    const std::string large = LargeRow(1'600'000);
    // The row must exist before the devices start, so that their saves merge into a large one.
    ASSERT_EQ(player.Save("InventoryData", large), 200);
    std::atomic<int> smallSaves = 0;
    std::atomic<bool> isDone = false;
    std::vector<std::jthread> devices;
    for (int device = 0; device < kOtherDevices; ++device) {
        devices.emplace_back([&, device] {
            TestClient other = Alongside(player);
            for (int count = 1; !isDone; ++count) {
                // Every device writes a column of its own with a rising count, so each save
                // changes the shared row but never another device's column.
                const std::string column = fmt::format(R"({{"Device{}":{}}})", device, count);
                smallSaves += other.Save("InventoryData", column) == 200 ? 1 : 0;
            }
        });
    }
    // Waits for four accepted saves in total, so that the first large save meets a row that is
    // already being written.
    while (smallSaves < kOtherDevices) {
        std::this_thread::sleep_for(1ms);
    }

    // A save whose row was saved while it merged merges again under the write lock, where nothing can change the row,
    // so that it waits for the few saves that were ahead of it at most. Merged again on a snapshot, it would meet yet
    // another save each time.
    int mostDuringOne = 0;
    // Counts the small saves accepted while one large save was under way: 10 before and 17 after
    // would make 7. A large save that kept starting over would let this number grow far past the
    // limit below.
    for (int save = 0; save < kLargeSaves; ++save) {
        const int before = smallSaves;
        EXPECT_EQ(player.Save("InventoryData", large), 200);
        mostDuringOne = std::max(mostDuringOne, smallSaves - before);
    }
    // Must be set before the threads are cleared, because destroying a jthread joins it and the
    // loops end only on this flag.
    isDone = true;
    devices.clear();
    EXPECT_LT(mostDuringOne, 50);
    const Json row = Json::Parse(player.Load("InventoryData")).Elements().at(0);
    // The 64 columns of the large row and one per device make 68, so no merge dropped a column
    // that another save had written.
    EXPECT_EQ(row.Size(), 64U + kOtherDevices);
    EXPECT_EQ(row["Items63"], Json::Parse(large)["Items63"]);
}

TEST_F(Tables, TheSaveLogKeepsOnlyItsLatestEntries) {
    TestClient player = Join();
    Store store(folder.Path(), Database::Mode::OpenExisting);
    {
        // Fills the log in one transaction, which ends with this block, before the server has to
        // write to the same database.
        Transaction transaction(store);
        for (int i = 0; i < AccountStore::kSaveLogEntries; ++i) {
            transaction.accounts.LogSave(player.usn, now, {"CoinData", "old", ""});
        }
        transaction.Commit();
    }
    // One more save must push out an old entry, so the count stays at 10,000. Its log and
    // gain_data are not valid JSON and must be kept as they came; joined, they read "not JSON{".
    player.Ask("DB_UPDATE", player.Signed("CoinData", "{}").Set("log", "not JSON").Set("gain_data", "{"));

    Database database(folder.Path() / Store::kFileName, Database::Mode::OpenExisting);
    EXPECT_EQ(database.FindInteger("SELECT count(*) FROM save_log"), 10'000);
    EXPECT_EQ(database.FindText("SELECT log || gain_data FROM save_log ORDER BY id DESC"), "not JSON{");
}

} // namespace
} // namespace varnok::server
