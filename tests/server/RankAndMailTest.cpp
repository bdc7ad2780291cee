/*
 * Plays a server's rankings and mail from the player's side. Scores go to a board that is looked
 * up by its table's name, while posts are sent from the console and then listed and claimed
 * through the player's client. Pass moves the clock by a given time and the steps add up within a
 * test, so the order of uploads, steps and claims decides what each check sees.
 */
#include "server/Catalogue.h"
#include "tests/server/ServerTest.h"

namespace varnok::server {
namespace {

using Rankings = ServerTest;
using Mail = ServerTest;

/// The row of the board list that stands for a table.
Json FindBoard(TestClient& player, const std::string& table) {
    // A table that no row names gives the index one past the last row, at which at() throws, so a
    // misspelt name ends the test instead of asking another board.
    const std::vector<Json> boards = Json(player.Ask("DB_RANK_TABLE_LIST")["rows"]).Elements();
    return boards.at(std::ranges::find(boards, Json(table), [](const Json& row) { return row["table"]; }) -
                     boards.begin());
}

// The board goes out as rid, taken from the sn of its row; the tests of repeats use the same field
// for a request's id.
Json AskBoard(TestClient& player, const std::string& command, const std::string& table, Json fields = Json::Object()) {
    return player.Ask(command, fields.Set("rid", FindBoard(player, table)["sn"]));
}

// The score travels as JSON text inside the JSON request: for a column named c and a score of 10,
// field_data is the string {"c":10}.
void Upload(TestClient& player, const std::string& table, int64_t score) {
    const Json column = Json::Object({{FindBoard(player, table)["column"].AsString(), score}});
    AskBoard(player, "DB_UPDATE_USER_SCORE", table, Json::Object({{"field_data", column.Dump()}}));
}

std::string OwnRank(TestClient& player, const std::string& table) {
    return AskBoard(player, "DB_MY_RANK", table)["rows"].Dump();
}

std::vector<Json> Posts(TestClient& player) {
    return player.Ask("DB_MAIL_GET_LIST")["fromAdmin"].Elements();
}

// The post's inDate serves as its number. The status is handed back unchecked, so that a test can
// expect a refusal.
int Claim(TestClient& player, const Json& post) {
    return player.StatusOf("DB_MAIL_RECEIVE", Json::Object({{"msn", post["inDate"]}, {"is_rank", 0}}));
}

TEST_F(Rankings, TheBestComesFirstAndOnATieTheEarlier) {
    TestClient ann = Join("Ann");
    TestClient bo = Join("Bo");
    TestClient cy = Join("Cy");
    const std::string board = "Rank_BattleScore";
    EXPECT_EQ(OwnRank(ann, board), "[]");
    // Bo reaches 10 before Ann, and his second 10 must not move him behind her. Cy's score does
    // not fit into 32 bits.
    Upload(bo, board, 10);
    Upload(ann, board, 10);
    Upload(bo, board, 10);
    Upload(cy, board, 5'000'000'000);

    const auto page = [&](int offset, int limit) {
        return Json(AskBoard(ann, "DB_RANK_LIST", board, Json::Object({{"limit", limit}, {"offset", offset}}))["rows"]);
    };
    // Offsets count from 1, so offset 2 with limit 1 gives the row of rank 2. Equal scores still
    // get ranks of their own, 2 and 3.
    EXPECT_EQ(Column(page(1, 100), "nickname"), R"(["Cy","Bo","Ann"])");
    EXPECT_EQ(page(2, 1).Dump(), R"([{"nickname":"Bo","score":10,"rank":2}])");
    EXPECT_EQ(OwnRank(ann, board), R"([{"nickname":"Ann","score":10,"rank":3}])");
}

TEST_F(Rankings, OnlyTheBattleScoreCanFall) {
    TestClient player = Join("Ann");
    const std::pair<std::string, int> boards[] = {
        {"Rank_BattleScore", 3}, {"Rank_RaidStage", 9}, {"Rank_RiftStage", 9}, {"Rank_RiftHardStage", 9}};
    for (const auto& [board, kept] : boards) {
        // The scores rise and then fall: a board that keeps the best ends at 9, one that keeps the
        // latest at 3.
        for (const int score : {5, 9, 3}) {
            Upload(player, board, score);
        }
        EXPECT_EQ(Column(Json::Parse(OwnRank(player, board)), "score"), Json::Array({kept}).Dump()) << board;
    }
    // An uploaded score is not readable as a saved row of the table that its board is named after.
    EXPECT_EQ(player.Load("Rank_RaidStage"), "[]");
}

TEST_F(Rankings, TheRaidIsPaidAndEmptiedOnceFromMondayMidnight) {
    TestClient winner = Join("Ann");
    TestClient idler = Join("Bo");
    Upload(winner, "Rank_RaidStage", 110'000);
    Upload(winner, "Rank_RiftStage", 2'000);
    std::map<int, Json> rewardFrom;
    for (const Json& tier : Json(AskBoard(winner, "DB_RANK_REWARD_LIST", "Rank_RaidStage")["rows"]).Elements()) {
        // Fails when two tiers start at the same rank, since the map could hold only one of them.
        EXPECT_TRUE(rewardFrom.emplace(tier["startRank"].AsInt(), tier["rewardItems"]["Reward_Value"]).second);
    }

    // Four and a half days lead from the start to Monday midnight; a millisecond earlier nothing
    // is paid yet.
    Pass(4 * 24h + 12h - 1ms);
    EXPECT_TRUE(Posts(winner).empty());
    Pass(1ms);
    EXPECT_EQ(OwnRank(winner, "Rank_RaidStage"), "[]");
    // Only the raid is emptied by the week's end; the rift keeps its scores.
    EXPECT_NE(OwnRank(winner, "Rank_RiftStage"), "[]");

    // Neither a restart nor a clock that steps back over midnight pays the week again.
    Upload(idler, "Rank_RaidStage", 100'001);
    Start();
    winner.Connect(server->Address());
    idler.Connect(server->Address());
    // The clock goes back to 23:00 on Sunday and then on to 01:00 on Monday, over midnight a
    // second time. Bo's score belongs to the new week, so paying again would show as a post to
    // him.
    Pass(-1h);
    EXPECT_TRUE(Posts(idler).empty());
    Pass(2h);
    EXPECT_TRUE(Posts(idler).empty());

    std::vector<Json> paid;
    for (const Json& post : Posts(winner)) {
        EXPECT_TRUE(post.Contains("rankType") && post["item"].Contains("PostRewardTable_Id")) << post;
        // Dump keeps the quotes around the text, so the content has to match a whole key and not a
        // part of a longer one.
        EXPECT_THAT(Column(Catalogue::ReadRows("String"), "String_Key"), HasSubstr(post["content"].Dump()));
        paid.push_back(post["item"]["Reward_Value"]);
    }
    // Exactly two posts: the tier from rank 1 and the one whose startRank is 0. A week paid twice
    // would add more.
    EXPECT_THAT(paid, testing::UnorderedElementsAre(rewardFrom.at(1), rewardFrom.at(0)));
}

TEST_F(Mail, OnlyItsOwnerClaimsAPostAndCanRepeatThatForThirtySeconds) {
    TestClient owner = Join();
    TestClient thief = Join();
    Console().Mail(owner.hid, {CoinGift{"Gem", 500}}, now);
    const Json post = Posts(owner).at(0);
    EXPECT_EQ(post.Dump(),
              R"({"inDate":"1","title":"Gift","content":"Mail_Gift","expirationDate":"2026-01-14T12:00:00.000Z",)"
              R"("item":{"CoinTable_Title":"Gem","chartFileName":"CoinTable.xlsx"},"itemCount":500})");

    // The refusal leaves the post in place, as the owner's claim right after it shows.
    EXPECT_EQ(Claim(thief, post), 404);
    EXPECT_EQ(Claim(owner, post), 200);
    EXPECT_TRUE(Posts(owner).empty());
    // The claimed post is off the list, yet a claim at exactly 30 seconds still succeeds; one
    // millisecond more ends that.
    Pass(30s);
    EXPECT_EQ(Claim(owner, post), 200);
    Pass(1ms);
    EXPECT_EQ(Claim(owner, post), 404);
}

TEST_F(Mail, AnExpiredPostIsNeitherListedNorClaimed) {
    TestClient player = Join();
    Console().Mail(std::nullopt, {.gift = CoinGift{"Gold", 1}, .lifetime = std::chrono::days(1)}, now);
    const Json post = Posts(player).at(0);
    // A post is gone at the very moment its lifetime ends, not just after it.
    Pass(24h);
    EXPECT_TRUE(Posts(player).empty());
    EXPECT_EQ(Claim(player, post), 404);
}

TEST_F(Mail, AGiftIsCheckedAgainstTheChartsAndPostedInItsForm) {
    TestClient player = Join();
    // Each letter has one fault. Gem and EpicBoxWeapon_1 are accepted elsewhere in these tests, so
    // there the amount, the count or the text is what gets refused.
    const Letter unknown[] = {{CoinGift{"Silver", 1}},
                              {CoinGift{"Gem", -1}},
                              {ItemGift{-5}},
                              {GachaGift{"EpicBoxWeapon_1", 1001}},
                              {RewardListGift{{{"Prize", "", 1}}}},
                              {CoinGift{"Gem", 1}, "Hello there"}};
    for (const Letter& letter : unknown) {
        EXPECT_THROW(Console().Mail(player.hid, letter, now), std::runtime_error);
    }

    const int dropId = Catalogue::ReadRows("EquipmentStat").at(0)["EquipmentDrop_Id"].AsInt();
    Console().Mail(player.hid, {ItemGift{dropId}}, now);
    Console().Mail(player.hid, {GachaGift{"EpicBoxWeapon_1", 10}}, now);
    const std::vector<Json> posts = Posts(player);
    // Two posts also show that the refused letters left nothing behind. The check must stop the
    // test here, as the lines below index into the list.
    ASSERT_EQ(posts.size(), 2u);
    EXPECT_EQ(posts[0]["item"]["DropBox_Id"], std::to_string(dropId));
    EXPECT_EQ(posts[1]["item"]["Res_Name"], "EpicBoxWeapon");
    EXPECT_EQ(posts[1]["itemCount"], 10);
}

} // namespace
} // namespace varnok::server
