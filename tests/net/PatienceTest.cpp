/*
 * Checks what the game does when requests to a server go wrong: it repeats them, tells the player,
 * or starts over. The engine's interceptor stands between the game and the server and makes the
 * faults, while the observer records what is sent, repeats included. Some faults strike after the
 * server has acted and others before, so a repeat must neither count twice nor get lost. The later
 * tests let the retry window run out and look at the one popup that is left.
 */
#include "core/popups/ServerEventPopup.h"
#include "data/TextIds.h"
#include "protocol/SaveTerms.h"
#include "server/Operator.h"
#include "tests/net/NetTest.h"

namespace varnok {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::MatchesRegex;

/// The server acts on the request, but the game gets what is left of a reply that was cut off.
HttpInterception CutReply() {
    return {true, HttpResponse{.failure = HttpFailure::ClosedEarly, .error = "transfer closed"}};
}

/// Kept from the server with an HTTP status and the wait it asks for.
HttpInterception Refusal(int status, std::chrono::seconds retryAfter) {
    return {false, HttpResponse{HttpFailure::ErrorStatus, status, "", "HTTP status", retryAfter}};
}

struct FirstFault {
    std::string what;
    HttpInterception interception;
};

// After the first two faults the save is already stored, and its repeat must still succeed. A
// refusal never reaches the server, so there the repeat is what stores it.
const std::vector<FirstFault> kFirstFaults = {
    {"a reply cut short after the server stored the save", CutReply()},
    {"an empty answer after it stored it", {true, HttpResponse{.status = 200}}},
    {"a reply lost", HttpInterception::LoseReply()},
    {"no connection", HttpInterception::Fail()},
    {"the proxy's refusal", Refusal(429, 0s)},
};

Json DataOf(const HttpRequest& request) {
    return Json::Parse(request.Field("data"));
}

// Reads the value back from the server, so it shows what was really stored. The read is a request
// of its own and lands in `sent`; count the requests before calling this.
std::string Gold() {
    return Backend::GameInfo.GetPrivateContents("CoinData").Rows()->Elements().at(0)["Gold"].AsString();
}

class Patience : public NetTest {
protected:
    // The guest is a member of the base and so exists by now. The row has to be there first: the
    // saves update it, and Gold() reads the first element of the list.
    Patience() { Backend::GameInfo.Insert("CoinData"); }

    /// `fault` meets the first save that is sent from now on, and no other request.
    void FaultFirstSave(HttpInterception fault) {
        engine.Http().interceptor = [fault = std::move(fault), isFirst = true](const HttpRequest& request) mutable {
            // The name is tested first, so other requests never reach the exchange and do not use
            // up the fault. The first save turns the flag to false and gets the fault; its repeat
            // finds false and goes through.
            if (request.Field("request") != ZRNetAPI::DB_UPDATE.ToString() || !std::exchange(isFirst, false)) {
                return HttpInterception();
            }
            return fault;
        };
    }

    /// The one popup on the server stack, by its text; empty when there is none.
    std::string OnlyServerPopup() const {
        // An index of 1 names a second popup of the same kind, so these two checks together allow
        // one popup at most over both kinds.
        EXPECT_FALSE(screen.IsVisible("ServerEventPopup[1]") || screen.IsVisible("ReconfirmTextPopup[1]"));
        EXPECT_FALSE(screen.IsVisible("ServerEventPopup") && screen.IsVisible("ReconfirmTextPopup"));
        if (screen.IsVisible("reconfirmText")) {
            return screen.TextOf("reconfirmText");
        }
        return Notice();
    }
};

TEST_F(Patience, ASaveThatMeetsAFaultIsSentAgainAsItWasAndLandsWithoutAPopup) {
    int saves = 0;
    for (const bool blocks : {true, false}) {
        for (const FirstFault& fault : kFirstFaults) {
            SCOPED_TRACE(fault.what + (blocks ? ", blocking" : ""));
            // Each of the ten rounds saves another number, 1 to 10, so a value left by the round
            // before cannot pass for this one's.
            const std::string gold = std::to_string(++saves);
            FaultFirstSave(fault.interception);
            sent.clear();

            if (blocks) {
                EXPECT_TRUE(Backend::GameInfo.Update("CoinData", "", Row("Gold", gold)).IsSuccess());
            } else {
                Backend::GameInfo.UpdateAsync("CoinData", "", Row("Gold", gold));
                guest.AwaitReplies();
            }

            // One attempt that met the fault, and one that got through.
            EXPECT_EQ(SentOf(ZRNetAPI::DB_UPDATE).size(), 2);
            ExpectSameRequest(SentOf(ZRNetAPI::DB_UPDATE));
            EXPECT_EQ(Gold(), gold);
            EXPECT_EQ(OnlyServerPopup(), "");
            EXPECT_FALSE(indicator.isActivatingIndicator());
        }
    }
}

TEST_F(Patience, APostWhoseReplyIsCutAfterItWasSpentIsReceivedAllTheSame) {
    const server::Time now(std::chrono::milliseconds(clock->UtcNow().ToUnixMilliseconds()));
    server::Operator(guest.serverFolder.Path()).Mail(std::nullopt, {server::CoinGift{"Gem", 500}}, now);
    // Each call asks the server again. The list comes asynchronously, so the replies are awaited
    // before the result is read.
    const auto posts = [this] {
        const BackendRequestAsyncOperation list = Backend::Social.Post.GetPostListV2();
        guest.AwaitReplies();
        return (*list.Result().GetReturnValuetoJSON())["fromAdmin"].Elements();
    };
    const std::string postId = posts().at(0)["inDate"].AsString();
    engine.Http().interceptor = [isFirst = true](const HttpRequest& request) mutable {
        const bool isReceipt = request.Field("request") == ZRNetAPI::DB_MAIL_RECEIVE.ToString();
        return isReceipt && std::exchange(isFirst, false) ? CutReply() : HttpInterception();
    };

    // The first attempt has spent the post, so the repeat asks for something already gone. It
    // still has to report success, with a form equal to the first.
    EXPECT_TRUE(Backend::Social.Post.ReceiveAdminPostItemV2(postId, false).IsSuccess());
    ExpectSameRequest(SentOf(ZRNetAPI::DB_MAIL_RECEIVE));
    EXPECT_EQ(SentOf(ZRNetAPI::DB_MAIL_RECEIVE).size(), 2);
    EXPECT_TRUE(posts().empty());
    EXPECT_EQ(OnlyServerPopup(), "");
}

TEST_F(Patience, ABusyServerIsLeftAloneAsLongAsItAskedAndTheGameSaysItIsReconnecting) {
    FaultFirstSave(Refusal(503, 1s));
    std::vector<std::chrono::steady_clock::time_point> sentAt;
    // This takes the place of the fixture's observer, so `sent` gets nothing more in this test.
    engine.Http().observer = [&](const HttpRequest& request) {
        if (request.Field("request") == ZRNetAPI::DB_UPDATE.ToString()) {
            sentAt.push_back(std::chrono::steady_clock::now());
        }
    };
    // The window has to be longer than the wait of 1s. A schedule cuts the server's wish down to
    // the window, and with the fixture's 300ms the repeat would come too early for the check
    // below.
    ZRNetManager::SetPatience({.retryWindow = 5s, .firstPause = 20ms, .longestPause = 80ms});

    Backend::GameInfo.UpdateAsync("CoinData", "", Row("Gold", "55"));
    Step(); // Without waiting for what is under way: the refusal comes at once, the next attempt a second later.
    EXPECT_TRUE(screen.IsVisible("reconnectingText"));
    EXPECT_EQ(screen.TextOf("reconnectingText"), Message(BuiltinId::ConnectionUnstable));
    EXPECT_TRUE(engine.IsInputLocked());
    guest.AwaitReplies();

    ASSERT_EQ(sentAt.size(), 2);
    EXPECT_GE(sentAt[1] - sentAt[0], 1s);
    EXPECT_EQ(Gold(), "55");
    EXPECT_FALSE(screen.IsVisible("reconnectingText"));
    EXPECT_FALSE(engine.IsInputLocked());
}

TEST_F(Patience, AServerThatStaysAwayGetsOneQuestionWhoseRetrySendsEveryWaitingRequestAgain) {
    engine.Http().interceptor = [](const HttpRequest&) { return HttpInterception::Fail(); };
    Backend::GameInfo.UpdateAsync("CoinData", "", Row("Gold", "1"));
    Backend::Social.Post.GetPostListV2();
    guest.AwaitReplies();
    EXPECT_THAT(OnlyServerPopup(), testing::StartsWith("(408) " + Message(BuiltinId::AskToRetry)));
    EXPECT_FALSE(screen.IsVisible("reconnectingText"));

    // The server is back before the tap, so each waiting request needs a single attempt: the save
    // and the post list make 2.
    engine.Http().interceptor = {};
    sent.clear();
    screen.Tap("okButton");
    guest.AwaitReplies();
    EXPECT_EQ(sent.size(), 2);
    EXPECT_EQ(Gold(), "1");
    EXPECT_EQ(OnlyServerPopup(), "");
}

TEST_F(Patience, FailuresThatComeTogetherShowOneNoticeWhoseOkDoesTheGravestOfThem) {
    engine.Http().interceptor = [](const HttpRequest&) { return HttpInterception::Fail(); };
    Backend::GameInfo.UpdateAsync("CoinData", "", Row("Gold", "3"));
    guest.AwaitReplies();
    // The retry question is open before the blocking failures arrive, so their notice has to
    // replace it and not lie on top.
    EXPECT_TRUE(screen.IsVisible("reconfirmText"));
    // A failed save is told of by the transport, and once more by the save itself; the mailbox adds its own word.
    EXPECT_FALSE(Backend::GameInfo.Update("CoinData", "", Row("Gold", "2")).IsSuccess());
    EXPECT_FALSE(Backend::Social.Post.ReceiveAdminPostItemV2("1", false).IsSuccess());
    CGameUtils::ShowServerErrPopup("The post could not be received", ServerErrorAction::DoNothing);
    Backend::GameInfo.UpdateAsync("CoinData", "", Row("Gold", "4"));
    guest.AwaitReplies();

    EXPECT_THAT(OnlyServerPopup(),
                testing::StartsWith("Server Error!!\nCode : (2) " + Message(BuiltinId::RequestFailed)));
    screen.Tap("okButton");
    Step();
    EXPECT_TRUE(hasRestarted);
}

TEST_F(Patience, AHeavierFailureTakesOverALighterNotice) {
    bool refreshed = false;
    CGameUtils::ShowServerErrPopup("The post could not be received", ServerErrorAction::DoNothing,
                                   [&] { refreshed = true; });
    EXPECT_EQ(OnlyServerPopup(), "The post could not be received");

    CGameUtils::ShowServerErrPopup("Gone", ServerErrorAction::Restart);
    EXPECT_EQ(OnlyServerPopup(), "Gone");
    screen.Tap("okButton");
    Step();
    EXPECT_TRUE(hasRestarted);
    // The callback belonged to the notice that was replaced, so the OK of the heavier one must not
    // run it.
    EXPECT_FALSE(refreshed);
}

TEST_F(Patience, EveryWriteHasAnIdOfItsOwnAndEverySaveItsPlaceAmongThoseOfItsLogin) {
    sent.clear();
    Backend::GameInfo.Update("CoinData", "", Row("Gold", "4"));
    Backend::GameInfo.UpdateAsync("CoinData", "", Row("Gold", "5"));
    guest.AwaitReplies();
    guest.LogInNewGuest();
    Backend::GameInfo.Insert("CoinData");
    Backend::GameInfo.Update("CoinData", "", Row("Gold", "6"));
    Backend::Coupon.UseCoupon("NOSUCHCODE");
    Backend::GameInfo.GetPrivateContents("CoinData");
    guest.AwaitReplies();

    std::vector<std::string> commands;
    std::vector<std::string> ids;
    std::vector<std::string> order;
    for (const HttpRequest& request : sent) {
        if (request.Field("request").empty()) {
            continue; // The platform's own sign-in.
        }
        const Json data = DataOf(request);
        const Json* id = data.Find(kRequestIdField);
        const Json* seq = data.Find(kSaveOrderField);
        commands.push_back(request.Field("request"));
        ids.push_back(id ? id->AsString() : "");
        order.push_back(seq ? seq->AsString() : "");
    }
    EXPECT_THAT(commands, ElementsAre("DB_UPDATE", "DB_UPDATE", "GM_LOGIN", "DB_INSERT_DEFAULT", "DB_UPDATE",
                                      "DB_COUPON_USE", "DB_PRIVATE_CONTENTS"));
    // The first update is number 1 although the fixture's insert came before it in the same login,
    // so an insert takes no place. After the new login the count starts at 1 again.
    EXPECT_THAT(order, ElementsAre("1", "2", "", "", "1", "", ""));
    // Places 2 and 6 are the login and the read, which carry no id. The 16 hex digits are the same
    // for all these writes, across both logins, so the number after the dash tells them apart.
    const std::vector<std::string> writes = {ids[0], ids[1], ids[3], ids[4], ids[5]};
    for (const std::string& id : writes) {
        EXPECT_THAT(id, MatchesRegex("[0-9a-f]{16}-[0-9]+"));
        EXPECT_EQ(std::ranges::count(writes, id), 1);
        EXPECT_EQ(id.substr(0, 16), ids[0].substr(0, 16));
    }
    EXPECT_EQ(ids[2], "");
    EXPECT_EQ(ids[6], "");
}

TEST_F(Patience, ACouponPeekAndAScoreKeepTheirOwnFields) {
    ZRNetManager::Instance().Request(ZRNetAPI::DB_COUPON_USE,
                                     Json::Object({{"coupon", "NOSUCHCODE"}, {std::string(kCouponPeekField), "1"}}));
    // A peek goes out under the same command as a real use, so it is the peek field that keeps the
    // write id away.
    EXPECT_FALSE(LastData().Contains(kRequestIdField));

    Backend::URank.User.UpdateUserScore("7", "", "", Row("score", 40));
    guest.AwaitReplies();
    EXPECT_EQ(DataOf(SentOf(ZRNetAPI::DB_UPDATE_USER_SCORE).at(0))["rid"], "7");
}

} // namespace
} // namespace varnok
