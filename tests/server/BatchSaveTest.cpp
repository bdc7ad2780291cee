/*
 * Checks saves that store several tables in one request, together with the mail and coupon they
 * claim. The tests build signed requests with a client, send them to a server on a temporary store
 * and read the rows back, since an accepted answer alone does not prove that anything was written.
 * They cover refusal as a whole, the order of saves within a login, the size limit on a batch, and
 * repeated requests across a restart and an upgrade of the store.
 */
#include "server/store/Database.h"
#include "server/store/Store.h"
#include "tests/server/ServerTest.h"
#include "tools/server-bench/LargeRows.h"

namespace varnok::server {
namespace {

using BatchSaves = ServerTest;

std::vector<Json> Posts(TestClient& player) {
    return player.Ask("DB_MAIL_GET_LIST")["fromAdmin"].Elements();
}

// A claim names a post by its inDate, passed as "msn", in a list even when there is just one.
Json Listing(const Json& post) {
    return Json::Array({Json::Object({{"msn", post["inDate"]}, {"isRank", false}})});
}

// Asks about a coupon without spending it, so the checks can look before and after a claim. The
// whole answer is returned as text, refusals included, for searching.
std::string Peek(TestClient& player, const std::string& code) {
    return player.Send("DB_COUPON_USE", Json::Object({{"coupon", code}, {"peek", "1"}})).Dump();
}

// One valid claim is varied in one respect per case. After all the refusals the wallet, the table,
// the post and the coupon must be as before, and then the valid claim must still go through.
TEST_F(BatchSaves, AClaimIsStoredWithAllItsTablesOrNothingIsStored) {
    TestClient player = Join("Ann");
    TestClient rival = Join("Bo");
    const std::string wallet = R"([{"Gem":"10","Gold":"5"}])";
    player.Save("CoinData", R"({"Gem":"10","Gold":"5"})");
    Console().Mail(player.hid, {CoinGift{"Gem", 500}}, now);
    Console().Mail(player.hid, {CoinGift{"Gem", 7}}, now);
    Console().AddCoupon({.code = "ONCE", .gift = CoinGift{"Gem", 100}});
    Console().AddCoupon({.code = "TWICE", .gift = CoinGift{"Gem", 100}, .uses = 2});
    const std::vector<Json> posts = Posts(player);
    ASSERT_EQ(posts.size(), 2u);
    // Meanwhile the second post is claimed the old way, and the first coupon spent by another player.
    player.Ask("DB_MAIL_RECEIVE", Json::Object({{"msn", posts[1]["inDate"]}, {"is_rank", 0}}));
    rival.Ask("DB_COUPON_USE", Json::Object({{"coupon", "ONCE"}}));

    // Builds a new request on every call, so changes for one case do not reach the next. The third
    // table is a parameter because a fault there comes after two valid tables, which must not be
    // stored either.
    const auto claim = [&](const std::string& third = "MissionData") {
        return player.Batch({{"CoinData", R"({"Gem":"510"})"}, {"GuideMissionData", R"({"step":2})"}, {third, "{}"}})
            .Set("mail", Listing(posts[0]))
            .Set("coupon", "TWICE");
    };
    Json badToken = claim();
    // The list is copied out, changed and set back into the request.
    Json tables = badToken["tables"];
    tables.Elements()[2].Set("token", "0");
    badToken.Set("tables", tables);
    const std::tuple<std::string, Json, int> refused[] = {
        {"a bad token in the third table", badToken, 422},
        {"an unknown third table", claim("NoSuchData"), 404},
        {"a table twice", claim("CoinData"), 422},
        {"a post no longer waiting", claim().Set("mail", Listing(posts[1])), 404},
        {"a post listed twice", claim().Set("mail", Json::Array({Listing(posts[0])[0], Listing(posts[0])[0]})), 404},
        {"a coupon spent meanwhile", claim().Set("coupon", "ONCE"), 400},
        {"a wrong coupon", claim().Set("coupon", "NEVER"), 400},
        {"mail that is no list", claim().Set("mail", 5), 422},
        {"no tables", Json::Object({{"mail", Listing(posts[0])}}), 422},
        {"an order below 1", claim().Set("seq", "0"), 422},
    };
    for (const auto& [what, fields, status] : refused) {
        EXPECT_EQ(player.StatusOf("DB_UPDATE_BATCH", fields), status) << what;
    }
    EXPECT_EQ(player.Load("CoinData"), wallet);
    EXPECT_EQ(player.Load("GuideMissionData"), "[]");
    // One post is left because the other was received on its own above; a refused claim must not
    // use it up.
    EXPECT_EQ(Posts(player).size(), 1u);
    EXPECT_THAT(Peek(player, "TWICE"), HasSubstr("\"statusCode\":200"));

    // The tables may also come as the text of their list, as every other structured field does.
    const Json whole = claim().Set("tables", claim()["tables"].Dump());
    EXPECT_EQ(player.Ask("DB_UPDATE_BATCH", whole).Dump(),
              R"({"coupon":{"items":{"CoinTable_Title":"Gem","chartFileName":"CoinTable.xlsx"},"itemsCount":100}})");
    // The batch sent only Gem, and Gold is still 5: a save is merged into the row field by field.
    EXPECT_EQ(player.Load("CoinData"), R"([{"Gem":"510","Gold":"5"}])");
    EXPECT_EQ(player.Load("GuideMissionData"), R"([{"step":2}])");
    EXPECT_TRUE(Posts(player).empty());
    EXPECT_THAT(Peek(player, "TWICE"), HasSubstr("이미 사용하신 쿠폰입니다"));
    // The coupon has two uses and the first player took one, so it is spent for that player but
    // still open to the other.
    EXPECT_THAT(Peek(rival, "TWICE"), HasSubstr("\"statusCode\":200"));
}

TEST_F(BatchSaves, ASaveThatArrivesAfterALaterOneOfTheSameLoginStoresNothingOverIt) {
    TestClient player = Join();
    // Returns only the status, since a save that comes too late is also answered with 200. What
    // was stored has to be read back.
    const auto save = [&](const std::string& order, const std::string& gold) {
        return player.StatusOf("DB_UPDATE", player.Signed("CoinData", R"({"Gold":")" + gold + "\"}").Set("seq", order));
    };
    const auto gold = [&] { return player.Load("CoinData"); };
    EXPECT_EQ(save("2", "20"), 200);
    EXPECT_EQ(save("1", "10"), 200);
    EXPECT_EQ(gold(), R"([{"Gold":"20"}])");
    // An order equal to the last stored one counts as late too, so 21 does not replace 20.
    EXPECT_EQ(save("2", "21"), 200);
    EXPECT_EQ(gold(), R"([{"Gold":"20"}])");

    // In a batch the order is each table's: the newer wallet stays, the pet is new and stored.
    Json late = player.Batch({{"CoinData", R"({"Gold":"15"})"}, {"PetData", R"({"count":1})"}}).Set("seq", "1");
    player.Ask("DB_UPDATE_BATCH", late);
    EXPECT_EQ(gold(), R"([{"Gold":"20"}])");
    EXPECT_EQ(player.Load("PetData"), R"([{"count":1}])");
    // A save that says nothing of its order is an older client's, stored as it comes.
    player.Save("CoinData", R"({"Gold":"30"})");
    EXPECT_EQ(gold(), R"([{"Gold":"30"}])");
    EXPECT_EQ(save("3", "40"), 200);
    EXPECT_EQ(gold(), R"([{"Gold":"40"}])");

    // A new login counts afresh, and a save of the old one is refused by its session key.
    const std::string oldKey = player.sessionKey;
    player.LogIn();
    // Order 1 is below the 3 stored before, and is accepted only because the login is new.
    EXPECT_EQ(save("1", "50"), 200);
    EXPECT_EQ(gold(), R"([{"Gold":"50"}])");
    // Order 9 is higher than the new login's 1, so order alone would let this save through; the
    // old session key is what stops it.
    EXPECT_EQ(
        player.StatusOf("DB_UPDATE", player.Signed("CoinData", R"({"Gold":"9"})").Set("seq", "9").Set("sk", oldKey)),
        401);
    EXPECT_EQ(gold(), R"([{"Gold":"50"}])");
}

// Each large row is accepted by itself, two together pass and three do not, so the limit applies
// to the sum.
TEST_F(BatchSaves, TheRowsOfABatchTogetherHoldNoMoreThanOneRowMay) {
    TestClient player = Join();
    player.sendsMultipart = true;
    const std::string large = LargeRow(6'000'000);
    const std::vector<std::string> tables = {"InventoryData", "CostumeData", "ItemBookData"};
    for (const std::string& table : tables) {
        ASSERT_EQ(player.Save(table, large), 200) << table;
    }
    // The request carries just a small field per table. What counts is the size of the rows after
    // merging, not that of the request.
    const auto touch = [&](size_t count) {
        std::vector<std::pair<std::string, std::string>> saves;
        for (size_t table = 0; table < count; ++table) {
            saves.emplace_back(tables[table], R"({"touched":1})");
        }
        return player.StatusOf("DB_UPDATE_BATCH", player.Batch(saves));
    };
    EXPECT_EQ(touch(3), 422);
    // The refused batch must leave its last table without the new field.
    EXPECT_FALSE(Json::Parse(player.Load("ItemBookData")).Elements().at(0).Contains("touched"));
    EXPECT_EQ(touch(2), 200);
    EXPECT_EQ(Json::Parse(player.Load("CostumeData")).Elements().at(0)["touched"], 1);
}

// Turns a current store back into the older form, then checks that a start brings it up to date
// with its rows kept.
TEST_F(BatchSaves, AStoreFromBeforeOrderAndRepeatsKeepsItsRowsAndGainsThem) {
    TestClient player = Join("Ann");
    player.Save("PetData", R"({"count":7})");
    Console().Mail(player.hid, {CoinGift{"Gem", 500}}, now);
    // The server has to let go of the store before another connection changes its tables.
    server.reset();
    Database(folder.Path() / Store::kFileName, Database::Mode::OpenExisting)
        .RunScript(
            "DROP TABLE answered_requests; ALTER TABLE player_rows DROP COLUMN save_order; PRAGMA user_version = 4");
    Start();
    player.Connect(server->Address());

    EXPECT_EQ(player.Load("PetData"), R"([{"count":7}])");
    EXPECT_EQ(player.Ask("DB_USER_INFO")["row"]["nickname"], "Ann");
    // The request carries an id, "rid", by which a repeat can be recognised.
    const Json claim = player.Batch({{"CoinData", R"({"Gem":"500"})"}})
                           .Set("mail", Listing(Posts(player).at(0)))
                           .Set("rid", "1a-1")
                           .Set("seq", "1");
    player.Ask("DB_UPDATE_BATCH", claim);
    // The post is already claimed, so without the remembered id this repeat would be refused with
    // 404, as in the first test.
    EXPECT_EQ(player.StatusOf("DB_UPDATE_BATCH", claim), 200);
    EXPECT_EQ(player.Load("CoinData"), R"([{"Gem":"500"}])");
    Start();
    player.Connect(server->Address());
    // The same answer after a restart shows that answered requests are kept in the store and not
    // just in memory.
    EXPECT_EQ(player.StatusOf("DB_UPDATE_BATCH", claim), 200);
    EXPECT_EQ(player.Load("PetData"), R"([{"count":7}])");
}

} // namespace
} // namespace varnok::server
