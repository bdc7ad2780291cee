/*
 * Asks a running server for its clock, charts, gacha draws, chart archives and selection file, and
 * compares the answers with the catalogue's rows, with digests computed here or with fixed text.
 * Requests go through a TestClient to the server that the ServerTest fixture holds. The table
 * kProxySays feeds the Selection fixture, which can restart that server with another chat address
 * and reads back the three addresses that a request is given. The draw table is tested by itself,
 * with rolls that are not random.
 */
#include <set>

#include "base/Digest.h"
#include "base/Paths.h"
#include "server/Catalogue.h"
#include "tests/server/ServerTest.h"

namespace varnok::server {
namespace {

using Content = ServerTest;

TEST_F(Content, TheTimeNeedsNoLoginAndKeepsItsMilliseconds) {
    // The whole body is compared, so the 50 ms must come back as .050Z; a time cut to whole
    // seconds would end in .000Z.
    Pass(50ms);
    EXPECT_EQ(NewDevice().Post("/main.php", "request=DB_GET_SERVERTIME", "application/x-www-form-urlencoded").body,
              R"({"statusCode":200,"message":"Success","returnValue":{"utcTime":"2026-01-07T12:00:00.050Z"}})");
}

TEST_F(Content, EveryListedChartHashesToItsListedValue) {
    TestClient player = Join();
    const Json list = Json::Parse(player.Ask("DB_CHART_LIST").AsString());
    EXPECT_EQ(list.Size(), 61u);
    for (const Json& chart : list.Elements()) {
        // The digest is taken over the string unpacked from the JSON reply, not over the reply's
        // own text with its escapes.
        const Json bytes = player.Ask("DB_CHART_CONTENTS", Json::Object({{"file", chart["chartName"]}}));
        EXPECT_EQ(chart["data"], Sha256Hex(bytes.AsString())) << chart;
    }
}

TEST_F(Content, EveryGachaBoxDrawsRealEquipment) {
    std::set<int> dropIds;
    for (const Json& equipment : Catalogue::ReadRows("EquipmentStat")) {
        dropIds.insert(equipment["EquipmentDrop_Id"].AsInt());
    }
    TestClient player = Join();
    const std::string cards = Column(player.Ask("DB_PROBABILITY_LIST")["rows"], "probabilityName");
    for (const Json& box : Catalogue::ReadRows("GachaBox")) {
        // The dumped value keeps the quotes of a string, so a name that is only part of a longer
        // one does not match.
        EXPECT_THAT(cards, HasSubstr(box["Gacha_Table"].Dump()));
        const Json drawn =
            player.Ask("DB_PROBABILITYS", Json::Object({{"CardFileID", box["Gacha_Table"]}, {"count", 50}}));
        EXPECT_EQ(drawn["elements"].Size(), 50u);
        for (const Json& element : drawn["elements"].Elements()) {
            ASSERT_TRUE(dropIds.contains(element["DropBox_Id"].AsInt())) << element;
        }
    }
}

TEST(DrawTable, EachDropTakesAsManyRollsAsItsWeight) {
    // Gives 0, 1, 2 and so on, folded below max, so that each roll of a range comes once before
    // any comes again. The upper bound is taken as exclusive: next++ % max never reaches it.
    struct EveryRollInTurn : RandomSource {
        int64_t RangeLong(int64_t, int64_t max) override { return next++ % max; }
        int64_t next = 0;
    } rolls;
    DrawTable table;
    table.Add(7, 1);
    table.Add(8, 2);
    // Weights 1 and 2 make three rolls: 0 draws 7, 1 and 2 draw 8, and the fourth roll, 3 % 3 = 0,
    // draws 7 again.
    for (const int expected : {7, 8, 8, 7}) {
        EXPECT_EQ(table.Draw(rolls), expected);
    }
}

TEST_F(Content, TheSelectionFilePointsBackAtTheHostThatWasAsked) {
    TestClient device = NewDevice();
    const std::string path = "/tq/service/info/version.qdm";
    const Json record = Json::Parse(device.Get(path, {{"Host", "game.test:81"}}).body)["values"].Elements().at(0);
    EXPECT_EQ(record["server_url"], "http://game.test:81/main.php");
    EXPECT_EQ(record["cdn_url"], "http://game.test:81/tq/service/");
    EXPECT_THAT(device.Get(path, {{"Host", "game.test"}, {"X-Forwarded-Proto", "https"}}).body,
                HasSubstr("https://game.test/main.php"));
    // A host holding characters that no host name has is refused, not copied into an address.
    EXPECT_EQ(device.Get(path, {{"Host", "a/b@c"}}).status, 400);

    EXPECT_EQ(device.Head("/tq/service/").status, 200);
    EXPECT_EQ(Json::Parse(device.Get("/public/api/getTimezone").body)["result_code"], 0);
}

/// The fields that a request carries, and the scheme of every address that its selection file then gives.
struct ProxySays {
    // A multimap, as a request may carry one field twice. Equal keys keep the order in which they
    // are listed, and the rows with a repeated field depend on it.
    std::multimap<std::string, std::string> fields;
    bool isTls;
};

// The first element that is not empty decides: " , https" gives https, but "http, https" gives
// http. The scheme is matched in any case but as a whole, so "httpsx" does not count.
const std::vector<ProxySays> kProxySays = {
    {{}, false},
    {{{"X-Forwarded-Proto", "https"}}, true},
    {{{"x-forwarded-proto", "HTTPS"}}, true},
    // A chain of proxies: the first element is the side of the client.
    {{{"X-Forwarded-Proto", "https, http"}}, true},
    {{{"X-Forwarded-Proto", " , https"}}, true},
    {{{"X-Forwarded-Proto", "http, https"}}, false},
    {{{"X-Forwarded-Proto", "https"}, {"X-Forwarded-Proto", "http"}}, true},
    {{{"X-Forwarded-Proto", "http"}, {"X-Forwarded-Proto", "https"}}, false},
    {{{"X-Forwarded-Proto", "httpsx"}}, false},
    // A value may be quoted in either field, as a list's elements may be.
    {{{"X-Forwarded-Proto", "\"https\""}}, true},
    {{{"X-Forwarded-Proto", "\"HTTPS\", http"}}, true},
    {{{"X-Forwarded-Proto", "\"http\", https"}}, false},
    {{{"Forwarded", "proto=https"}}, true},
    {{{"Forwarded", "for=192.0.2.60;Proto=\"HTTPS\";by=203.0.113.43"}}, true},
    {{{"Forwarded", "for=\"[2001:db8:cafe::17]:4711\";proto=https, for=192.0.2.61;proto=http"}}, true},
    {{{"Forwarded", "for=192.0.2.61;proto=http, for=192.0.2.62;proto=https"}}, false},
    // A comma or a proto inside a quoted string belongs to it.
    {{{"Forwarded", "for=\"_x,proto=https\";proto=http"}}, false},
    {{{"Forwarded", "by=\"a;proto=https\""}}, false},
    // The first element of the first field says nothing of the scheme.
    {{{"Forwarded", "for=192.0.2.60"}, {"Forwarded", "proto=https"}}, false},
    // Either field is enough.
    {{{"Forwarded", "proto=http"}, {"X-Forwarded-Proto", "https"}}, true},
};

class Selection : public ServerTest {
protected:
    Selection() { Serve({}); }

    // Starts the server anew on the same data folder, which only one server can hold at a time.
    // Chat port 0 lets the system choose, so a test has to read the port back with ChatPort. With
    // an empty chatUrl the server works out the chat's address from the request.
    void Serve(std::string chatUrl) {
        server.reset();
        server.emplace(ServerOptions{.dataFolder = folder.Path(), .chatPort = 0, .chatUrl = std::move(chatUrl)});
    }

    /// The server's, the content's and the chat's address, as the selection file gives them.
    std::vector<std::string> Addresses(std::multimap<std::string, std::string> fields) {
        // The fields are a copy, so adding the host leaves the caller's table as it was.
        fields.emplace("Host", "game.test:8443");
        const Json record = Json::Parse(NewDevice().Get("/tq/service/info/version.qdm", fields).body)["values"][0];
        return {record["server_url"].AsString(), record["cdn_url"].AsString(), record["chat_url"].AsString()};
    }
};

TEST_F(Selection, BehindATlsProxyEveryAddressGoesThroughItAndTheChatToItsChatFolder) {
    const std::string chatPort = std::to_string(server->ChatPort());
    for (const ProxySays& proxy : kProxySays) {
        // Behind TLS the chat shares the host and port of the game, 8443, under /chat/. Without it
        // the chat's own port takes the place of 8443, while the other two addresses keep it.
        const std::vector<std::string> expected =
            proxy.isTls
                ? std::vector<std::string>{"https://game.test:8443/main.php", "https://game.test:8443/tq/service/",
                                           "https://game.test:8443/chat/"}
                : std::vector<std::string>{"http://game.test:8443/main.php", "http://game.test:8443/tq/service/",
                                           "http://game.test:" + chatPort + "/chat/"};
        EXPECT_EQ(Addresses(proxy.fields), expected) << testing::PrintToString(proxy.fields);
    }
}

TEST_F(Selection, TheOperatorsChatAddressIsGivenWithOrWithoutAProxy) {
    Serve("https://chat.example/talk/");
    EXPECT_EQ(Addresses({{"X-Forwarded-Proto", "https"}}).back(), "https://chat.example/talk/");
    EXPECT_EQ(Addresses({}).back(), "https://chat.example/talk/");
}

TEST_F(Content, OnlyChartArchivesCanBeDownloaded) {
    TestClient device = NewDevice();
    const std::string folderPath = "/tq/service/info/chart/";
    // Any archive will do, so the first entry is taken. The folder must hold at least one, since
    // an end iterator may not be dereferenced.
    const std::filesystem::path archive =
        *std::filesystem::directory_iterator(Paths::Assets() / "charts/content/chart");
    // Comparing inside EXPECT_TRUE keeps a failure from printing both archives in full.
    EXPECT_TRUE(device.Get(folderPath + archive.filename().string()).body == ReadFile(archive));
    // A name that no archive has, a path that climbs out of the folder and an absolute path with
    // escaped slashes all get the same 404.
    for (const std::string& name :
         {std::string(64, '0'), std::string("../../version.txt"), std::string("%2Fetc%2Fpasswd")}) {
        EXPECT_EQ(device.Get(folderPath + name).status, 404) << name;
    }
}

} // namespace
} // namespace varnok::server
