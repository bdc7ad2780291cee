/*
 * Adds coupons as the operator, through Console, and redeems them as players, checking what each
 * is paid or told. Refusal builds on Redeem and hands back the message, which the tests match by a
 * fragment of its Korean text. The last test turns a store back into an older form and starts the
 * server on it.
 */
#include "server/store/Database.h"
#include "tests/server/ServerTest.h"

namespace varnok::server {
namespace {

using Coupons = ServerTest;

Json Redeem(TestClient& player, const std::string& code) {
    return player.Send("DB_COUPON_USE", Json::Object({{"coupon", code}}));
}

// Every refusal has the status 400, so only the message tells one reason from another. A wrong
// status is recorded, but the test goes on.
std::string Refusal(TestClient& player, const std::string& code) {
    const Json reply = Redeem(player, code);
    EXPECT_EQ(reply["statusCode"].AsInt(), 400) << code;
    return reply["message"].AsString();
}

TEST_F(Coupons, EachPlayerRedeemsOnceInAnyCaseUntilTheUsesAreSpent) {
    // Two uses for three players: Ann and Bo take them, and Cy finds none left.
    Console().AddCoupon({.code = "SPRING-500", .gift = CoinGift{"Gem", 500}, .uses = 2});
    TestClient ann = Join("Ann");
    TestClient bo = Join("Bo");
    TestClient cy = Join("Cy");

    const Json paid = Redeem(ann, "spring-500");
    ASSERT_EQ(paid["statusCode"].AsInt(), 200) << paid.Dump();
    EXPECT_EQ(paid["returnValue"].Dump(),
              R"({"items":{"CoinTable_Title":"Gem","chartFileName":"CoinTable.xlsx"},"itemsCount":500})");
    // The text says that the player has already used this coupon. These refusals must not cost a
    // use, or Bo would find none left.
    EXPECT_THAT(Refusal(ann, "SPRING-500"), HasSubstr("이미 사용하신 쿠폰입니다"));
    EXPECT_THAT(Refusal(ann, "Spring-500"), HasSubstr("이미 사용하신 쿠폰입니다"));
    EXPECT_EQ(Redeem(bo, "SPRING-500")["statusCode"].AsInt(), 200);
    EXPECT_THAT(Refusal(cy, "SPRING-500"), HasSubstr("전부 사용 된"));
    // Having used it counts before its being spent, so Ann is told what she did.
    EXPECT_THAT(Refusal(ann, "SPRING-500"), HasSubstr("이미 사용하신 쿠폰입니다"));
}

TEST_F(Coupons, AWrongOrOverlongCodeIsRefusedAsWrong) {
    Console().AddCoupon({.code = "BOX10", .gift = GachaGift{"EpicBoxWeapon_1", 10}});
    TestClient ann = Join("Ann");
    // An empty code, an unknown one, one with quotes in it and one of 33 characters are all
    // answered alike, as wrong.
    for (const std::string& code : std::vector<std::string>{"", "BOX11", "BOX10' OR '1'='1", std::string(33, 'A')}) {
        EXPECT_THAT(Refusal(ann, code), HasSubstr("틀린")) << code;
    }
    const Json draws = Redeem(ann, "BOX10")["returnValue"];
    EXPECT_EQ(draws["items"]["chartFileName"].AsString(), "GachaBoxTable.xlsx");
    // A number of draws is given as a string, "10", whereas the coins above come as the number
    // 500.
    EXPECT_EQ(draws["itemsCount"].Dump(), R"("10")");
}

TEST_F(Coupons, TheOperatorRefusesABadCouponAndATakenCode) {
    Console().AddCoupon({.code = "ONCE", .gift = CoinGift{"Gem", 1}});
    // Each offer has one fault, in the order listed: a taken code, a space in the code, an unknown
    // coin, no uses, and too many draws.
    const CouponOffer bad[] = {
        {.code = "ONCE", .gift = CoinGift{"Gem", 1}},
        {.code = "two words", .gift = CoinGift{"Gem", 1}},
        {.code = "NOCOIN", .gift = CoinGift{"Pebble", 1}},
        {.code = "NOUSES", .gift = CoinGift{"Gem", 1}, .uses = 0},
        {.code = "TOOMANY", .gift = GachaGift{"EpicBoxWeapon_1", 1'000'000}},
    };
    for (const CouponOffer& offer : bad) {
        EXPECT_THROW(Console().AddCoupon(offer), std::runtime_error) << offer.code;
    }
}

TEST_F(Coupons, AStoreFromBeforeCouponsGainsThemAndKeepsItsPlayers) {
    TestClient ann = Join("Ann");
    ann.Save("PetData", R"({"count":7})");
    // The server has to let go of the store before the script changes its tables.
    server.reset();
    // A store of the first version is today's without the coupon tables, with names told apart by case, and with rows
    // that do not count their saves.
    Database(folder.Path() / "varnok.db", Database::Mode::OpenExisting)
        .RunScript(
            "DROP TABLE answered_requests; ALTER TABLE player_rows DROP COLUMN save_order;"
            "DROP TABLE coupon_uses; DROP TABLE coupons; DROP INDEX nicknames_in_any_case;"
            "ALTER TABLE accounts DROP COLUMN nickname_clash; ALTER TABLE player_rows DROP COLUMN revision;"
            "PRAGMA user_version = 1");
    // This start finds version 1 and has to add what the script dropped, without losing Ann's
    // account or her save.
    Start();
    ann.Connect(server->Address());

    Console().AddCoupon({.code = "OLDSTORE", .gift = CoinGift{"Gem", 5}});
    EXPECT_EQ(Redeem(ann, "OLDSTORE")["statusCode"].AsInt(), 200);
    EXPECT_THAT(Refusal(ann, "OLDSTORE"), HasSubstr("이미 사용하신 쿠폰입니다"));
    EXPECT_EQ(ann.Load("PetData"), R"([{"count":7}])");
    // A further start, now on the upgraded store, must still know that Ann used the coupon.
    Start();
    ann.Connect(server->Address());
    EXPECT_THAT(Refusal(ann, "OLDSTORE"), HasSubstr("이미 사용하신 쿠폰입니다"));
}

} // namespace

} // namespace varnok::server
