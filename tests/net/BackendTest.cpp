/*
 * Runs the game's server calls against a real server and checks what is sent, what is stored and
 * what the player is told. Blocking calls return their reply, while asynchronous ones complete as
 * guest.AwaitReplies steps the frames. Tests read the requests in sent, replace a reply with
 * Answer or the HTTP interceptor, and read the message box with Notice. The groups go from table
 * saves and log entries through account, ranking and mail calls to refusals and item draws.
 */
#include "core/popups/CommonTextPopup.h"
#include "data/TextIds.h"
#include "server/Operator.h"
#include "state/GachaBoxes.h"
#include "state/LogCategory.h"
#include "tests/net/NetTest.h"

namespace varnok {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

std::vector<std::string> KeysOf(const Json& object) {
    std::vector<std::string> keys;
    for (const auto& [key, value] : object.Members()) {
        keys.push_back(key);
    }
    return keys;
}

Json StoredRow(std::string_view table) {
    return Backend::GameInfo.GetPrivateContents(table).Rows()->Elements().at(0);
}

using Tables = NetTest;

TEST_F(Tables, AnAwkwardRowSurvivesBothTransportsAndTheWriteToken) {
    // The first characters separate or escape form fields, and a line break before two dashes
    // looks like a multipart boundary. The quotes, the Korean text and the 50,000 letters try
    // escaping, encoding and size.
    const std::string awkward = "a&b=c+d%20 \"한글\"\r\n--" + std::string(50'000, 'x');
    EXPECT_TRUE(Backend::GameInfo.Insert("PetData", Row("first", awkward)).IsSuccess());
    const auto update = Backend::GameInfo.UpdateAsync("PetData", "", Row("second", awkward));
    guest.AwaitReplies();

    EXPECT_TRUE(update.Result().IsSuccess());
    // The update names only the second column, yet the first is still there: an update merges into
    // the row instead of replacing it.
    EXPECT_EQ(StoredRow("PetData"), Json::Object({{"first", awkward}, {"second", awkward}}));
}

TEST_F(Tables, AnUpdateSendsItsLogAndGainsOnlyWhenThereAreAny) {
    Backend::GameInfo.Insert("CoinData");
    Backend::GameInfo.Update("CoinData", "None", Row("Gold", "5"), "");
    // The order of the keys counts too. A log of "None" is treated as no log and empty gains are
    // left out, so neither key appears.
    EXPECT_THAT(KeysOf(LastData()), ElementsAre("table", "inDate", "field_data", "token", "curtime", "sk", "rid", "seq",
                                                "usn", "hid", "did"));
    EXPECT_EQ(LastData()["curtime"], "1772625600");

    Backend::GameInfo.Update("CoinData", "why", Row("Gold", "6"), "gains");
    EXPECT_EQ(LastData()["inDate"], "");
    EXPECT_EQ(LastData()["log"], "why");
    EXPECT_EQ(LastData()["gain_data"], "gains");
}

TEST_F(Tables, ASaveWhoseReplyIsLostIsRepeatedUnnoticed) {
    Backend::GameInfo.Insert("CoinData");
    // The interceptor goes by the number of requests in sent, so the insert must be cleared away
    // first. The update's first try then makes the size 1 and loses its reply; the repeat makes it
    // 2 and gets through.
    sent.clear();
    engine.Http().interceptor = [this](const HttpRequest&) {
        return sent.size() == 1 ? HttpInterception::LoseReply() : HttpInterception();
    };

    EXPECT_TRUE(Backend::GameInfo.Update("CoinData", "", Row("Gold", "7")).IsSuccess());
    // The repeat must equal the first try field for field, including token, rid and seq.
    EXPECT_EQ(sent.at(0).form, sent.at(1).form);
    EXPECT_EQ(Notice(), "");
}

TEST_F(Tables, NoSaveAndNoHeartbeatLeavesWhileNobodyIsSignedIn) {
    guest.identity = {};

    EXPECT_FALSE(Backend::GameInfo.Update("CoinData", "", Row("Gold", "7")).IsSuccess());
    Backend::GameInfo.UpdateAsync("CoinData", "", Row("Gold", "7"));
    Backend::GameInfo.Insert("CoinData");
    Backend::BMember.IsAccessTokenAlive();

    EXPECT_THAT(sent, IsEmpty());
    EXPECT_EQ(Notice(), "");
}

TEST_F(Tables, TheHeartbeatWaitsForTheGameLoginToGiveASessionKey) {
    const PlatformIdentity signedIn = guest.identity;
    // Resets the player in the game's data but leaves guest.identity filled, so being signed in to
    // the platform alone does not start the heartbeat.
    CDataManager::SetUserId(0, "", false);
    Backend::BMember.IsAccessTokenAlive();
    EXPECT_THAT(sent, IsEmpty());

    ZRNetManager::Instance().Login(signedIn);
    guest.AwaitReplies();
    const BackendRequestAsyncOperation heartbeat = Backend::BMember.IsAccessTokenAlive();
    guest.AwaitReplies();
    EXPECT_TRUE(heartbeat.Result().IsSuccess());
    EXPECT_EQ(Notice(), "");
}

TEST(SaveLog, AnEntryListsItsItemsAndASingleItemNamesItsLockDifferently) {
    const ItemPtr item = MakeItem({.itemId = 1100, .grade = 2, .isLock = true});
    const Json entry = LogCategory::EquipUpdate(eLogCategory::Shop, eLogCategory::ShopBuy,
                                                LogCategory::GetLogItems(item), LogCategory::GetLogItems(ItemList()));

    // An empty list is logged as null, not as an empty array. The three LimitUp fields are strings
    // that contain JSON arrays. A single item writes its lock as "lock", while the list form
    // checked below writes "isLock", so the two overloads cannot share one set of keys.
    EXPECT_EQ(entry, Json::Parse(R"({"category":"상점","desc":"구매","addItems":null,"removeItems":null,"updateItems":[
        {"id":1100,"grade":2,"lv":1,"exp":0,"equipSlot":"-1","lock":1,"LimitUpTypes":"[\"-1\",\"-1\",\"-1\"]",
         "LimitUpValues":"[0.0,0.0,0.0]","LimitUpLocks":"[false,false,false]"}]})"));
    EXPECT_EQ(LogCategory::GetLogItems(ItemList{item}).Elements().at(0)["isLock"], 1);
}

using CallGroups = NetTest;

TEST_F(CallGroups, TheServerUnderstandsTheAccountRankingAndMailCalls) {
    // Completes one call and hands back its JSON. A call still waiting once no request is under
    // way fails the test with the request's name, and a reply without JSON gives an empty value,
    // so callers may index the result.
    const auto await = [this](const BackendRequestAsyncOperation& operation) {
        guest.AwaitReplies();
        EXPECT_FALSE(operation.keepWaiting()) << sent.back().Field("request") << ": " << Notice();
        const BackendReturnObject reply = operation.Result();
        return reply.GetReturnValuetoJSON() ? *reply.GetReturnValuetoJSON() : Json();
    };
    EXPECT_EQ(await(Backend::BMember.IsAccessTokenAlive())["sk"], CDataManager::sessionkey());
    // The name must be set before the ranking is read, because the list shows it beside the score.
    await(Backend::BMember.CreateNickname("Mira"));

    const auto& ranks = Backend::URank.User;
    const Json board = await(ranks.GetRankTableList())["rows"].Elements().at(0);
    const std::string boardId = board["sn"].AsString();
    // The board itself names the column that the score is written under, so the key is taken from
    // its row.
    await(ranks.UpdateUserScore(boardId, "", "", Row(board["column"].AsString(), 40)));
    EXPECT_EQ(await(ranks.GetRankList(boardId, 10))["rows"].Elements().at(0)["nickname"], "Mira");
    EXPECT_EQ(await(ranks.GetMyRank(boardId))["rows"].Elements().at(0)["rank"], 1);
    await(ranks.GetRankRewardList(boardId));

    // The mail is stamped by the test's clock, which the server runs on too, and not by the
    // machine's.
    const server::Time now(std::chrono::milliseconds(clock->UtcNow().ToUnixMilliseconds()));
    server::Operator(guest.serverFolder.Path()).Mail(std::nullopt, {server::CoinGift{"Gem", 5}}, now);
    const Json post = await(Backend::Social.Post.GetPostListV2())["fromAdmin"].Elements().at(0);
    EXPECT_TRUE(Backend::Social.Post.ReceiveAdminPostItemV2(post["inDate"].AsString(), false).IsSuccess());

    const PlatformIdentity& player = guest.identity;
    // Comes last, since the calls above need the account.
    await(ZRNetManager::Instance().DeleteAccount("", std::to_string(player.playerId), player.deviceId,
                                                 player.playerToken, "REAL"));
}

using Refusals = NetTest;

TEST_F(Refusals, AnEndedSessionStopsTheGameAndSignsOutAnyoneButAGuest) {
    // An empty toldToPlatform means that the platform must not be told at all. That holds only for
    // a guest with code 401; codes 402 and 403 are passed on even for a guest.
    struct Case {
        std::string code;
        bool isGuest;
        int message;
        std::optional<StatusCode> toldToPlatform;
    };
    std::optional<StatusCode> told;
    ZRNetManager::actRefused.Set(guest, [&](StatusCode code) { told = code; });
    const std::vector<Case> refusals = {{"401", true, 10, std::nullopt},
                                        {"401", false, 10, StatusCode::Unauthorized},
                                        {"402", true, 29, StatusCode::Maintenance},
                                        {"403", true, 28, StatusCode::Barred}};
    for (const Case& refusal : refusals) {
        if (&refusal != &refusals.front()) {
            CloseNotice(); // Or the next would join it.
        }
        guest.identity.isGuest = refusal.isGuest;
        Backend::Utils.ShowServerErrPopup(BackendReturnObject::GetErrorReturnObject(refusal.code, "No"));
        EXPECT_EQ(Notice(), Message(refusal.message));
        // Taking the value also empties it, so a status left from one case cannot satisfy the
        // next.
        EXPECT_EQ(std::exchange(told, std::nullopt), refusal.toldToPlatform);
    }
    EXPECT_EQ(engine.TimeScale(), 0);
    screen.Tap("okButton");
    Step();
    EXPECT_TRUE(engine.HasQuit());
}

TEST_F(Refusals, ANicknameFaultIsOnlyAToast) {
    Backend::BMember.CreateNickname("FarTooLongForAName");
    guest.AwaitReplies();

    EXPECT_EQ(CommonTextPopup::Instances().at(0)->text(), CDataManager::GetStrExTableLocale(TextId::NicknameTooLong));
    EXPECT_EQ(Notice(), "");
}

TEST_F(Refusals, ARefusedSaveShowsTheServersWordsPlainlyAndRestarts) {
    Answer(ZRNetAPI::DB_UPDATE, R"({"statusCode":500,"message":"<size=99>disk full</size>"})");
    Backend::GameInfo.Update("CoinData", "", Row("Gold", "7"));
    EXPECT_EQ(Notice(), "Server Error!!\nCode : 500\nMsg : <size=99>disk full</size>");

    // A refused save restarts the game after the button and one more frame, where an ended session
    // quits it.
    screen.Tap("okButton");
    Step();
    EXPECT_TRUE(hasRestarted);
}

using Draws = NetTest;

TEST_F(Draws, BothFormsGiveAsManyNewItemsAsWereAskedFor) {
    const std::string table = CDataManager::dicGachaBoxTable.begin()->second.gachaBoxServerTableName;
    EXPECT_EQ(GetGachaBoxList(3, table).size(), 3);

    // One drop id in the reply becomes one item: 110002 gives item 1100 at grade 2.
    Answer(ZRNetAPI::DB_PROBABILITYS, Success(Json::Parse(R"({"elements":[{"DropBox_Id":110002}]})")));
    ItemList items;
    GetGachaBoxList(1, table, [&](ItemList drawn) { items = std::move(drawn); });
    guest.AwaitReplies();
    EXPECT_EQ(*items.at(0), (ItemData{.itemId = 1100, .grade = 2}));
}

TEST_F(Draws, ARefusedDrawOrOneOfUnknownEquipmentGivesNothingAndSaysSo) {
    EXPECT_THAT(GetGachaBoxList(1, "NoSuchTable"), IsEmpty());
    EXPECT_THAT(Notice(), HasSubstr("404"));
    CloseNotice();

    // The first drop is known and the second is not. The whole draw is withheld, not just the bad
    // half: the future stays unready, and the notice names the id that failed.
    Answer(ZRNetAPI::DB_PROBABILITYS, Success(Json::Parse(R"({"elements":[{"DropBox_Id":110002},{"DropBox_Id":7}]})")));
    const Future<ItemList> items = GetGachaBoxList(2, "Any", nullptr);
    guest.AwaitReplies();
    EXPECT_FALSE(items.IsReady());
    EXPECT_THAT(Notice(), HasSubstr("drop id 7"));
}

TEST_F(Draws, ADrawThatGetsNoAnswerIsToldOfOnceByTheTransport) {
    // Repeats lose their reply as well, so the call fails for good. The second look at Notice
    // shows that the draw adds no message of its own to the transport's.
    engine.Http().interceptor = [](const HttpRequest&) { return HttpInterception::LoseReply(); };
    const std::string table = CDataManager::dicGachaBoxTable.begin()->second.gachaBoxServerTableName;

    EXPECT_THAT(GetGachaBoxList(1, table), IsEmpty());
    EXPECT_NE(Notice(), "");
    CloseNotice();
    EXPECT_EQ(Notice(), "");
}

} // namespace
} // namespace varnok
