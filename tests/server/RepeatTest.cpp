/*
 * Checks that a write sent again under the same request id, the rid field, gets its first answer
 * and is not carried out twice. The tests send a command, change something or restart the server,
 * send the same request again and compare both the answers and what the player holds. They also
 * cover refused requests, ids used for another command, and copies that arrive at the same time.
 */
#include <functional>
#include <latch>
#include <thread>

#include <fmt/format.h>

#include "server/Catalogue.h"
#include "tests/server/ServerTest.h"

namespace varnok::server {
namespace {

using Repeats = ServerTest;

std::vector<Json> Posts(TestClient& player) {
    return player.Ask("DB_MAIL_GET_LIST")["fromAdmin"].Elements();
}

// Takes the first box of the chart, so that the draw names a table that exists.
Json Draw(int count) {
    return Json::Object({{"CardFileID", Catalogue::ReadRows("GachaBox").at(0)["Gacha_Table"]}, {"count", count}});
}

/// What the player can see of what the server keeps for him.
std::string Holdings(TestClient& player) {
    // Joins coins, pets, open posts and user info into one string, in that order, so that a single
    // comparison notices a change in any of them.
    return player.Load("CoinData") + player.Load("PetData") + Json(Posts(player)).Dump() +
           player.Ask("DB_USER_INFO").Dump();
}

TEST_F(Repeats, ARepeatOfEachWriteGetsTheFirstAnswerAndChangesNothing) {
    TestClient player = Join();
    Console().Mail(player.hid, {CoinGift{"Gem", 500}}, now);
    Console().Mail(player.hid, {CoinGift{"Gem", 7}}, now);
    // With two uses, one is left after the first request, so the coupon has not run out when the
    // repeat comes. It is used below as once, in small letters, and is accepted.
    Console().AddCoupon({.code = "ONCE", .gift = CoinGift{"Gem", 100}, .uses = 2});
    const std::vector<Json> posts = Posts(player);
    const auto saveGold = [&](const std::string& gold) { player.Save("CoinData", R"({"Gold":")" + gold + "\"}"); };
    const Json draw = Draw(10);

    struct Case {
        std::string command;
        Json fields;
        /// What happens between the first and its repeat, which a repeat carried out again would undo or refuse.
        std::function<void()> meanwhile = [] {};
    };
    // The cases run in order on one player and build on each other: the batch claims the first
    // post and DB_MAIL_RECEIVE the second. The wait of a minute outlasts the 30 seconds in which a
    // claim may be repeated without an id, so there the answer has to come from the request id.
    const Case cases[] = {
        {"DB_UPDATE", player.Signed("CoinData", R"({"Gold":"1"})").Set("seq", "1"), [&] { saveGold("2"); }},
        {"DB_UPDATE_BATCH",
         player.Batch({{"CoinData", R"({"Gem":"500"})"}, {"PetData", R"({"count":1})"}})
             .Set("mail", Json::Array({Json::Object({{"msn", posts[0]["inDate"]}, {"isRank", false}})}))
             .Set("seq", "2"),
         [&] { saveGold("3"); }},
        {"DB_INSERT", player.Signed("PetData", R"({"count":0})")},
        {"DB_INSERT_DEFAULT", Json::Object({{"table", "CoinData"}}), [&] { saveGold("4"); }},
        {"DB_MAIL_RECEIVE", Json::Object({{"msn", posts[1]["inDate"]}, {"is_rank", 0}}), [&] { Pass(1min); }},
        {"DB_COUPON_USE", Json::Object({{"coupon", "once"}})},
        {"DB_PROBABILITYS", draw},
        {"DB_CREATE_NICKNAME", Json::Object({{"nickname", "Ann"}})},
    };
    int count = 0;
    for (const Case& test : cases) {
        const Json fields = Json(test.fields).Set("rid", fmt::format("5eed-{}", ++count));
        const Json first = player.Send(test.command, fields);
        EXPECT_EQ(first["statusCode"], 200) << test.command << ": " << first;
        test.meanwhile();
        // Taken after the change in between, so that the comparison below shows only what the
        // repeat did.
        const std::string held = Holdings(player);
        EXPECT_EQ(player.Send(test.command, fields), first) << test.command;
        EXPECT_EQ(Holdings(player), held) << test.command;
    }
    // Gold is 4 from the last save in between, and Gem is still 500 from the batch, because a save
    // of one column leaves the other. The insert with count 0 did not replace the pets' count of
    // 1.
    EXPECT_EQ(Holdings(player), R"([{"Gold":"4","Gem":"500"}][{"count":1}][]{"row":{"nickname":"Ann"}})");
    // The request id belongs to the request it came with.
    EXPECT_EQ(player.StatusOf("DB_PROBABILITYS", Json(draw).Set("rid", "5eed-1")), 422);
    // Ids with a space or a quote in them, or of 65 characters, are refused as well.
    for (const std::string& id : std::vector<std::string>{"", "a b", "x'--", std::string(65, 'a')}) {
        EXPECT_EQ(player.StatusOf("DB_PROBABILITYS", Json(draw).Set("rid", id)), 422) << id;
    }
}

TEST_F(Repeats, ARepeatedDrawTakesNoNumbersFromTheDraws) {
    TestClient player = Join();
    const auto draw = [&](const std::string& id) {
        return player.Ask("DB_PROBABILITYS", Draw(10).Set("rid", id)).Dump();
    };
    const std::string first = draw("a-1");
    EXPECT_EQ(draw("a-1"), first);
    // Had the repeat of a-1 drawn numbers, this would be the third draw of the seed, and b-2 after
    // the restart would not equal it.
    const std::string second = draw("a-2");
    // Restarted, the server draws from the same seed again.
    Start();
    player.Connect(server->Address());
    EXPECT_EQ(draw("b-1"), first);
    EXPECT_EQ(draw("b-2"), second);
    // The answer to a-1 outlives the restart: a new draw here would be the seed's third, not its
    // first.
    EXPECT_EQ(draw("a-1"), first);
}

TEST_F(Repeats, ARefusedRequestIsCarriedOutWhenItComesAgain) {
    TestClient player = Join();
    // The same request, with the same rid and seq, is sent both times, so a refusal must use up
    // neither.
    const Json save = player.Signed("CoinData", R"({"Gold":"1"})").Set("rid", "d00d-1").Set("seq", "1");
    Console().SetMaintenance("Back soon");
    EXPECT_EQ(player.StatusOf("DB_UPDATE", save), 402);
    Console().SetMaintenance(std::nullopt);
    EXPECT_EQ(player.StatusOf("DB_UPDATE", save), 200);
    EXPECT_EQ(player.Load("CoinData"), R"([{"Gold":"1"}])");
}

TEST_F(Repeats, RepeatsThatArriveWhileTheFirstIsCarriedOutAreAnsweredAsItIs) {
    constexpr int kDevices = 6;
    TestClient player = Join();
    Console().Mail(player.hid, {CoinGift{"Gem", 500}}, now);
    const Json claim = player.Batch({{"CoinData", R"({"Gem":"500"})"}})
                           .Set("mail", Json::Array({Json::Object({{"msn", Posts(player).at(0)["inDate"]}})}))
                           .Set("rid", "c0ffee-1")
                           .Set("seq", "1");
    // Holds each thread until all six have their client ready, so that the requests go out as
    // close together as possible.
    std::latch start(kDevices);
    std::vector<int> statuses(kDevices);
    {
        // The block ends the life of the threads, which joins them, before the statuses are read.
        // Each thread writes only its own element, so no lock is needed.
        std::vector<std::jthread> devices;
        for (int device = 0; device < kDevices; ++device) {
            devices.emplace_back([&, device] {
                TestClient same = Alongside(player);
                start.arrive_and_wait();
                statuses[device] = same.StatusOf("DB_UPDATE_BATCH", claim);
            });
        }
    }
    // Whichever request is carried out, the other five get its 200 and not a refusal for a post
    // already claimed.
    EXPECT_THAT(statuses, testing::Each(200));
    EXPECT_EQ(player.Load("CoinData"), R"([{"Gem":"500"}])");
    EXPECT_TRUE(Posts(player).empty());
}

} // namespace
} // namespace varnok::server
