#include <future>
#include <thread>

#include "tests/server/RawConnection.h"
#include "tests/server/ServerTest.h"
#include "tools/server-bench/LargeRows.h"

namespace varnok::server {
namespace {

constexpr size_t kMegabyte = 1024 * 1024;
/// Whatever a busy machine makes of many bodies of 8 MB at once.
constexpr auto kSavePatience = 60s;

/// What a player and his client see of a refusal for want of room: a command's reply that says so, and when to come
/// again.
void ExpectBusyReply(const std::string& reply) {
    EXPECT_THAT(StatusLines(reply), testing::ElementsAre("HTTP/1.1 503 Service Unavailable"));
    EXPECT_THAT(reply, HasSubstr("\r\nRetry-After: 1\r\n"));
    EXPECT_THAT(reply, HasSubstr("\r\nContent-Type: application/json\r\n"));
    const size_t bodyStart = reply.find("\r\n\r\n");
    ASSERT_NE(bodyStart, std::string::npos);
    const Json body = Json::Parse(reply.substr(bodyStart + 4));
    EXPECT_EQ(body["statusCode"].AsInt(), 503);
    EXPECT_FALSE(body["message"].AsString().empty());
}

/// The player's stored row of the table, or null when he has none.
Json StoredRow(TestClient& player, const std::string& table) {
    const Json rows = Json::Parse(player.Load(table));
    return rows.Elements().empty() ? Json() : rows.Elements().front();
}

/// The head of an upload of a body of 8 MB, and the start of that body, after which it sends nothing.
constexpr std::string_view kStalledUpload =
    "POST /main.php HTTP/1.1\r\nHost: a\r\nContent-Type: multipart/form-data; boundary=b\r\n"
    "Content-Length: 8000000\r\n\r\n--b\r\n";

class UploadBudget : public ServerTest {
protected:
    /// The server again, on the same folder, within these limits.
    void Restart(const ConnectionLimits& limits) {
        server.reset();
        server.emplace(ServerOptions{.dataFolder = folder.Path(),
                                     .clock = [this] { return now.load(); },
                                     .randomSeed = 1,
                                     .connections = limits});
    }
};

TEST_F(UploadBudget, GuestsWhoSaveRowsOfEightMegabytesAtOnceAreStoredWholeOrToldToComeAgainWithNothingChanged) {
    constexpr int kGuests = 12;
    const std::string row = LargeRow(8'000'000);
    std::vector<TestClient> guests;
    std::vector<std::string> saves;
    for (int i = 0; i < kGuests; ++i) {
        guests.push_back(Join());
        saves.push_back(CommandRequest("DB_UPDATE", guests.back(), guests.back().Signed("InventoryData", row),
                                       "Connection: close\r\n"));
    }
    std::vector<std::future<std::string>> replies;
    for (const std::string& save : saves) {
        replies.push_back(std::async(std::launch::async, [this, &save] {
            RawConnection saver(server->Port());
            // One refused before it has sent all is read all the same.
            saver.Offer(save);
            return saver.ReadUntilClosed(kSavePatience);
        }));
    }

    // What each was told holds: a stored row reads back whole, a refused one left the player's table as it was.
    int stored = 0;
    for (int i = 0; i < kGuests; ++i) {
        const std::string reply = replies[i].get();
        if (reply.starts_with("HTTP/1.1 200 OK")) {
            ++stored;
            EXPECT_THAT(reply, HasSubstr(R"("message":"Success")"));
            EXPECT_EQ(StoredRow(guests[i], "InventoryData"), Json::Parse(row)) << i;
        } else {
            ExpectBusyReply(reply);
            EXPECT_TRUE(StoredRow(guests[i], "InventoryData").IsNull()) << i;
        }
    }
    EXPECT_GE(stored, 1);
}

TEST_F(UploadBudget, SavesOfRowsUpToAMegabyteAreStoredBesideUploadsThatAnnounceEightMegabytesWhichGoAtTheirDeadline) {
    // Room for two such uploads as their announced bodies would count, and for one honest save beside what they sent;
    // and a deadline for a whole request within which the honest saves are all made.
    constexpr auto kRequestDeadline = 6s;
    Restart({.request = kRequestDeadline, .maxBufferedBytes = 16 * kMegabyte});
    constexpr int kAnnouncers = 9;
    TestClient player = Join();
    player.sendsMultipart = true;
    // Those that send nothing more, and those that send a kilobyte every 0.3 s, so that none ever stands still for
    // long.
    for (const bool trickles : {false, true}) {
        std::vector<RawConnection> announcers;
        for (int i = 0; i < kAnnouncers; ++i) {
            announcers.emplace_back(server->Port()).Send(kStalledUpload);
        }
        std::jthread trickle([&](std::stop_token stop) {
            const std::string kilobyte(1024, 'x');
            while (trickles && !stop.stop_requested()) {
                for (const RawConnection& announcer : announcers) {
                    announcer.Offer(kilobyte);
                }
                std::this_thread::sleep_for(300ms);
            }
        });
        // Longer than a request may stand without more of it before it has stalled, as a stalled reply counts.
        std::this_thread::sleep_for(1s);

        // As large as a veteran's bag, and larger.
        for (const size_t bytes : {size_t{67'793}, 200 * size_t{1024}, kMegabyte}) {
            const std::string row = LargeRow(bytes);
            EXPECT_EQ(player.Save("InventoryData", row), 200) << bytes << " " << trickles;
            EXPECT_EQ(StoredRow(player, "InventoryData"), Json::Parse(row)) << bytes << " " << trickles;
        }
        // A body that never comes whole goes once its request's time is up.
        for (RawConnection& announcer : announcers) {
            announcer.ReadUntilClosed(kRequestDeadline + kPatience);
            EXPECT_TRUE(announcer.isClosed) << trickles;
        }
    }
}

TEST_F(UploadBudget, AnUploadThatPausesForTwoSecondsWithinItsBodyIsStoredWhileTheNewestMakesWayForIt) {
    // Less than the pausing upload and the prompt one together send.
    Restart({.maxBufferedBytes = 4 * kMegabyte});
    TestClient player = Join();
    const std::string row = LargeRow(kMegabyte);
    const std::string save =
        CommandRequest("DB_UPDATE", player, player.Signed("InventoryData", row), "Connection: close\r\n");
    const size_t half = save.size() / 2;
    RawConnection pausing(server->Port());
    ASSERT_TRUE(pausing.Offer(std::string_view(save).substr(0, half)));
    std::this_thread::sleep_for(1s);

    // Past the room while the other pauses: it was the newer, so it is the one refused.
    auto prompt = std::async(std::launch::async, [this] {
        RawConnection upload(server->Port());
        upload.Offer(std::string(kStalledUpload) + std::string(4 * kMegabyte, 'x'));
        return upload.ReadUntilClosed();
    });
    std::this_thread::sleep_for(1s);
    ASSERT_TRUE(pausing.Offer(std::string_view(save).substr(half)));
    const std::string reply = pausing.ReadUntilClosed(kSavePatience);
    EXPECT_THAT(StatusLines(reply), testing::ElementsAre("HTTP/1.1 200 OK"));
    EXPECT_EQ(StoredRow(player, "InventoryData"), Json::Parse(row));
    ExpectBusyReply(prompt.get());
}

TEST_F(UploadBudget, APlayersConnectionBetweenTwoSavesIsNeverRefusedForTheRoomThatUploadsTake) {
    Restart({.maxBufferedBytes = 16 * kMegabyte});
    TestClient player = Join();
    // Of a size that leaves the connection a buffer as large as its free share, 128 KB, however it arrives.
    constexpr size_t kSaveBytes = 128 * 1024 - 8;
    const auto save = [&] {
        const auto padded = [&](size_t bytes) {
            return CommandRequest(
                "DB_UPDATE", player,
                player.Signed("InventoryData", LargeRow(96 * 1024)).Set("pad", std::string(bytes, 'x')));
        };
        return padded(kSaveBytes - padded(0).size());
    };
    RawConnection kept(server->Port());
    kept.Send(save());
    EXPECT_THAT(StatusLines(kept.ReadUntilClosed(2s)), testing::ElementsAre("HTTP/1.1 200 OK"));

    // More than the room, which the newest requests make way for.
    std::vector<RawConnection> uploads;
    for (int i = 0; i < 3; ++i) {
        uploads.emplace_back(server->Port()).Send(kStalledUpload);
    }
    EXPECT_EQ(kept.ReadUntilClosed(1s), "");
    EXPECT_FALSE(kept.isClosed);
    kept.Send(save());
    EXPECT_THAT(StatusLines(kept.ReadUntilClosed(2s)), testing::ElementsAre("HTTP/1.1 200 OK"));
}

TEST_F(UploadBudget, ANewcomerClosesAnUploadThatHasStalledBeforeAPlayerBetweenTwoRequests) {
    Restart({.maxConnections = 2});
    const std::string ask = "GET /tq/service/ HTTP/1.1\r\nHost: a\r\n\r\n";
    RawConnection player(server->Port());
    player.Send(ask);
    EXPECT_THAT(StatusLines(player.ReadUntilClosed(1s)), testing::ElementsAre("HTTP/1.1 200 OK"));
    RawConnection upload(server->Port());
    upload.Send(kStalledUpload);
    // Past the player's chance to ask again, and past the seconds after which the upload has stalled.
    std::this_thread::sleep_for(6s);

    RawConnection newcomer(server->Port());
    newcomer.Send(ask);
    EXPECT_THAT(StatusLines(newcomer.ReadUntilClosed(1s)), testing::ElementsAre("HTTP/1.1 200 OK"));
    EXPECT_EQ(upload.ReadUntilClosed(1s), "");
    EXPECT_TRUE(upload.isClosed);
    player.Send(ask);
    EXPECT_THAT(StatusLines(player.ReadUntilClosed(1s)), testing::ElementsAre("HTTP/1.1 200 OK"));
}

} // namespace
} // namespace varnok::server
